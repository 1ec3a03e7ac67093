// Hats and the new stage's rewards in the real main scene: the stage wardrobe's locks and
// picks, the hat a new stage takes off, the reward panel and its opened gift.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ScriptRunner.h"
#include "core/AgeReward.h"
#include "scenes/RewardsFixture.h"
#include "core/Stage01.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "rewards/GardrobeHats.h"
#include "rewards/HatPoints.h"
#include "rewards/FullScreenPhoto.h"
#include "rewards/HatsProgress.h"
#include "rewards/PhotoAlbumOfMemories.h"
#include "rewards/SelectedPhoto.h"
#include "rewards/locks.h"
#include "platform/ui/Text.h"
#include "rooms/ChangeMenu.h"

using namespace wumple;
using namespace wumple::platform;
using namespace wumple::testing;

namespace {

// Matches the whole clip name anywhere in the list, so order and repeats play no part.
bool Played(const std::vector<std::string>& sounds, const std::string& clip) {
    return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
}

// The helpers look their objects up again on every call, so Point() and Worn() speak of the model
// shown at that moment. A test that needs the point of an earlier stage has to keep the pointer
// before the pet grows.
struct RewardsGame : HatsGame {
    GardrobeHats& wardrobe() { return Get<GardrobeHats>(); }
    Dropdown& dropdown() { return *wardrobe().dropdown; }
    AgeReward& reward() { return Get<AgeReward>(); }
    GameObject* Point() { return hat_points::Current(wardrobe().hatPoints); }
    GameObject* Worn() { return hat_points::Worn(Point()); }

