// The reward wardrobe and the polaroid album in the real main scene, picked by the tuning, in
// each ad flavour: their locks by stage and by key, picks, ad requests with no ad network, and
// keys that load and save while the wardrobe or the album is hidden.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRunner.h"
#include "core/AgeReward.h"
#include "scenes/RewardsFixture.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/GardrobeHats.h"
#include "rewards/HatDropdown.h"
#include "rewards/HatPoints.h"
#include "rewards/HatWardrobe.h"
#include "rewards/PhotoAlbumOfMemories.h"
#include "rewards/PolaroidAlbum.h"
#include "rooms/ChangeMenu.h"

using namespace wumple;
using namespace wumple::platform;
using namespace wumple::testing;

namespace {

// Sets the tuning and the ad flavour in the constructor, before Start, so the scene is built with
// the reward wardrobe and the polaroid album. A test then writes its keys, calls Begin, and reads
// the result through Options, Worn or the album's lists.
struct RewardGame : HatsGame {
    explicit RewardGame(AdFlavour ads) {
        config.main->wardrobe = "reward";
        config.main->album = "polaroid";
        config.ads = ads;
    }
    // The flavours share their base, which the fixture's Get cannot name.
    template <class T>
    T& Base() {
        // Looks up by the shared base type, so one accessor serves whichever flavour the scene
        // holds.
        T* c = scene().FindComponent<T>();
        EXPECT_NE(c, nullptr);
        return *c;
    }
    HatWardrobe& wardrobe() { return Base<HatWardrobe>(); }
    HatDropdown& list() { return Base<HatDropdown>(); }
    Dropdown& dropdown() { return *list().dropDown; }
    PolaroidAlbum& album() { return Base<PolaroidAlbum>(); }
    GameObject* Worn() { return hat_points::Worn(hat_points::Current(wardrobe().hatPoints)); }

