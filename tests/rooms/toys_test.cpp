// The room toys through the real main scene: the TV's clips and its happiness at any frame rate,
// the coin toys' series and rests (every counted coin paid), the train and UFO runs, the
// aquarium and its food, the radio, the painting, and the cupboard toys against their doors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pet/GameSound.h"
#include "pet/MainEmocions.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/VideoPlayer.h"
#include "rooms/Carousel.h"
#include "rooms/DoorsTransform.h"
#include "rooms/Fish.h"
#include "rooms/FishFeed.h"
#include "rooms/HouseFixture.h"
#include "rooms/LivingRoom.h"
#include "rooms/MechanicalToy.h"
#include "rooms/MuhaFly.h"
#include "rooms/Paint.h"
#include "rooms/Parovoz.h"
#include "rooms/PlantMuha.h"
#include "rooms/Radio.h"
#include "rooms/TV.h"
#include "rooms/UFO.h"
#include "rooms/Utka.h"
#include "store/CoinPool.h"
#include "store/ScoreCoinsMain.h"

using namespace wumple;
using namespace wumple::testing;

namespace {

// Plays the room toys in the real scene by taps, pointer drags and a few direct calls, then reads
// their state, the sounds made, the pet's happiness and the coin count. The fixture saves the
// store's purchases before the scene starts, and each test then walks into the room that holds its
// toy. Sounds() hands over what was played since it was last called, so tests call it once just to
// empty the list before the part they count. Time is moved by whole frames or by seconds, which
// lets clips, flying coins and rests run out before they are checked.
struct Toys : House {
    // Every store toy bought and shown: the living room's four and the kitchen's plant.
    void StartWithToys(int stage = 5) {
        // Bought and selected are separate flags, and both are set for each toy. They go into the
        // prefs before StartAt, so the scene comes up with the toys already owned.
        for (int k = 0; k < 4; ++k) {
            prefs->SetInt("otherObjects_livroom_buyed" + std::to_string(k), 1);
            prefs->SetInt("otherObjects_livroom_isSelect" + std::to_string(k), 1);
        }
        prefs->SetInt("otherObjects_kitchen_buyed0", 1);
        prefs->SetInt("otherObjects_kitchen_isSelect0", 1);
        StartAt(stage);
        Frames(1);
    }
    int Coins() { return Get<ScoreCoinsMain>().scoreMainInt; }
    int Count(const std::vector<std::string>& sounds, const std::string& clip) {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip));
    }
};

// Index 0 doubles as the off state. With three clips the taps give 1, 2, then 0 with the screen
// off, then 1 again, and the last step leaves the TV on for the happiness measurement below.
TEST(Toys, TheTvStepsThroughItsClipsAndPleasesThePetAsFastAtAnyFrameRate) {
    Toys g;
    g.StartWithToys();
    g.Go(kLiving);
    auto& tv = g.Get<TV>();
    ASSERT_GE(tv.VideoClips.size(), 3u);
    // Three clips make the wrap come on the third tap. The assertion above it ensures that resize
    // only cuts the list and never pads it with empty clips.
    tv.VideoClips.resize(3);
    GameObject& set = *tv.gameObject();
    struct Step {
        int clip;
        bool on;
    };
    for (const Step& want : {Step{1, true}, Step{2, true}, Step{0, false}, Step{1, true}}) {
        g.Tap(set);
        EXPECT_EQ(tv.i, want.clip);
        EXPECT_EQ(tv.isOn, want.on);
        EXPECT_EQ(tv.videoPlayer->enabled(), want.on);
        EXPECT_EQ(tv.screen->sharedMaterial, want.on ? tv.ScreenOnMaterial : tv.ScreenOffMaterial);
        if (want.on) {
            EXPECT_EQ(tv.videoPlayer->clip, tv.VideoClips[static_cast<std::size_t>(want.clip)]);
            EXPECT_TRUE(g.Get<GameSound>().TvAudioSource->isPlaying());
        }
    }
    // 6 a second while on, at 60 and at 144 frames a second; the needs' own drain is taken out
    // by a second run with the TV off.
    for (double fps : {60.0, 144.0}) {
        SCOPED_TRACE(fps);
        // A frame lasts 1/fps and gain() runs fps frames, so each measurement covers one second at
        // either rate.
        g.dt = 1.0 / fps;
        auto gain = [&] {
            g.pet().happiness = 50;
            g.Frames(static_cast<int>(fps));
            return g.pet().happiness - 50;
        };
        const float on = gain();
        tv.ScreenOff();
        const float off = gain();
        // Both runs start at 50 and lose the same drain, so the subtraction leaves only what the
        // TV gave: 6 for the one second.
        EXPECT_NEAR(on - off, 6.0f, 0.01f);
        // Switches the TV back on for the next frame rate. Left off, the 144 run would compare off
        // with off and find a difference near 0.
        tv.i = 0;
        tv.ScreenOn();
    }
}

