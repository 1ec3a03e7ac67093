// Step 12: fireworks, the pet dances, and the final reward marks the tutorial finished.
#pragma once

#include <string>

#include "platform/sequence/Sequence.h"
#include "tutorial/TutorialStep.h"

namespace wumple::platform {
class ParticleEffect;
class Text;
}  // namespace wumple::platform

namespace wumple {

class CloudMessages;
class ScoreCoinsMain;

class TutorialFinishReward : public TutorialStep {
    WUMPLE_COMPONENT(TutorialFinishReward)
public:
    bool isRewarded = false;
    bool a = false;  // the celebration was started
    int finalTutRewInt = 100;
    platform::ParticleEffect* fireworks1 = nullptr;
    platform::ParticleEffect* fireworks2 = nullptr;
    platform::ParticleEffect* fireworks3 = nullptr;
    platform::GameObject* rewardPanel = nullptr;
    platform::Text* rewardText = nullptr;
    ScoreCoinsMain* scoreCoinsMain = nullptr;
    CloudMessages* cloudMessages = nullptr;  // the need cloud, back on at the end

    void ClaimFinalTutReward();

    void Update() override;

private:
    platform::Sequence Celebrate();
    void Fireworks(platform::ParticleEffect* effect);
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
