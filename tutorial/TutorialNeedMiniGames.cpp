/*
 * Guides the player to the mini-game menu after the store step sets isNeedPickGame. Update
 * prepares the scene once, keeps the pointer on the closed menu, and finishes the step when the
 * menu is expanded. SelectDropMiniGames can also set the finish flag, and the two prefs methods
 * carry that flag between sessions.
 */
#include "tutorial/TutorialNeedMiniGames.h"

#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "store/StoreMain.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

namespace {
constexpr const char* kKey = "isFinishTutorialMiniGames";
}

void TutorialNeedMiniGames::Update() {
    if (!Running() || !isNeedPickGame || isFinishTutorialMiniGames) return;
    if (!a) {
        // The store step calls ActivateMiniZone itself right after setting isNeedPickGame, so this
        // may be a second run; it shows the same panel and pointer again.
        a = true;
        Show(cloud, true);
        ActivateMiniZone();
        DoneSound();
    }
    platform::Dropdown* menu = tutorialWumple->miniGameIcon;
    // A missing menu counts as open, so the step starts and finishes within one Update instead of
    // waiting forever.
    const bool open = !menu || menu->expanded();
    if (!open) {
        Show(listTarget, false);
        Cursor(menu->gameObject(), "NeedPickGardrobe");
        return;
    }
    // Open (or, in a scene without the menu, nothing to open): the step is done.
    if (storeMain) storeMain->CloseStore();
    // The age step takes the hand in this same frame: the list's target would only linger.
    Show(listTarget, false);
    if (menu) Cursor(listTarget, "NeedPickGardrobe");
    isFinishTutorialMiniGames = true;
    Show(panel, false);
    DoneSound();
    Show(cloud, false);
}

void TutorialNeedMiniGames::ActivateMiniZone() {
    Show(panel, true);
    // The store's panel covers the games menu: it goes now, not when the list opens.
    if (storeMain && storeMain->isStoreMenuActive) storeMain->CloseStore();
    // The panel and the store need no tutorialWumple, so they are handled before this return.
    if (!tutorialWumple) return;
    if (tutorialWumple->miniGameIcon) Cursor(tutorialWumple->miniGameIcon->gameObject(), "NeedPickGardrobe");
    tutorialWumple->ActivateAllIcons();
}

void TutorialNeedMiniGames::SelectDropMiniGames() {
    // A menu choice made before the store step has handed over does not count.
    if (Running() && isNeedPickGame) isFinishTutorialMiniGames = true;
}

void TutorialNeedMiniGames::SavePrefsMiniGames() {
    services().prefs->SetInt(kKey, isFinishTutorialMiniGames ? 1 : 0);
}

void TutorialNeedMiniGames::LoadPrefsMiniGames() {
    const auto& prefs = *services().prefs;
    // Without a stored key the current value stays. Any stored number but 1 reads as false, so 0
    // and 2 both mean unfinished.
    if (prefs.HasKey(kKey)) isFinishTutorialMiniGames = prefs.GetInt(kKey) == 1;
}

void TutorialNeedMiniGames::Reflect(platform::Reflector& r) {
    ReflectStep(r);
    r.Field("isNeedPickGame", isNeedPickGame);
    r.Field("isFinishTutorialMiniGames", isFinishTutorialMiniGames);
    r.Field("a", a);
    r.Field("panel", panel);
    r.Field("listTarget", listTarget);
    r.Field("storeMain", storeMain);
    r.Op("ActivateMiniZone", this, &TutorialNeedMiniGames::ActivateMiniZone);
    r.Op("SelectDropMiniGames", this, &TutorialNeedMiniGames::SelectDropMiniGames);
    r.Op("SavePrefsMiniGames", this, &TutorialNeedMiniGames::SavePrefsMiniGames);
    r.Op("LoadPrefsMiniGames", this, &TutorialNeedMiniGames::LoadPrefsMiniGames);
}

}  // namespace wumple
