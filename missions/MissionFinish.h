// The celebration of a finished mission (fanfare, the pet's happy dance, six fireworks) and the
// reward panel whose claim pays the mission's coins.
#pragma once

#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"

namespace wumple::platform {
class Animator;
class ParticleEffect;
class Text;
}  // namespace wumple::platform

namespace wumple {

class GameSound;
class MainEmocions;
class ManagerMissions;
class ScoreCoinsMain;
class MissoinMain;

class MissionFinish : public platform::Component {
    WUMPLE_COMPONENT(MissionFinish)
public:
    ManagerMissions* managerMissions = nullptr;
    GameSound* gameSound = nullptr;
    platform::ParticleEffect* salut1 = nullptr;
    platform::ParticleEffect* salut2 = nullptr;
    platform::ParticleEffect* salut3 = nullptr;
    MainEmocions* mainEmocions = nullptr;
    // The shown pet's touch component, found when a celebration starts; null for a model
    // without one (the gift box, the egg).
    platform::Component* touchWumpleEvents = nullptr;
    platform::GameObject* finishMissionCanvas = nullptr;
    platform::Text* coinsText = nullptr;
    platform::Text* missionComplText = nullptr;
    ScoreCoinsMain* scoreCoinsMain = nullptr;
    platform::Animator* coinAnimator = nullptr;
    bool endSalut = false;  // a celebration has run and is not claimed yet

    // Starts the celebration unless one is waiting for its claim.
    void FinishMissSalut();
    // Pays the celebrated mission's reward and saves every mission.
    void Claim();

    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence Celebration();
    platform::Sequence ClaimSequence();
    void Firework(platform::ParticleEffect* effect);
    MissoinMain* Celebrated() const;
};

}  // namespace wumple