TEST(Toys, TheDuckPaysEachCoinOfASeriesThenRefusesUntilRested) {
    Toys g;
    g.StartAt(5);
    g.Go(kBathroom);
    auto& duck = g.Get<Utka>();
    // A coinCount of 2 makes a series of three: the taps take i to 1, 2 and 3, and the third both
    // pays its coin and starts the rest of waitTime seconds.
    duck.coinCount = 2;
    duck.waitTime = 5;
    const int before = g.Coins();
    g.Sounds();
    // Three quick taps, a frame apart: the coin of the first is still flying at the third.
    for (int k = 0; k < 3; ++k) g.Tap(*duck.gameObject());
    EXPECT_EQ(duck.i, 3);
    EXPECT_TRUE(duck.isTimer);
    // Pops are counted as the coins leave the duck, while the score rises only when they arrive,
    // so the score is checked after the wait further down.
    EXPECT_EQ(duck.coin3D->pops, 3);
    g.Seconds(0.4);
    auto sounds = g.Sounds();
    EXPECT_EQ(g.Count(sounds, "UtkaSqueak"), 3);
    EXPECT_EQ(g.Count(sounds, "cancel"), 1) << "the last coin's tap is refused";
    // Together with the 0.4 above, about 1.9 of the 5 seconds of rest have gone by, so the next
    // tap still finds the duck resting.
    g.Seconds(1.5);
    EXPECT_EQ(g.Coins(), before + 3) << "every coin of the series arrived";
    // Resting: taps squeak and are refused, and pay nothing.
    g.Tap(*duck.gameObject());
    g.Seconds(0.4);
    sounds = g.Sounds();
    EXPECT_EQ(g.Count(sounds, "cancel"), 1);
    EXPECT_EQ(duck.coin3D->pops, 3);
    // Longer than waitTime on its own, so the rest is over here even if it were counted from the
    // refused tap.
    g.Seconds(5);
    EXPECT_FALSE(duck.isTimer);
    EXPECT_EQ(duck.i, 0);
    g.Tap(*duck.gameObject());
    g.Seconds(1.5);
    EXPECT_EQ(g.Coins(), before + 4) << "a new series";
}

TEST(Toys, ThePlantSnapsItsCoinsThenLetsItsFlyOutAndEatsIt) {
    Toys g;
    g.StartWithToys();
    g.Go(kKitchen);
    auto& plant = g.Get<PlantMuha>();
    // With 0 the series is a single coin: the first tap snaps and takes i to 1, and the next
    // accepted tap releases the fly and puts i back to 0.
    plant.coinCount = 0;
    GameObject& fly = *plant.muhaFlyObj;
    EXPECT_FALSE(fly.activeSelf()) << "hidden until released";
    const int before = g.Coins();
    g.Sounds();
    g.Tap(*plant.gameObject());
    EXPECT_TRUE(plant.isCoin);
    EXPECT_EQ(plant.animator->currentState(), "Muha_coin");
    g.Tap(*plant.gameObject());
    EXPECT_EQ(plant.i, 1) << "taps within the snap are ignored";
    // Long enough for the snap to end. Its animation pops the coin, so pops is checked after the
    // wait and not right after the tap.
    g.Seconds(0.6);
    EXPECT_FALSE(plant.isCoin);
    EXPECT_EQ(plant.coin3D->pops, 1) << "the snap's animation popped the coin";
    g.Tap(*plant.gameObject());
    EXPECT_TRUE(fly.activeSelf());
    EXPECT_TRUE(plant.isFly);
    EXPECT_EQ(plant.i, 0);
    // Fetched while the fly is out and kept, so that the same source can be checked for silence
    // once the fly has been hidden again.
    auto* buzz = fly.GetComponent<MuhaFly>()->audioSource;
    EXPECT_TRUE(buzz->isPlaying());
    g.Tap(*plant.gameObject());
    EXPECT_EQ(plant.i, 0) << "the fly is out: taps do nothing";
    g.Seconds(4);
    EXPECT_FALSE(buzz->isPlaying());
    EXPECT_FALSE(fly.activeSelf());
    EXPECT_FALSE(plant.isFly);
    // The sound list has not been emptied since before the first tap, so it holds the coin's snap
    // as well as the gulp.
    EXPECT_GE(g.Count(g.Sounds(), "PlantSnap"), 2) << "a snap for the coin, a gulp for the fly";
    EXPECT_EQ(g.Coins(), before + 1);
}