    void Begin(int stage) {
        SaveStage(stage, 90);
        Start();
        Frames(2);
        // The result is dropped so that later checks hear only what was played after start-up.
        Sounds();
    }
    void Choose(int option) { ChooseIn(dropdown(), option); }
};

TEST(StageWardrobe, AtStageFiveTheFirstFiveHatsShowAndALockedOneCancels) {
    RewardsGame g;
    g.Begin(5);
    EXPECT_EQ(g.wardrobe().hatPoints.size(), 14u) << "a hat point on every stage model";
    EXPECT_TRUE(g.dropdown().interactable);
    g.TapObject(*g.dropdown().gameObject());  // opening the list refreshes the locks
    ASSERT_TRUE(g.dropdown().expanded());
    const auto& images = g.dropdown().optionImages;
    ASSERT_EQ(images.size(), 13u);
    for (int j = 0; j < 12; ++j) {
        const SpritePtr own = g.wardrobe().spritesHats[static_cast<std::size_t>(j)];
        // Hat j is open when j is below the stage: at stage 5 options 0 to 4 show their own
        // sprites and 5 to 11 the lock picture.
        EXPECT_EQ(images[static_cast<std::size_t>(j)], j < 5 ? own : g.wardrobe().lockImage) << "option " << j;
    }
    EXPECT_EQ(images[12], g.wardrobe().spritesHats[12]) << "no hat is never locked";

    g.Choose(7);
    EXPECT_TRUE(Played(g.Sounds(), "cancel"));
    EXPECT_EQ(g.Worn(), nullptr);

    // A free hat sits on the shown model's head; another replaces it; "no hat" takes it off.
    g.Choose(2);
    ASSERT_NE(g.Worn(), nullptr);
    EXPECT_EQ(g.Worn()->name(), "ClownHat");
    EXPECT_EQ(g.Point()->parent()->name(), "Head") << "the hat nods with the head";
    EXPECT_TRUE(g.Point()->IsChildOf(g.age().PlayerStages[5]));
    g.Choose(4);
    EXPECT_EQ(g.Worn()->name(), "SnailHat");
    // A count of one shows that the clown hat left the point when the snail hat came, rather than
    // staying beneath it.
    EXPECT_EQ(g.Point()->childCount(), 1u);
    g.Choose(12);
    EXPECT_EQ(g.Worn(), nullptr);
}

TEST(StageWardrobe, ANewStageTakesTheHatOffAndTheLastStageLocksTheList) {
    RewardsGame g;
    g.Begin(5);
    g.Choose(3);
    ASSERT_NE(g.Worn(), nullptr);
    // Kept now, because after growing Point() would give the point on the stage 6 model and the
    // old one could no longer be checked.
    GameObject* oldPoint = g.Point();
    g.age().ageFloat = 1e9f;
    g.Seconds(2);
    EXPECT_EQ(g.age().age, 6);
    EXPECT_EQ(g.dropdown().value(), GardrobeHats::kNoHat);
    EXPECT_EQ(hat_points::Worn(oldPoint), nullptr);

    RewardsGame last;
    last.Begin(13);
    EXPECT_FALSE(last.dropdown().interactable);
    last.TapObject(*last.dropdown().gameObject());
    EXPECT_FALSE(last.dropdown().expanded());
}

TEST(StageWardrobe, APickWithNoShownModelPlacesNothing) {
    RewardsGame g;
    g.Begin(5);
    // With the stage models off there is no current point to use. PickHat is called directly,
    // since the test is about placing and not about the list.
    for (GameObject* model : g.age().PlayerStages) model->SetActive(false);
    g.wardrobe().PickHat(g.wardrobe().clownHat, 2);
    g.Frames(1);
    for (GameObject* p : g.wardrobe().hatPoints) EXPECT_EQ(hat_points::Worn(p), nullptr);
    EXPECT_EQ(g.wardrobe().currentPointHat, nullptr);
}

TEST(HatsProgressRow, AtStageFourTheFirstFourHatsAreObtained) {
    RewardsGame g;
    g.Begin(4);
    g.reward().OpenAgeReward();
    g.Frames(1);
    auto& list = g.Get<HatsProgress>().hatsList;
    ASSERT_EQ(list.size(), 12u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The first child marks an obtained hat and the second one still to come, so exactly one
        // of the two is on. At stage 4 indices 0 to 3 are obtained, the same rule as for the
        // wardrobe's locks.
        EXPECT_EQ(list[i]->child(0)->activeSelf(), i <= 3) << i;
        EXPECT_EQ(list[i]->child(1)->activeSelf(), i > 3) << i;
    }
}

TEST(AgeRewardPanel, OpensForNewStagesThreeToTwelveOnly) {
    // The list straddles both edges: 1 to 2 and 12 to 13 open nothing, while 2 to 3 and 11 to 12
    // are the first and last that do. A fresh game for each start keeps an open panel out of the
    // next case.
    for (int from : {1, 2, 3, 7, 11, 12}) {
        RewardsGame g;
        g.Begin(from);
        if (from == 1) {
            // The egg hatches by taps, so its count is set to zero here in their place.
            g.age().Stage01_1->PickCount = 0;
        }
        g.age().ageFloat = 1e9f;
        g.Seconds(2);
        ASSERT_EQ(g.age().age, from + 1) << from;
        const bool expected = from + 1 >= 3 && from + 1 <= 12;
        EXPECT_EQ(g.reward().ageRewardObj->activeSelf(), expected) << "new stage " << from + 1;
        EXPECT_EQ(Played(g.Sounds(), "openMenuSound"), expected) << "new stage " << from + 1;
    }
}

TEST(AgeRewardPanel, AClaimAtStageThreeShowsTheClownAndARestartForgetsThePanel) {
    RewardsGame g;
    g.Begin(2);
    g.age().ageFloat = 1e9f;
    g.Seconds(2);
    ASSERT_EQ(g.age().age, 3);
    ASSERT_TRUE(g.reward().ageRewardObj->activeSelf());
    GameObject* claim = g.reward().ageRewardObj->Find("Claim");
    ASSERT_NE(claim, nullptr);
    g.TapObject(*claim);
    EXPECT_FALSE(g.reward().ageRewardObj->activeSelf());
    ASSERT_TRUE(g.reward().openGiftObj->activeSelf());
    // The gift is the hat that stage 3 has just opened: hats 0 to 2 are free there, and option 2
    // is the clown hat.
    EXPECT_EQ(g.reward().imageForChangeHat->sprite, g.wardrobe().clownSprite);
    g.reward().CloseOpenGift();
    EXPECT_FALSE(g.reward().openGiftObj->activeSelf());

    // Opened again first, so that the restart has an open panel to forget.
    g.reward().OpenAgeReward();
    g.Restart(10);
    g.Frames(2);
    EXPECT_FALSE(g.reward().ageRewardObj->activeSelf()) << "nothing of the panel is saved";
}

TEST(AgeRewardPanel, TheTutorialVariantsDoNothingWithTheTutorialHidden) {
    RewardsGame g;
    g.Begin(4);
    ASSERT_FALSE(g.reward().tutorialObj->activeSelf());
    g.reward().OpenAgeRewardTutorial();
    EXPECT_FALSE(g.reward().ageRewardObj->activeSelf());
    // Opened by hand to give CloseOpenGiftTutorial() something it could close; that it stays open
    // shows the call did nothing.
    g.reward().openGiftObj->SetActive(true);
    g.reward().ClaimTutorial();
    g.reward().CloseOpenGiftTutorial();
    EXPECT_TRUE(g.reward().openGiftObj->activeSelf());
    EXPECT_FALSE(Played(g.Sounds(), "openMenuSound"));
}

}  // namespace

