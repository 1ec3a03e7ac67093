// The reward offers in each flavour through the real main scene with the reward wardrobe and the
// polaroid album: the new stage's offer accepted and refused, the grant of a pending polaroid and
// of a wardrobe hat, and the network flavours, which grant only an ad watched to the end.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rewards/GiftHatImage.h"
#include "rewards/HatDropdown.h"
#include "rewards/HatWardrobe.h"
#include "rewards/PolaroidAlbum.h"
#include "scenes/RewardsFixture.h"
#include "services/AdOffer.h"
#include "services/AdReward.h"

using namespace wumple;
using namespace wumple::platform;
using namespace wumple::testing;

namespace {

// An ad network that answers at once, watched to the end or not.
struct FakeNetwork : RewardedAdNetwork {
    // Watched to the end unless a test says otherwise; cleared, the ad still calls back, but with
    // false.
    bool watched = true;
    int shows = 0;
    // The callback runs inside the call, so whatever the answer triggers has happened by the time
    // ShowRewarded returns and a test can check it without running a frame.
    void ShowRewarded(const std::string&, std::function<void(bool)> done) override {
        ++shows;
        done(watched);
    }
};

// A game set up for one ad flavour. The flavour, the reward wardrobe, the polaroid album and the
// network are put in place in the constructor, before a test calls Start and the scene comes up.
struct OfferGame : HatsGame {
    FakeNetwork network;
    explicit OfferGame(AdFlavour flavour) {
        config.main->wardrobe = "reward";
        config.main->album = "polaroid";
        config.ads = flavour;
        ads = &network;
    }
    template <class T>
    T& Base() {
        // EXPECT_NE only records a failure and the next line still dereferences the pointer, so
        // ask only for components the scene is known to hold.
        T* c = scene().FindComponent<T>();
        EXPECT_NE(c, nullptr);
        return *c;
    }
    AdOffer& offer() { return Base<AdOffer>(); }
    AdReward& handler() { return Base<AdReward>(); }
    HatDropdown& list() { return Base<HatDropdown>(); }
    // A pet that has just grown from stage 2 into 3.
    void GrowInto3() {
        // The save has to be written before Start, which brings the pet up from it. The high needs
        // value matters too: a hungry pet does not grow.
        SaveStage(2, 90);
        Start();
        Frames(2);
        // Far beyond any stage's length, so growth depends only on the pet's needs and on the time
        // that runs next.
        age().ageFloat = 1e6f;
        Seconds(2.5);
        // A fatal assertion leaves only this helper; the calling test goes on and would then fail
        // at its own checks.
        ASSERT_EQ(age().age, 3);
    }
};

const char* Name(AdFlavour f) { return f == AdFlavour::Plain ? "plain" : f == AdFlavour::Alt ? "Alt" : "NOads"; }

TEST(Offers, ANewStageOffersItsGiftAndAcceptingGrantsItAtOnceOnlyWithoutAds) {
    for (AdFlavour f : {AdFlavour::Plain, AdFlavour::Alt, AdFlavour::NOads}) {
        OfferGame g(f);
        g.GrowInto3();
        AdOffer& o = g.offer();
        ASSERT_TRUE(o.ageAds->activeSelf()) << Name(f) << ": the offer opens in place of the reward panel";
        o.YESads();
        g.Frames(1);
        // Without ads the gift opens within the one frame after YESads. The other two flavours
        // only note the request in giftFromAge and readyToShowAds.
        if (f == AdFlavour::NOads) {
            EXPECT_TRUE(o.openGift->activeSelf());
            EXPECT_FALSE(o.ageAds->activeSelf());
            Image* picture = g.Base<GiftHatImage>().curImage;
            EXPECT_EQ(picture->sprite, g.list().clownHatImage) << "stage 3 gives the clown hat";
            EXPECT_TRUE(g.handler().AgeAdsShowdedTrue);
            EXPECT_FALSE(o.readyToShowAds);
            // Closing is the second half of the grant: afterwards slot 2 is unlocked and the
            // result flag is down, which is why that flag is checked both before and after.
            o.CloseOpenGift();
            EXPECT_FALSE(o.openGift->activeSelf());
            EXPECT_FALSE(g.list().lockedItems[2]) << "slot 2 is the pet's";
            EXPECT_FALSE(g.handler().AgeAdsShowdedTrue);
        } else {
            EXPECT_TRUE(o.giftFromAge && o.readyToShowAds) << Name(f) << ": only the flags";
            EXPECT_FALSE(o.openGift->activeSelf()) << Name(f);
            EXPECT_EQ(g.network.shows, 0) << Name(f) << ": accepting asks no network";
        }
    }
}

TEST(Offers, RefusingHidesTheOfferAndOffersTheHatAgainExceptInAlt) {
    for (AdFlavour f : {AdFlavour::Plain, AdFlavour::Alt, AdFlavour::NOads}) {
        OfferGame g(f);
        g.GrowInto3();
        AdOffer& o = g.offer();
        HatDropdown& list = g.list();
        // Taken before the refusal, because Alt is judged by nothing having changed, whatever the
        // slot held.
        const SpritePtr before = list.dropDown->optionImages[2];
        const bool lockedBefore = list.lockedItems[2];
        // Set by hand, since no offer was accepted here and the flag would otherwise be false
        // already; only this way does the later check show that NOAds clears it.
        o.giftFromAge = true;
        o.NOAds();
        EXPECT_FALSE(o.ageAds->activeSelf()) << Name(f);
        EXPECT_FALSE(o.giftFromAge) << Name(f);
        EXPECT_FALSE(o.openGift->activeSelf()) << Name(f);
        const SpritePtr after = list.dropDown->optionImages[2];
        switch (f) {
            case AdFlavour::Plain:  // NoGetRewardNewStage: the clown hat is offered for an ad
                EXPECT_EQ(after, list.AdsImage);
                EXPECT_FALSE(list.lockedItems[2]);
                break;
            case AdFlavour::Alt:  // no drop-down call
                EXPECT_EQ(after, before);
                EXPECT_EQ(list.lockedItems[2], lockedBefore);
                break;
            default:  // the no-ads list follows the stage: the hat is the pet's
                EXPECT_FALSE(list.lockedItems[2]);
                break;
        }
    }
}

TEST(Offers, APendingPolaroidIsRevealedByTheGrantAndAnEmptyShowOnlyDisablesTheButton) {
    OfferGame g(AdFlavour::Plain);
    g.SaveStage(5, 90);
    g.Start();
    g.Frames(2);
    AdReward& h = g.handler();
    PolaroidAlbum& album = g.Base<PolaroidAlbum>();
    // Entry 3 is read below, so a shorter list has to end the test here.
    ASSERT_GT(album.IsShowAds.size(), 3u);

    g.network.watched = false;
    // The pending polaroid is named by its index, so 3 here means IsShowAds[3] is the entry the
    // grant reveals.
    album.numberObjParentCount = 3;
    album.isPlayedAdsPhoto = true;
    h.ShowAd();
    EXPECT_FALSE(album.IsShowAds[3]) << "a skipped ad grants nothing";
    EXPECT_TRUE(album.isPlayedAdsPhoto);

    // The skipped ad left the request pending, so the same request is granted now without being
    // set up again.
    g.network.watched = true;
    h.ShowAd();
    EXPECT_TRUE(album.IsShowAds[3]);
    EXPECT_FALSE(album.isPlayedAdsPhoto);
    EXPECT_FALSE(h.showAdButton->interactable);

    // Nothing pending: the button goes, nothing else moves.
    OfferGame none(AdFlavour::NOads);
    none.SaveStage(5, 90);
    none.Start();
    none.Frames(2);
    AdReward& n = none.handler();
    // Must be on beforehand, or finding it off after ShowAd would prove nothing.
    ASSERT_TRUE(n.showAdButton->interactable);
    n.ShowAd();
    EXPECT_FALSE(n.showAdButton->interactable);
    EXPECT_FALSE(none.offer().openGift->activeSelf());
    EXPECT_FALSE(n.giftFromGardrobe || n.AgeAdsShowdedTrue);
}

TEST(Offers, AWardrobeHatAskedForIsGrantedShownAndUnlockedOnClose) {
    OfferGame g(AdFlavour::Plain);
    g.SaveStage(5, 90);
    g.prefs->SetInt("SnailHat", 0);  // the snail hat offered for an ad
    g.prefs->SetInt("SnailHatAds", 0);
    g.Start();
    g.Frames(2);
    AdReward& h = g.handler();
    // Picking the locked hat asks for the ad itself, with no separate ShowAd. The hat is slot 4 in
    // the drop-down lists but flag 3 in won, so the two indices are one apart.
    g.Base<HatWardrobe>().Pick(4);
    EXPECT_EQ(g.network.shows, 1);
    EXPECT_TRUE(g.offer().openGift->activeSelf());
    EXPECT_TRUE(h.won[3]);
    EXPECT_TRUE(h.giftFromGardrobe);
    EXPECT_EQ(g.Base<GiftHatImage>().curImage->sprite, g.list().snailHatImage);
    EXPECT_TRUE(g.offer().readyToShowAds) << "only the plain and clown hats clear the request";
    // As with the stage gift, the slot is checked once the gift is closed, and by then the result
    // flags must be down again.
    g.offer().CloseOpenGift();
    EXPECT_FALSE(g.offer().openGift->activeSelf());
    EXPECT_FALSE(g.list().lockedItems[4]);
    EXPECT_TRUE(g.list().ShowedAds[4]);
    for (bool won : h.won) EXPECT_FALSE(won) << "no result flag stays set";
}

}  // namespace