TEST(Toys, TheTrainAndTheUfoRunOnceATapAndPayHappinessPerRun) {
    Toys g;
    g.StartWithToys();
    g.Go(kLiving);
    auto& train = g.Get<Parovoz>();
    auto& ufo = g.Get<UFO>();
    auto& emotions = g.Get<MainEmocions>();
    g.pet().happiness = 50;
    const Vec3 rest = train.gameObject()->transform().localPosition;
    g.Tap(*train.gameObject());
    EXPECT_TRUE(train.isGo);
    // A run pays its 5 when it starts, 50 to 55. The tolerance leaves room for the needs draining
    // in the meantime.
    EXPECT_NEAR(g.pet().happiness, 55, 0.2f);
    EXPECT_TRUE(train.audioSource->isPlaying());
    g.Seconds(1);
    EXPECT_GT(Distance(train.gameObject()->transform().localPosition, rest), 0.2f) << "on its way round the rug";
    // A reaction brings this timer back near 0, so a value under 1 after the tap proves that the
    // pet reacted although no happiness was paid.
    emotions.timerTapWumple = 100;  // past the happy reaction's cooldown
    g.Tap(*train.gameObject());
    EXPECT_NEAR(g.pet().happiness, 55, 0.3f) << "a tap on a running train pays nothing more";
    EXPECT_LT(emotions.timerTapWumple, 1) << "but the pet still enjoys it";
    // A second of the run has already passed, so waiting for the whole length of the clip surely
    // takes the train past its end.
    g.Seconds(train.ClipParovozGo);
    EXPECT_FALSE(train.isGo);
    EXPECT_FALSE(train.audioSource->isPlaying());
    EXPECT_LT(Distance(train.gameObject()->transform().localPosition, rest), 0.05f) << "back on its siding";

    g.pet().happiness = 50;
    g.Tap(*ufo.gameObject());
    EXPECT_TRUE(ufo.isGo);
    EXPECT_NEAR(g.pet().happiness, 55, 0.2f);
    g.Seconds(1);
    EXPECT_GT(ufo.gameObject()->transform().localPosition.y, 0.5f) << "up in the air";
    g.Tap(*ufo.gameObject());
    EXPECT_NEAR(g.pet().happiness, 55, 0.3f);
    g.Seconds(ufo.animationClip);
    EXPECT_FALSE(ufo.isGo);
}

TEST(Toys, TheFishLeapsForATapAndCirclesForTheFoodHeldOverItsTank) {
    Toys g;
    g.StartWithToys();
    g.Go(kLiving);
    auto& fish = g.Get<Fish>();
    g.pet().happiness = 50;
    g.Sounds();
    // Called twice with no frame in between: the second call meets a fish already jumping and must
    // add neither a leap nor a sound.
    g.Get<LivingRoom>().AquariumVoid();
    g.Get<LivingRoom>().AquariumVoid();
    EXPECT_TRUE(fish.animator->GetBool("FishJump"));
    EXPECT_EQ(g.Count(g.Sounds(), "JumpFishAudio"), 1) << "one leap at a time";
    g.Seconds(fish.FishJumpClip + 0.1);
    EXPECT_FALSE(fish.animator->GetBool("FishJump"));
    EXPECT_NEAR(g.pet().happiness, 53, 0.2f) << "paid when the leap ends";

    auto& feed = g.Get<FishFeed>();
    GameObject& can = *feed.gameObject();
    const Vec3 home = can.transform().position();
    Camera* cam = Camera::Main(g.scene());
    const Screen& screen = g.engine->screen();
    // Turns a world point into the pointer position over it, dropping the depth. Both ends of the
    // drag are worked out before the can is moved.
    auto onScreen = [&](Vec3 w) {
        const Vec3 p = cam->WorldToScreenPoint(w, screen.width, screen.height);
        return Vec2{p.x, p.y};
    };
    const Vec2 from = onScreen(home + Vec3{0, 0.1f, 0});
    const Vec2 over = onScreen(fish.gameObject()->parent()->Find("FeedZone")->transform().position());
    g.engine->input().QueuePointer(PointerAction::Down, from);
    g.Frames(1);
    // Ten equal moves, one a frame, carry the can along the line as a finger would; at k = 10 the
    // pointer is exactly on the feeding zone.
    for (int k = 1; k <= 10; ++k) {
        g.engine->input().QueuePointer(PointerAction::Move, from + (over - from) * (float(k) / 10));
        g.Frames(1);
    }
    g.Frames(2);
    EXPECT_TRUE(fish.animator->GetBool("CircleFish"));
    EXPECT_TRUE(feed.FeedFishAnim->isPlaying()) << "the can tips";
    EXPECT_THAT(g.Sounds(), ::testing::Contains("CircleFishAudio"));
    g.engine->input().QueuePointer(PointerAction::Up, over);
    g.Frames(2);
    EXPECT_EQ(can.transform().position(), home) << "let go, it is back in its place";
    EXPECT_FALSE(feed.FeedFishAnim->isPlaying());
    // Letting go returns the can at once, but the fish is given the full length of its circling
    // clip before it must have stopped.
    g.Seconds(feed.CircleFishClip);
    EXPECT_FALSE(fish.animator->GetBool("CircleFish"));
}

