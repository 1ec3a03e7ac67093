// One mission: a target, a text, a done flag and a picture per goal type, whether it is the
// current one, finished, claimed, and whether its coin goal has started. The 24 missions are
// Mission1 ... Mission24, each this record under its own type name.
#pragma once

#include <array>
#include <string>

#include "core/SavesOnLeave.h"
#include "missions/MissionGoals.h"
#include "platform/render/Texture.h"

namespace wumple {

class ManagerMissions;
class MissionSprites;
class CheckBoughtProducts;

class MissoinMain : public SavesOnLeave {
public:
    // By goal (MissionGoal order); the console knows them as eatCount, eatText, eatFinish, spriteEat...
    std::array<int, kMissionGoals> targets{};
    std::array<std::string, kMissionGoals> texts;
    std::array<bool, kMissionGoals> done{};
    std::array<platform::SpritePtr, kMissionGoals> sprites;

    int numberMission = 0;  // 1 ... 24
    bool currentMission = false;
    bool finishMission = false;
    int rewardCoins = 0;
    bool rewardedMission = false;  // claimed; not saved
    bool fixCoins = false;         // the coin goal's start is recorded
    ManagerMissions* managerMissions = nullptr;
    MissionSprites* missionSprites = nullptr;
    CheckBoughtProducts* checkBoughtProducts = nullptr;

    int& Target(MissionGoal g) { return targets[static_cast<std::size_t>(g)]; }
    bool& Done(MissionGoal g) { return done[static_cast<std::size_t>(g)]; }
    int Target(MissionGoal g) const { return targets[static_cast<std::size_t>(g)]; }
    bool Done(MissionGoal g) const { return done[static_cast<std::size_t>(g)]; }

    // While current and not finished, every goal but the coins whose counter reaches its target
    // is met; then the mission is finished once every goal is.
    virtual void UpdateMission();
    // Furniture the store says is bought meets its goal, current mission or not.
    void CheckBought();
    void SavePrefs();
    void LoadPrefs();
    // A new story: not current, not finished, the coin goal not started; the first mission current.
    void ResetBoolsEndGame();

    // "mission3", "mission3finish", "fixCoins3".
    std::string Key(std::string_view prefix, std::string_view suffix = "") const;

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

protected:
    void SaveForLeave() override { SavePrefs(); }
    void LoadKeys() override;
};

}  // namespace wumple