    // Keys a test wants loaded must be in prefs before this call, since it starts the game; two
    // frames then let the wardrobe settle.
    void Begin(int stage) {
        SaveStage(stage, 90);
        Start();
        Frames(2);
    }
    // What option j shows: "own", "lock", "ad" or "?".
    std::string Shows(int j) {
        // Compares the sprites themselves with the list's lock and ad pictures, then with the
        // option's own sprite. Anything else gives "?", so a wrong picture shows up in the failure
        // message.
        const SpritePtr& image = dropdown().optionImages[static_cast<std::size_t>(j)];
        if (image == list().LockImage) return "lock";
        if (image == list().AdsImage) return "ad";
        return image == list().optionsSprites[static_cast<std::size_t>(j)] ? "own" : "?";
    }
    std::string Options() {
        std::string out;
        // Entry 0, the one for no hat, is left out. A star marks an option that cannot be chosen
        // whatever its picture, so "own*" is a locked hat showing its own image. Each entry ends
        // with a space, hence the space at the end of the expected strings.
        for (int j = 1; j <= 6; ++j) out += Shows(j) + (list().lockedItems[static_cast<std::size_t>(j)] ? "*" : "") + " ";
        return out;
    }
    void Choose(int option) { ChooseIn(dropdown(), option); }
    void OpenAlbum() {
        Get<ChangeMenu>().PhotoIconOpen();
        Frames(1);
    }
    GameObject* Slot(int i) { return album().ListOfSlides[static_cast<std::size_t>(i)]; }
    // A list may hold an empty entry for a slot, which counts as not shown.
    bool Shown(const std::vector<GameObject*>& list, int i) {
        GameObject* o = list[static_cast<std::size_t>(i)];
        return o && o->activeSelf();
    }
};

// Hats 1..6 as "picture[*locked]", by flavour, stage and save.
TEST(RewardWardrobe, TheLocksFollowTheFlavourTheStageAndTheKeys) {
    // In the plain flavour a hat's key of 0 with its Ads key at 1 makes it free, and both at 0
    // offer it for an ad; a 7 is ignored, so the hat stays locked. In Alt the stage decides how
    // many hats are open, two at stage 3, and a ShowedAdsDropdown key of 1 turns an offer into an
    // owned hat. NOads goes by the stage alone: three hats at stage 4, six at stage 8.
    struct Case {
        const char* what;
        AdFlavour ads;
        int stage;
        std::vector<std::pair<std::string, int>> keys;
        const char* options;
    } cases[] = {
        // Plain: the keys decide; without them the scene's lock stays (its own picture shows).
        {"plain, clown earned", AdFlavour::Plain, 4, {{"ClownHat", 0}, {"ClownHatAds", 1}}, "own* own own* own* own* own* "},
        {"plain, a declined gift", AdFlavour::Plain, 4, {{"PovarHat", 0}, {"PovarHatAds", 0}}, "own* own* ad own* own* own* "},
        {"plain, junk keeps the scene's lock", AdFlavour::Plain, 4, {{"ClownHat", 7}, {"ClownHatAds", 1}},
         "own* own* own* own* own* own* "},
        {"Alt at 3", AdFlavour::Alt, 3, {{"ShowedAdsDropdown1", 1}, {"ShowedAdsDropdown2", 0}},
         "own ad lock* lock* lock* lock* "},
        {"Alt at 9 keeps every hat of its growing", AdFlavour::Alt, 9, {{"ShowedAdsDropdown4", 1}}, "ad ad ad own ad ad "},
        {"NOads at 4", AdFlavour::NOads, 4, {}, "own own own lock* lock* lock* "},
        {"NOads at 8", AdFlavour::NOads, 8, {}, "own own own own own own "},
        {"NOads at 12", AdFlavour::NOads, 12, {}, "own own own own own own "},
    };
    for (const Case& c : cases) {
        RewardGame g(c.ads);
        for (const auto& [key, value] : c.keys) g.prefs->SetInt(key, value);
        g.Begin(c.stage);
        EXPECT_EQ(g.Options(), c.options) << c.what;
        EXPECT_EQ(g.Shows(0), "own") << c.what;
        // Owning a hat does not put it on: the list starts at no hat in every row.
        EXPECT_EQ(g.dropdown().value(), HatDropdown::kNoHat) << c.what;
    }
}

TEST(RewardWardrobe, AnEarnedHatIsWornAndPickedAgainComesOff) {
    RewardGame g(AdFlavour::Plain);
    g.prefs->SetInt("ClownHat", 0);
    g.prefs->SetInt("ClownHatAds", 1);
    g.Begin(4);
    EXPECT_FALSE(g.Get<AgeReward>().ageRewardObj->activeSelf());
    // Option 3 has no keys in this save and keeps the scene's lock, so choosing it must leave the
    // pet bare.
    g.Choose(3);
    EXPECT_EQ(g.Worn(), nullptr) << "a locked hat";
    g.Choose(2);
    ASSERT_NE(g.Worn(), nullptr);
    EXPECT_EQ(g.Worn()->name(), "ClownHat");
    EXPECT_TRUE(g.wardrobe().worn[2]);
    // Goes to the wardrobe directly and not through the list, to check that the list follows a
    // change made elsewhere.
    g.wardrobe().PickClownHat();
    g.Frames(1);
    EXPECT_EQ(g.Worn(), nullptr);
    EXPECT_FALSE(g.wardrobe().worn[2]);
    EXPECT_EQ(g.dropdown().value(), HatDropdown::kNoHat) << "the list says what the pet wears";
    g.Choose(2);
    EXPECT_NE(g.Worn(), nullptr) << "so choosing it again is a change";

    // A new stage opens no reward panel: the ads' age gift is this wardrobe's offer.
    g.age().ageFloat = 1e9f;
    g.Seconds(2);
    ASSERT_EQ(g.age().age, 5);
    EXPECT_FALSE(g.Get<AgeReward>().ageRewardObj->activeSelf());
    g.Stop();
    EXPECT_EQ(g.prefs->GetInt("ClownHat"), 0);
    EXPECT_EQ(g.prefs->GetInt("ClownHatAds"), 1);
    // This test sets no key for that hat, so the 1 can only come from the save made by Stop.
    EXPECT_EQ(g.prefs->GetInt("IndeecHat"), 1) << "every hat's keys are written";
}

TEST(RewardWardrobe, AHatOfferedForAnAdAsksForOneAndWearsNothing) {
    for (AdFlavour ads : {AdFlavour::Plain, AdFlavour::Alt}) {
        RewardGame g(ads);
        // These keys make the offer in the plain flavour; Alt reads its own keys, and with none
        // saved its first hat is offered for an ad at stage 3.
        g.prefs->SetInt("Hat", 0);  // plain: the first hat offered for an ad
        g.prefs->SetInt("HatAds", 0);
        g.prefs->SetInt("ClownHatAds", 1);
        g.Begin(3);
        ASSERT_EQ(g.Shows(1), "ad");
        // A request already waiting on another hat. Plain leaves it set beside the new one, while
        // Alt drops it when option 1 is asked for.
        g.wardrobe().adsPick[2] = true;
        g.Choose(1);
        EXPECT_TRUE(g.wardrobe().adsPick[1]);
        EXPECT_EQ(g.wardrobe().adsPick[2], ads == AdFlavour::Plain) << "Alt keeps one request";
        // The list goes back to no hat, since an offer that has not been paid for with an ad must
        // not look chosen.
        EXPECT_EQ(g.dropdown().value(), HatDropdown::kNoHat);
        EXPECT_EQ(g.Worn(), nullptr);
        EXPECT_EQ(g.Shows(1), "ad") << "no ad network: still offered";
    }
}

// Hidden before hatching and at stage 8, the wardrobe still reads its keys, so a quit writes
// them back as they were.
TEST(RewardWardrobe, HiddenItKeepsItsKeys) {
    for (int stage : {0, 1, 8}) {
        for (AdFlavour ads : {AdFlavour::Plain, AdFlavour::Alt}) {
            RewardGame g(ads);
            g.prefs->SetInt("ClownHat", 0);
            g.prefs->SetInt("ClownHatAds", 1);
            // Keys of both flavours are saved each time, and each branch below checks the ones its
            // own flavour uses.
            g.prefs->SetInt("ShowedAdsDropdown5", 1);
            g.Begin(stage);
            EXPECT_FALSE(g.wardrobe().DropDownHat->activeInHierarchy()) << stage;
            g.Stop();
            if (ads == AdFlavour::Plain) {
                // The default of -1 tells a key that is missing from one that was kept at 0.
                EXPECT_EQ(g.prefs->GetInt("ClownHat", -1), 0) << stage;
                EXPECT_EQ(g.prefs->GetInt("ClownHatAds"), 1) << stage;
                EXPECT_EQ(g.prefs->GetInt("SnailHat"), 1) << stage << ": the scene's lock, saved";
            } else {
                EXPECT_EQ(g.prefs->GetInt("ShowedAdsDropdown5"), 1) << stage;
                EXPECT_TRUE(g.prefs->HasKey("ShowedAdsDropdown7")) << stage;
            }
        }
    }
    // With no ads there is nothing to remember, so neither the wardrobe nor the album writes its
    // keys on quitting.
    RewardGame none(AdFlavour::NOads);
    none.Begin(4);
    none.Stop();
    for (const char* key : {"Hat", "HatAds", "ShowedAdsDropdown0", "IsShowAds0"}) EXPECT_FALSE(none.prefs->HasKey(key)) << key;
}

TEST(StageWardrobe, TheWornHatPickedAgainComesOff) {
    MainGame g;
    g.SaveStage(5);
    g.Start();
    g.Frames(2);
    auto& w = g.Get<GardrobeHats>();
    // Picking is a toggle: the first call puts the hat on and the same call a frame later takes it
    // off, while a different hat replaces the one worn.
    w.PickHat(w.clownHat, 2);
    g.Frames(1);
    // The point belongs to the current stage, which stays at 5 throughout, so one lookup serves
    // the whole test.
    GameObject* point = hat_points::Current(w.hatPoints);
    ASSERT_NE(hat_points::Worn(point), nullptr);
    w.PickHat(w.clownHat, 2);
    g.Frames(1);
    EXPECT_EQ(hat_points::Worn(point), nullptr);
    EXPECT_EQ(w.dropdown->value(), GardrobeHats::kNoHat);
    w.PickHat(w.snailHat, 4);
    g.Frames(1);
    ASSERT_NE(hat_points::Worn(point), nullptr);
    EXPECT_EQ(hat_points::Worn(point)->name(), "SnailHat") << "another hat still replaces it";
}

// Slots by flavour and stage: "p" picture, "a" ad button, "l" lock, "-" nothing.
TEST(PolaroidAlbum, EachStageUnlocksItsRange) {
    // Each stage opens three more slots: six at stage 2, nine at stage 3, up to all 24. With ads,
    // slots 0 and 1 are free and the other open ones show an ad button until their IsShowAds key
    // is 1; the saved 5 for slot 4 does not count. At stage 0 slot 3 stays locked even though its
    // key says revealed.
    struct Case {
        const char* what;
        AdFlavour ads;
        int stage;
        std::vector<std::pair<std::string, int>> keys;
        const char* slots;
    } cases[] = {
        {"NoAds at 3", AdFlavour::NOads, 3, {}, "pppppppppllllllllllllllll"},
        {"plain at 2, slot 3 revealed", AdFlavour::Plain, 2, {{"IsShowAds3", 1}, {"IsShowAds4", 5}},
         "ppapaallllllllllllllllll"},
        {"Alt at 2", AdFlavour::Alt, 2, {{"IsShowAds5", 1}}, "ppaaapllllllllllllllllll"},
        {"NoAds at 9", AdFlavour::NOads, 9, {}, "pppppppppppppppppppppppp"},
        {"plain at 12", AdFlavour::Plain, 12, {{"IsShowAds20", 1}}, "ppaaaaaaaaaaaaaaaaaapaaa"},
        {"plain at 0", AdFlavour::Plain, 0, {{"IsShowAds3", 1}}, "ppllllllllllllllllllllll"},
    };
    for (const Case& c : cases) {
        RewardGame g(c.ads);
        for (const auto& [key, value] : c.keys) g.prefs->SetInt(key, value);
        g.Begin(c.stage);
        g.OpenAlbum();
        PolaroidAlbum& a = g.album();
        ASSERT_EQ(a.ListOfSlides.size(), 24u);
        std::string slots;
        for (int i = 0; i < 24; ++i) {
            // The ad list is not consulted in the flavour without ads.
            const bool ad = c.ads != AdFlavour::NOads && g.Shown(a.AdsList, i);
            // A picture wins over an ad button and an ad button over a lock, so a slot with
            // several parts on is named by the first of these.
            slots += g.Shown(a.PhotosList, i) ? 'p' : ad ? 'a' : g.Shown(a.LoksList, i) ? 'l' : '-';
        }
        // One letter for each of the 24 slots; anything longer in the table is cut off.
        EXPECT_EQ(slots, std::string(c.slots).substr(0, 24)) << c.what;
        EXPECT_EQ(a.PhotosList[3]->GetComponent<Image>()->sprite->texture, a.pictures->pictures[3]->texture)
            << "the memories' renders";
    }
}

TEST(PolaroidAlbum, ATapOpensAnUnlockedPictureAndAnAdButtonAsksOnce) {
    RewardGame g(AdFlavour::Plain);
    g.Begin(3);
    g.OpenAlbum();
    PolaroidAlbum& a = g.album();
    EXPECT_TRUE(a.pictures->developed) << "drawn as the album first opens";
    g.TapObject(*g.Slot(1));
    ASSERT_TRUE(a.FullScreenObj->activeSelf());
    EXPECT_EQ(a.TextFullImage->text, "The egg");
    EXPECT_EQ(a.ImageFullScreenObj->sprite, a.PhotosList[1]->GetComponent<Image>()->sprite);
    // Opening the picture marked its slot as picked, and closing writes that mark without a pause
    // or a quit.
    a.FullScreenPhotoClose();
    EXPECT_EQ(g.prefs->GetInt("PickBoolAds1"), 1) << "closing the picture saves";
    // At stage 3 slots 0 to 8 are open, so slot 12 is well inside the locked range.
    g.TapObject(*g.Slot(12));
    EXPECT_FALSE(a.FullScreenObj->activeSelf()) << "a locked slot";

    g.TapObject(*a.AdsList[4]);
    EXPECT_TRUE(a.PickBoolAds[4]);
    EXPECT_TRUE(a.isPlayedAdsPhoto);
    // The album remembers which slot asked for the ad, so that a reveal can go to the right one.
    EXPECT_EQ(a.numberObjParentCount, 4);
    EXPECT_FALSE(g.Shown(a.PhotosList, 4)) << "no ad network: nothing revealed";

}

// The developer key lets every slot ask again, in developer mode only.
TEST(PolaroidAlbum, TheResetKeyActsInDeveloperModeOnly) {
    for (bool dev : {false, true}) {
        RewardGame g(AdFlavour::Plain);
        // Set before Begin, so the game starts in the mode under test.
        g.devMode = dev;
        g.Begin(3);
        g.OpenAlbum();
        g.TapObject(*g.album().AdsList[4]);
        // There must be a request to clear, or the check after the key press would prove nothing
        // in developer mode.
        ASSERT_TRUE(g.album().PickBoolAds[4]);
        g.Tap({4, 4});  // off the album: nothing selected
        // Press and release go into separate frames, so that one frame sees the key go down.
        g.engine->input().QueueKeyDown("Z");
        g.Frames(1);
        g.engine->input().QueueKeyUp("Z");
        g.Frames(1);
        EXPECT_EQ(g.album().PickBoolAds[4], !dev) << "dev " << dev;
    }
}

// Closed, the album still reads its keys: a pet before hatching forgets the reveals at the
// next save, a hatched one keeps them.
TEST(PolaroidAlbum, NeverOpenedItKeepsOrClearsTheRevealsAsItsStageSays) {
    for (int stage : {0, 2}) {
        RewardGame g(AdFlavour::Plain);
        g.prefs->SetInt("IsShowAds3", 1);
        g.prefs->SetInt("PickBoolAds3", 1);
        g.Begin(stage);
        ASSERT_FALSE(g.album().gameObject()->activeInHierarchy());
        // Pausing saves while the album has not been opened, which shows that the keys are loaded
        // without it being on screen.
        g.engine->Pause(true);
        // At stage 0 the saved reveal is overwritten with 0, at stage 2 it stays 1; the mark that
        // the slot was picked survives in both.
        EXPECT_EQ(g.prefs->GetInt("IsShowAds3"), stage == 0 ? 0 : 1) << stage;
        EXPECT_EQ(g.prefs->GetInt("PickBoolAds3"), 1) << stage;
        // The test does not save this key, so its 1 is written by the album itself.
        EXPECT_EQ(g.prefs->GetInt("IsShowAds0"), 1) << stage << ": the gift box is always free";
    }
}

TEST(RewardsTuning, TheShippedSceneHasTheStageWardrobeAndTheMemories) {
    MainGame g;
    g.SaveStage(3);
    g.Start();
    g.Frames(1);
    EXPECT_NE(g.scene().FindComponent<GardrobeHats>(), nullptr);
    EXPECT_NE(g.scene().FindComponent<PhotoAlbumOfMemories>(), nullptr);
    EXPECT_EQ(g.scene().FindComponent<HatWardrobe>(), nullptr);
    EXPECT_EQ(g.scene().FindComponent<PolaroidAlbum>(), nullptr);
    // A second game with the other tuning, to show that the two sets exclude each other: where the
    // reward wardrobe and polaroid album are chosen, the stage wardrobe and the memories are not
    // in the scene.
    RewardGame r(AdFlavour::NOads);
    r.Begin(3);
    EXPECT_EQ(r.scene().FindComponent<GardrobeHats>(), nullptr);
    EXPECT_EQ(r.scene().FindComponent<PhotoAlbumOfMemories>(), nullptr);
    EXPECT_EQ(r.Get<ChangeMenu>().photoAlbumOfMemories, nullptr);
    // The pet's age code must point at the list of the wardrobe actually in use, not at one
    // belonging to the set left out.
    EXPECT_EQ(r.age().hatDropdown, &r.dropdown());
}

}  // namespace