TEST(Toys, TheKitchenRadioPlaysItsTunesThenFallsSilent) {
    Toys g;
    g.StartAt(5);
    g.Go(kKitchen);
    auto& radio = *g.room(kKitchen)->GetComponentInChildren<Radio>();
    // The loop below names the tunes in order, so the scene has to hold exactly these two.
    ASSERT_EQ(radio.AudioClips.size(), 2u);
    for (const char* tune : {"RadioTune1", "RadioTune2", ""}) {
        SCOPED_TRACE(tune);
        g.Sounds();
        g.Tap(*radio.gameObject());
        EXPECT_EQ(radio.audioSource->isPlaying(), *tune != 0);
        EXPECT_EQ(radio.ParticleNotes->activeSelf(), *tune != 0);
        if (*tune) {
            EXPECT_THAT(g.Sounds(), ::testing::Contains(tune));
        }
    }
    EXPECT_EQ(radio.i, 0);
}

TEST(Toys, ThePaintingHangsEachPictureInTurnStartingWithTheFirst) {
    Toys g;
    g.StartAt(5);
    g.Go(kLiving);
    auto& paint = g.Get<Paint>();
    ASSERT_GE(paint.Textures.size(), 2u);
    // One tap more than there are pictures, to see the wrap: with two pictures the taps show 0, 1
    // and 0 again.
    for (std::size_t k = 0; k <= paint.Textures.size(); ++k) {
        g.Tap(*paint.gameObject());
        EXPECT_EQ(paint.PaintMaterial->mainTexture, paint.Textures[k % paint.Textures.size()]);
    }
}

TEST(Toys, TheCupboardToysPlayOnlyWhileTheirDoorIsOpen) {
    Toys g;
    g.StartAt(5);
    g.Go(kLiving);
    auto& carousel = g.Get<Carousel>();
    auto& toy = g.Get<MechanicalToy>();
    auto& sound = g.Get<GameSound>();
    // Called directly instead of tapped, so that it is the toy's own check of its door that
    // refuses, whatever a tap would have hit.
    toy.MechanicalToyActive();
    g.Frames(1);
    EXPECT_FALSE(toy.clipPlayer->isPlaying()) << "behind a closed door";
    EXPECT_FALSE(carousel.isPlay);

    for (DoorsTransform* door : {carousel.doorsTransform, toy.doorsTransform}) {
        GameObject* leaf = door->Doors[0].Door->child(0);
        g.Tap(*leaf);
        EXPECT_TRUE(door->IsOpen);
    }
    g.Frames(30);
    // The carousel starts by itself once its door is open, whereas the mechanical toy still waits
    // for the tap below.
    EXPECT_TRUE(carousel.isPlay);
    EXPECT_TRUE(sound.CarouselSourse->isPlaying());
    g.Tap(*toy.gameObject());
    EXPECT_TRUE(toy.clipPlayer->isPlaying());
    EXPECT_TRUE(sound.MechanicalToySource->isPlaying());

    // Each stops the moment its door starts to close.
    carousel.doorsTransform->AngleChangePhase();
    toy.doorsTransform->AngleChangePhase();
    g.Frames(1);
    EXPECT_FALSE(carousel.isPlay);
    EXPECT_FALSE(sound.CarouselSourse->isPlaying());
    EXPECT_FALSE(toy.clipPlayer->isPlaying());
    EXPECT_FALSE(sound.MechanicalToySource->isPlaying());
}

}  // namespace
