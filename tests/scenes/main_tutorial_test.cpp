// The first-run tutorial through the real main scene: the whole chain from a fresh save, a
// restart at each saved point, the tip box and the typing clouds, and the save's junk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AgePlayer.h"
#include "core/GameManager.h"
#include "core/Stage01.h"
#include "core/Wumple.h"
#include "pet/MainEmocions.h"
#include "platform/anim/Animator.h"
#include "creature/CloudMessages.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "rewards/Gift.h"
#include "rooms/CameraBath.h"
#include "rooms/ChangeRoom.h"
#include "store/ScoreCoinsMain.h"
#include "store/StoreBathroom.h"
#include "store/StoreMain.h"
#include "tests/scenes/RewardsFixture.h"
#include "tutorial/TipsManager.h"
#include "tutorial/TutorialPrefs.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/UITextTypeWriter.h"

namespace wumple::testing {
namespace {

constexpr int kKitchen = 0, kBathroom = 1;

struct TutorialGame : HatsGame {
    TutorialWumple& root() { return Get<TutorialWumple>(); }
    // Where the cursor is and what it plays.
    std::pair<std::string, std::string> Cursor() { return {root().cursorParent, root().cursorAnimation}; }
    bool Shown(const char* path) {
        GameObject* o = scene().Find(path);
        return o && o->activeInHierarchy();
    }
    void Click(const char* path) {
        GameObject* o = scene().Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path;
        ASSERT_TRUE(o->GetComponent<Button>()->Click()) << path;
        Frames(1);
    }
    void Go(int room) {
        Get<ChangeRoom>().ChangeRoomObj(room);
        Frames(1);
    }
    // A save at stage 2 with the tutorial under way: the given flags set.
    void SaveMidway(const std::vector<std::string>& flags) {
        SaveStage(2, 80, false);
        prefs->SetInt("isNeedToKitchen", 1);
        for (const std::string& f : flags) prefs->SetInt(f, 1);
    }
};

using Pair = std::pair<std::string, std::string>;

TEST(Tutorial, AFreshSaveFollowsTheHandFromTheGiftToTheReward) {
    TutorialGame g;
    g.Start();
    g.Frames(2);
    EXPECT_EQ(g.Cursor(), (Pair{"GiftTarget", "CursorPick"}));
    EXPECT_EQ(g.Get<TipsManager>().State, 1);
    g.Seconds(3.5);
    for (int k = 0; k < 3; ++k) {
        g.Get<Gift>().Pick();
        g.Seconds(1);
    }
    ASSERT_EQ(g.age().age, 1);
    EXPECT_EQ(g.root().TutCursor->activeSelf(), false) << "the first tap on the gift put the hand away";
    g.Seconds(3.5);
    EXPECT_EQ(g.Cursor(), (Pair{"GiftTarget", "CursorPick"})) << "the egg needs more than 5 taps";
    Stage01& egg = *g.age().Stage01_1;
    for (int k = 0; k < 8; ++k) {
        egg.PickEgg();
        if (k == 2) {
            EXPECT_FALSE(g.root().TutCursor->activeSelf()) << "5 taps left: the egg took the hint";
        }
        g.Seconds(0.6);
    }
    ASSERT_EQ(g.age().age, 2);
    EXPECT_TRUE(g.root().isNeedToKitchen);
    EXPECT_EQ(g.Get<TipsManager>().State, 1) << "the egg's tip went, the kitchen's came";
    EXPECT_EQ(g.Get<TipsManager>().messageText->text, "Go into the kitchen and feed me!");

    // 1: the kitchen, then a press on the food row.
    auto& kitchen = *g.root().tutorialNeedToKitchen;
    EXPECT_EQ(g.Cursor(), (Pair{"Button", "NeedToKitchen"}));
    g.Seconds(2.6);
    EXPECT_TRUE(kitchen.cloud->activeSelf());
    g.Go(kKitchen);
    EXPECT_EQ(g.Cursor(), (Pair{"Target", "NeedFeed"}));
    g.Get<GameManager>().ClickFoodMenuTut();
    g.Frames(1);
    EXPECT_TRUE(kitchen.isEated);
    EXPECT_FALSE(kitchen.cloud->activeSelf());
    EXPECT_EQ(g.Get<TipsManager>().State, 0);
    g.Seconds(3.6);
    EXPECT_TRUE(kitchen.isFinishEating);
    EXPECT_NEAR(g.pet().hunger, 60, 0.5f);
    EXPECT_NEAR(g.pet().toilet, 0, 0.5f);

    // 2: the bathroom, the wash button, the sponge and the shower; the toilet gets a no.
    auto& wash = *g.root().tutorialNeedToToilet;
    EXPECT_EQ(g.Cursor(), (Pair{"Button", "NeedToKitchen"}));
    g.Go(kBathroom);
    EXPECT_EQ(g.Cursor(), (Pair{"WashButton", "NeedWash"}));
    wash.ToiletZonePick();
    g.Frames(1);
    EXPECT_TRUE(g.Get<MainEmocions>().CurrentAgeStage->GetComponent<Animator>()->GetBool("No"));
    EXPECT_FALSE(wash.goWash);
    g.Click("Canvas/Tutorial/TutorialChain/WashButton");
    EXPECT_TRUE(wash.goWash);
    EXPECT_TRUE(g.age().inBath);
    EXPECT_EQ(g.Cursor(), (Pair{"SpongeTarget", "NeedGubka"}));
    wash.givedGubka = true;
    g.Frames(1);
    EXPECT_FALSE(g.root().TutCursor->activeSelf());
    wash.needGiveDush = true;
    g.Frames(1);
    EXPECT_EQ(g.Cursor(), (Pair{"ShowerTarget", "NeedPickGardrobe"}));
    wash.giveDush = true;
    g.Frames(1);
    wash.finishDush = true;
    g.Get<CameraBath>().MoveMainPos();
    g.Frames(1);
    EXPECT_TRUE(wash.isWashed);
    EXPECT_NEAR(g.pet().toilet, 80, 0.5f);

    // 3: the age reward panel, claimed.
    g.Seconds(1.1);
    ASSERT_TRUE(g.Shown("Canvas/AgeRewardPanel"));
    g.Click("Canvas/AgeRewardPanel/Claim");
    EXPECT_TRUE(g.root().tutorialNeedGetReward->isFinishGetReward);
    g.Click("Canvas/OpenGift/Close");

    // 4: the hat menu, then a hat from its list.
    EXPECT_EQ(g.Cursor(), (Pair{"GardrobeHats", "NeedPickGardrobe"}));
    Dropdown& hats = *g.root().DropdownGard;
    EXPECT_TRUE(hats.interactable);
    hats.Show();
    g.Frames(1);
    EXPECT_EQ(g.Cursor(), (Pair{"HatListTarget", "NeedPickGardrobe"}));
    hats.SetValue(0);
    hats.Hide();
    g.Frames(1);
    EXPECT_TRUE(g.root().tutorialNeedGardrobe->isFinishGardrobe);
    EXPECT_TRUE(g.root().tutorialNeedGardrobe->happyWash);

    // 5: the photo icon and the album's own button.
    EXPECT_EQ(g.Cursor(), (Pair{"FotoIcon", "NeedPickGardrobe"}));
    g.Click("Canvas/FotoIcon");
    g.Frames(1);
    EXPECT_EQ(g.Cursor(), (Pair{"TutorialButton", "NeedPickGardrobe"}));
    EXPECT_FALSE(g.scene().Find("Canvas/PhotoAlbum/Close")->GetComponent<Button>()->interactable);
    g.Click("Canvas/PhotoAlbum/TutorialButton");
    EXPECT_TRUE(g.root().tutorialNeedPhoto->finishIconPhoto);
    EXPECT_FALSE(g.Shown("Canvas/PhotoAlbum"));

    // 6: the store, its coin gift and the room's first wallpaper.
    auto& store = *g.root().tutorialNeedStore;
    int& coins = g.Get<ScoreCoinsMain>().scoreMainInt;
    coins = 0;
    EXPECT_EQ(g.Cursor(), (Pair{"StoreIcon", "NeedPickGardrobe"}));
    g.Click("Canvas/StoreIcon");
    EXPECT_TRUE(g.Get<StoreMain>().isStoreMenuActive);
    ASSERT_TRUE(g.Shown("Canvas/Tutorial/CoinGift"));
    EXPECT_EQ(store.coinText->text, "30");
    g.Click("Canvas/Tutorial/CoinGift/Claim");
    EXPECT_EQ(coins, 30);
    g.Frames(2);
    EXPECT_EQ(g.Cursor(), (Pair{"TutorialWallpaper", "NeedPickGardrobe"}));
    EXPECT_TRUE(g.Shown("Canvas/Tutorial/TutorialStorePanel"));
    ASSERT_TRUE(store.wallpButton->GetComponent<Button>()->Click());
    g.Frames(1);
    EXPECT_EQ(coins, 10) << "the first wallpaper costs 20";
    auto& bathroomStore = g.Get<StoreBathroom>();
    EXPECT_TRUE(bathroomStore.wallpapersBathroom[0].isBuyed);
    EXPECT_TRUE(bathroomStore.wallpapersBathroom[0].isSelect);
    EXPECT_TRUE(g.root().tutorialNeedMiniGames->isNeedPickGame);

    // 7: the mini-game menu: done as soon as its list opens, before a game is chosen; the store
    // closes.
    g.Frames(1);
    EXPECT_EQ(g.Cursor(), (Pair{"MiniGameDropDown", "NeedPickGardrobe"}));
    EXPECT_TRUE(g.Shown("Canvas/Tutorial/TutorialChain/MiniGamePanel"));
    Dropdown& games = *g.root().miniGameIcon;
    EXPECT_TRUE(games.interactable);
    games.Show();
    g.Frames(1);
    EXPECT_TRUE(g.root().tutorialNeedMiniGames->isFinishTutorialMiniGames);
    EXPECT_FALSE(g.Get<StoreMain>().isStoreMenuActive);
    EXPECT_FALSE(g.Shown("Canvas/Tutorial/TutorialChain/MiniGamePanel"));
    games.Hide();

    // 8: the age screen, opened and closed.
    g.Frames(1);
    EXPECT_EQ(g.Cursor(), (Pair{"TutorialAgeIcon", "NeedAgeIcon"}));
    g.Click("Canvas/AgeIcon/TutorialAgeIcon");
    EXPECT_TRUE(g.Shown("Canvas/AgeScreen"));
    EXPECT_EQ(g.Cursor(), (Pair{"TutorialClose", "NeedPickGardrobe"}));
    g.Click("Canvas/AgeScreen/TutorialClose");
    EXPECT_TRUE(g.root().tutorialNeedAgeIcon->isFinishAgeIcon);
    EXPECT_FALSE(g.Shown("Canvas/AgeScreen"));

    // 9: ill, and a free trip to the hospital.
    g.Frames(1);
    EXPECT_EQ(g.Cursor(), (Pair{"ButtonForTutorial", "NeedToHospital"}));
    EXPECT_NEAR(g.pet().sick, 0, 0.5f);
    EXPECT_NEAR(g.pet().hunger, 90, 0.5f);
    g.Click("Canvas/SickButtons/ButtonForTutorial");
    g.Seconds(21);
    EXPECT_TRUE(g.root().tutorialNeedHospital->isFinishHospital);
    EXPECT_EQ(coins, 10) << "the tutorial's trip is free";

    // 10: the mission list, the first mission's window and its refuse button.
    EXPECT_EQ(g.Cursor(), (Pair{"MissionBox", "NeedPickGardrobe"}));
    g.Click("Canvas/MissionObj/MissionBox");
    g.Frames(1);
    EXPECT_EQ(g.Cursor(), (Pair{"Mission1", "NeedPickGardrobe"}));
    g.Click("Canvas/MissionsCanvas/Card/Content/Mission1");
    EXPECT_TRUE(g.root().tutorialNeedMission->isClickedMission1);
    g.Frames(1);
    EXPECT_EQ(g.Cursor(), (Pair{"Close", "NeedPickGardrobe"}));
    g.Click("Canvas/OpenMissionCanvas/Card/Close");
    EXPECT_TRUE(g.root().tutorialNeedMission->isFinishMissionTutorial);
    EXPECT_FALSE(g.Shown("Canvas/MissionsCanvas"));

    // 11: a touch; 12: the celebration and the reward.
    g.Frames(1);
    EXPECT_EQ(g.Cursor(), (Pair{"TouchTarget", "NeedToTouch"}));
    g.root().tutorialNeedTouch->ClickTouchDrag();
    g.Frames(1);
    EXPECT_TRUE(g.root().tutorialNeedTouch->isTouches);
    g.Seconds(1);
    EXPECT_TRUE(g.Shown("Fireworks/Salut1"));
    g.Seconds(3.6);
    ASSERT_TRUE(g.Shown("Canvas/Tutorial/FinalReward"));
    g.Click("Canvas/Tutorial/FinalReward/Claim");
    EXPECT_TRUE(g.root().FINISH_tutoial);
    EXPECT_EQ(coins, 110);
    EXPECT_TRUE(g.Get<CloudMessages>().isOn);
    EXPECT_NEAR(g.pet().sick, 60, 0.5f);
    EXPECT_NEAR(g.pet().happiness, 40, 0.5f);
    g.Frames(1);
    EXPECT_FALSE(g.root().gameObject()->activeSelf());

    // The pet grows on once its stage time is up, and the tutorial never comes back.
    g.pet().hunger = 80;
    g.age().ageFloat = 1e6f;
    g.Frames(2);
    EXPECT_EQ(g.age().age, 3);
    g.Restart(60);
    g.Frames(2);
    EXPECT_TRUE(g.root().FINISH_tutoial);
    EXPECT_FALSE(g.root().gameObject()->activeSelf());
}

// A restart resumes at the first step whose saved flag is clear, with its cursor back.
TEST(Tutorial, ARestartResumesTheStepItStoppedIn) {
    struct Case {
        const char* what;
        std::vector<std::string> flags;
        int room;
        Pair cursor;
    };
    const std::vector<std::string> washed{"isEated", "isFinishEating", "isWashed", "goWash"};
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> all = washed;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const Case cases[] = {
        {"just hatched", {}, kKitchen, {"Target", "NeedFeed"}},
        {"fed", {"isEated", "isFinishEating"}, kBathroom, {"WashButton", "NeedWash"}},
        // Quit halfway through the wash: the bath starts over from the wash button.
        {"mid-wash", {"isEated", "isFinishEating", "goWash"}, kBathroom, {"WashButton", "NeedWash"}},
        {"rewarded", with({"isFinishShowReward", "isFinishGetReward"}), kKitchen, {"GardrobeHats", "NeedPickGardrobe"}},
        {"photo seen", with({"isFinishShowReward", "isFinishGetReward", "isFinishGardrobe", "happyWash", "finishIconPhoto"}),
         kKitchen, {"StoreIcon", "NeedPickGardrobe"}},
        // The coins were claimed: no gift again, straight to the wallpaper.
        {"coins claimed", with({"isFinishShowReward", "isFinishGetReward", "isFinishGardrobe", "happyWash",
                                 "finishIconPhoto", "isClickedStoreIcon", "isGetCoinsStore"}),
         kKitchen, {"TutorialWallpaper", "NeedPickGardrobe"}},
        {"games seen", with({"isFinishShowReward", "isFinishGetReward", "isFinishGardrobe", "happyWash", "finishIconPhoto",
                              "isClickedStoreIcon", "isGetCoinsStore", "isNeedPickGame", "isFinishTutorialMiniGames"}),
         kKitchen, {"TutorialAgeIcon", "NeedAgeIcon"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TutorialGame g;
        g.SaveMidway(c.flags);
        g.prefs->SetInt("MainScore", 0);
        g.Start();
        g.Frames(3);
        g.Go(c.room);
        g.Frames(2);
        EXPECT_EQ(g.Cursor(), c.cursor);
        EXPECT_FALSE(g.Shown("Canvas/Tutorial/CoinGift"));
        if (std::string(c.what) == "mid-wash") {
            EXPECT_FALSE(g.root().tutorialNeedToToilet->goWash);
        }
    }

    // Quit inside the meal's wait: the meal ends on the first frame back, on the restored needs.
    TutorialGame g;
    g.SaveMidway({"isEated"});
    g.Start();
    g.Frames(3);
    EXPECT_TRUE(g.root().tutorialNeedToKitchen->isFinishEating);
    EXPECT_NEAR(g.pet().hunger, 60, 0.5f);
    EXPECT_NEAR(g.pet().toilet, 0, 0.5f);
    g.Go(kBathroom);
    EXPECT_EQ(g.Cursor(), (Pair{"WashButton", "NeedWash"}));
}

// The tutorial buys the first wallpaper whatever the balance, but never into debt; an older pet
// never sees the tutorial; junk in the save reads as clear; only developer mode's Z resets it.
TEST(Tutorial, EdgesOfTheSave) {
    {
        TutorialGame g;
        g.SaveMidway({"isEated", "isFinishEating", "isWashed", "isFinishShowReward", "isFinishGetReward",
                      "isFinishGardrobe", "happyWash", "finishIconPhoto", "isClickedStoreIcon", "isGetCoinsStore"});
        g.Start();
        g.Frames(3);
        g.Go(kBathroom);
        g.Frames(2);
        g.Get<StoreBathroom>().wallpapersBathroom[0].price = 30;
        g.Get<ScoreCoinsMain>().scoreMainInt = 10;
        g.root().tutorialNeedStore->pickWallp();
        EXPECT_EQ(g.Get<ScoreCoinsMain>().scoreMainInt, 0);
        EXPECT_TRUE(g.root().tutorialNeedMiniGames->isNeedPickGame);
    }
    {
        TutorialGame g;
        g.prefs->SetInt("_age", 5);
        g.Start();
        g.Frames(2);
        EXPECT_TRUE(g.root().FINISH_tutoial);
        EXPECT_FALSE(g.root().gameObject()->activeInHierarchy());
    }
    {
        TutorialGame g;
        g.SaveMidway({});
        g.prefs->SetString("isEated", "yes");
        g.prefs->SetInt("isFinishEating", 7);
        g.prefs->SetInt("isWashed", -1);
        g.Start();
        g.Frames(2);
        EXPECT_FALSE(g.root().tutorialNeedToKitchen->isEated);
        EXPECT_FALSE(g.root().tutorialNeedToKitchen->isFinishEating);
        EXPECT_FALSE(g.root().tutorialNeedToToilet->isWashed);
        EXPECT_EQ(g.Cursor(), (Pair{"Button", "NeedToKitchen"}));
    }
    for (bool dev : {false, true}) {
        TutorialGame g;
        g.devMode = dev;
        g.SaveMidway({"isEated", "isFinishEating"});
        g.Start();
        g.Frames(2);
        g.engine->input().QueueKeyDown("Z");
        g.Frames(1);
        g.engine->input().QueueKeyUp("Z");
        EXPECT_EQ(g.root().tutorialNeedToKitchen->isFinishEating, !dev) << "dev " << dev;
    }
}

// Tips raised and lowered from anywhere in the scene: the box shows the last raised while more
// were raised than lowered.
TEST(Tutorial, TipsCountWhatWasRaisedAndLowered) {
    TutorialGame g;
    g.SaveStage(5);
    g.Start();
    g.Frames(1);
    auto& box = g.Get<TipsManager>();
    const Component& anyone = g.pet();
    TipsManager::DisplayTip(anyone, "A");
    TipsManager::DisplayTip(anyone, "B");
    TipsManager::DisableTip(anyone);
    EXPECT_EQ(box.State, 1);
    EXPECT_EQ(box.messageText->text, "B");
    EXPECT_TRUE(box.box->activeSelf());
    TipsManager::DisableTip(anyone);
    TipsManager::DisableTip(anyone);
    EXPECT_EQ(box.State, -1);
    EXPECT_FALSE(box.box->activeSelf());
}

// A cloud types its whole text from the start every time it shows, also after being hidden
// halfway.
TEST(Tutorial, TheTypewriterRetypesTheWholeStory) {
    TutorialGame g;
    g.SaveStage(5);
    g.Start();
    g.Frames(1);
    GameObject* o = g.scene().CreateObject("Typed", g.scene().Find("Canvas"));
    o->SetActive(false);
    auto* text = o->AddComponent<Text>();
    text->text = "Hello";
    auto* type = o->AddComponent<UITextTypeWriter>();
    type->txt = text;
    type->speed = 0.1f;
    o->SetActive(true);
    EXPECT_EQ(text->text, "");
    g.Seconds(0.25);
    EXPECT_EQ(text->text, "He");
    g.Seconds(0.27);
    EXPECT_EQ(text->text, "Hello");
    o->SetActive(false);
    o->SetActive(true);
    g.Seconds(0.2);
    EXPECT_EQ(text->text.size(), 2u);
    o->SetActive(false);
    o->SetActive(true);
    g.Seconds(0.55);
    EXPECT_EQ(text->text, "Hello");
}

}  // namespace
}  // namespace wumple::testing
