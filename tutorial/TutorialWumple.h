// The tutorial's root: the finished flag that many parts of the game switch on, the flag that
// the first step (feed the pet) is active, the pointing cursor every step moves from target to
// target, and the menu icons that stay unusable until the steps hand them over.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class Button;
class Dropdown;
}  // namespace wumple::platform

namespace wumple {

class AgePlayer;
class AgeReward;
class GameSound;
class MainEmocions;
class TouchWumpleEvents;
class UI_Sounds;
class Wumple;
class TutorialGift;
class TutorialNeedToKitchen;
class TutorialNeedToToilet;
class TutorialNeedGetReward;
class TutorialNeedGardrobe;
class TutorialNeedPhoto;
class TutorialNeedStore;
class TutorialNeedMiniGames;
class TutorialNeedAgeIcon;
class TutorialNeedHospital;
class TutorialNeedMission;
class TutorialNeedTouch;
class TutorialFinishReward;

class TutorialWumple : public platform::Component {
    WUMPLE_COMPONENT(TutorialWumple)
public:
    bool FINISH_tutoial = false;
    bool isNeedToKitchen = false;

    platform::GameObject* TutCursor = nullptr;
    platform::Animator* animationCursor = nullptr;
    platform::GameObject* parentKittenButton = nullptr;  // where the cursor rests when idle
    platform::Button* storeButton = nullptr;
    platform::Dropdown* miniGameIcon = nullptr;
    platform::GameObject* FotoIcon = nullptr;
    platform::Dropdown* DropdownGard = nullptr;
    platform::GameObject* kitchen = nullptr;
    platform::GameObject* bathrom = nullptr;
    platform::GameObject* bedroom = nullptr;
    platform::GameObject* livingroom = nullptr;

    AgePlayer* agePlayer = nullptr;
    ::wumple::Wumple* wumple = nullptr;
    MainEmocions* mainEmocions = nullptr;
    TouchWumpleEvents* touchWumpleEvents = nullptr;
    AgeReward* ageReward = nullptr;
    GameSound* gameSound = nullptr;
    UI_Sounds* uiSounds = nullptr;

    TutorialGift* tutorialGift = nullptr;
    TutorialNeedToKitchen* tutorialNeedToKitchen = nullptr;
    TutorialNeedToToilet* tutorialNeedToToilet = nullptr;
    TutorialNeedGetReward* tutorialNeedGetReward = nullptr;
    TutorialNeedGardrobe* tutorialNeedGardrobe = nullptr;
    TutorialNeedPhoto* tutorialNeedPhoto = nullptr;
    TutorialNeedStore* tutorialNeedStore = nullptr;
    TutorialNeedMiniGames* tutorialNeedMiniGames = nullptr;
    TutorialNeedAgeIcon* tutorialNeedAgeIcon = nullptr;
    TutorialNeedHospital* tutorialNeedHospital = nullptr;
    TutorialNeedMission* tutorialNeedMission = nullptr;
    TutorialNeedTouch* tutorialNeedTouch = nullptr;
    TutorialFinishReward* tutorialFinishReward = nullptr;

    // Where the cursor is and what it plays, for the console (kept by MoveCursor).
    std::string cursorParent;
    std::string cursorAnimation;

    // The cursor becomes a child of `parent`, at its centre, shown, playing `animNameStr`.
    void MoveCursor(platform::GameObject* parent, const std::string& animNameStr);
    // Back to its resting place, hidden.
    void HideCursor();
    void ActivateIcons();
    void ActivateAllIcons();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Reflect(platform::Reflector& r) override;

private:
    void ShowIcons(bool shown);
};

}  // namespace wumple