namespace {

struct AlbumGame : RewardsGame {
    PhotoAlbumOfMemories& album() { return Get<PhotoAlbumOfMemories>(); }
    FullScreenPhoto& full() { return Get<FullScreenPhoto>(); }
    // Passes true because the lock of an open slide is switched off and must still be found. The
    // result is used unchecked, so each slide has to carry a locks component.
    bool Locked(GameObject* slide) { return slide->GetComponentInChildren<locks>(true)->gameObject()->activeSelf(); }
};

TEST(MemoriesAlbum, AtStageFourElevenOfTheThirtyFiveSlidesAreOpen) {
    AlbumGame g;
    g.Begin(4);
    g.Get<ChangeMenu>().PhotoIconOpen();
    g.Frames(1);
    // A reference, not a copy, so after the album is rebuilt it shows the new slides.
    auto& slides = g.album().slidersList;
    ASSERT_EQ(slides.size(), 35u);
    for (std::size_t i = 0; i < slides.size(); ++i) {
        // Slides are not one per stage: stage 4 opens 0 to 10, and stage 5 adds 11 to 13.
        EXPECT_EQ(g.Locked(slides[i]), i > 10) << i;
        auto* image = slides[i]->GetComponentInChildren<SelectedPhoto>(true)->gameObject()->GetComponent<Image>();
        EXPECT_EQ(image->color == Color::White(), i <= 10) << i;
        // Headless the pictures have their names and sizes, and no pixels.
        ASSERT_NE(image->sprite, nullptr);
        EXPECT_EQ(image->sprite->texture->width, 256);
        EXPECT_TRUE(image->sprite->texture->pixels.empty());
    }
    EXPECT_EQ(slides[0]->name(), "Age 0");
    EXPECT_EQ(slides[1]->name(), "Age 1");
    EXPECT_EQ(slides[10]->name(), "Age4");

    // Empties the record so that the cancel heard next belongs to this tap.
    g.Sounds();
    g.TapObject(*slides[11]);
    EXPECT_TRUE(Played(g.Sounds(), "cancel"));
    EXPECT_FALSE(g.full().fullScreenObj->activeSelf());

    g.TapObject(*slides[5]);
    ASSERT_TRUE(g.full().fullScreenObj->activeSelf());
    EXPECT_EQ(g.full().textFull->text, "Age3");
    EXPECT_EQ(g.full().ImageFull->sprite, g.album().ageImages[5]);
    g.full().CloseFullScreen();

    // Reopened after growing, the album is rebuilt for the new stage.
    g.Get<ChangeMenu>().PhotoIconClose();
    g.age().age = 5;
    g.Get<ChangeMenu>().PhotoIconOpen();
    g.Frames(1);
    // Still 35, so the rebuild replaced the old slides instead of adding to them.
    ASSERT_EQ(slides.size(), 35u);
    EXPECT_FALSE(g.Locked(slides[13]));
    EXPECT_TRUE(g.Locked(slides[14]));
}

TEST(MemoriesAlbum, BeforeHatchingOnlyTheFirstSlidesAreOpen) {
    for (int stage : {0, 1}) {
        AlbumGame g;
        g.Begin(stage);
        g.album().ListUpdate();
        // Here the last open slide has the stage's own number: one slide is open at stage 0 and
        // two at stage 1.
        for (std::size_t i = 0; i < g.album().slidersList.size(); ++i)
            EXPECT_EQ(g.Locked(g.album().slidersList[i]), static_cast<int>(i) > stage) << stage << " " << i;
    }
}

}  // namespace
