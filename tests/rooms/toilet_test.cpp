// The toilet and the droppings through the real main scene: how many droppings the time away
// leaves, cleaning them up with real taps for a coin each, their count across restarts, and the
// toilet's limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/MainSceneFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "rooms/Bathroom.h"
#include "rooms/ChangeRoom.h"
#include "rooms/Kaka.h"
#include "store/ScoreCoinsMain.h"

using namespace wumple;
using namespace wumple::testing;

namespace {

constexpr int kBathroomEntry = 1;
constexpr int kLivingEntry = 4;

bool Played(const std::vector<std::string>& sounds, const std::string& clip) {
    return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
}

struct ToiletGame : MainGame {
    // A stage-`stage` pet saved with `toilet`, `stored` droppings on the floor (none saved when
    // negative), and then `away` seconds away. The scene is built; nothing has started yet.
    void StartAway(int stage, float toilet, int stored, int64_t away) {
        SaveStage(stage, 80);
        prefs->SetFloat("_toilet", toilet);
        if (stored >= 0) prefs->SetInt("KolvoKaka", stored);
        clock.Advance(away);
        Start();
    }
    Kaka& kaka() { return Get<Kaka>(); }
    std::vector<GameObject*> Droppings() {
        std::vector<GameObject*> out;
        for (const auto& d : kaka().KakaParent->children()) out.push_back(d.get());
        return out;
    }
    void Go(int entry) {
        Get<ChangeRoom>().ChangeRoomObj(entry);
        Frames(1);
    }
    int coins() { return Get<ScoreCoinsMain>().scoreMainInt; }
    // A finger on the dropping's collider, pressed and released, as on the screen.
    void TapDropping(GameObject* d) {
        auto* box = d->GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        Camera* cam = Camera::Main(scene());
        ASSERT_NE(cam, nullptr);
        const Screen& screen = engine->screen();
        const Vec3 p = cam->WorldToScreenPoint(d->transform().TransformPoint(box->center), screen.width, screen.height);
        ASSERT_GT(p.z, 0);
        ASSERT_TRUE(p.x > 0 && p.x < float(screen.width) && p.y > 0 && p.y < float(screen.height)) << d->Path();
        Tap({p.x, p.y});
    }
};

TEST(Droppings, TheTimeAwayTheStoredCountAndTheStageDecideHowManyLieOnTheFloor) {
    struct Case {
        const char* what;
        int stage;
        float toilet;
        int stored;  // negative: none saved
        int64_t away;
        float timeToKaka;
        int spots;
        float worked;  // kolvoKakaExitTime
        int placed;
    };
    const Case cases[] = {
        {"2.5 rounds to the even 2", 3, 10, -1, 25, 10, 6, 2, 2},
        {"3.5 rounds to the even 4", 3, 10, -1, 35, 10, 6, 4, 4},
        {"stored ones count on", 3, 10, 1, 25, 10, 6, 4, 4},
        {"capped by three spots", 3, 10, -1, 3600, 10, 3, 3, 3},
        {"capped by six spots, then four placed", 3, 10, -1, 3600, 10, 6, 6, 4},
        {"no need to go: the stored ones come back, no new ones", 3, 50, 3, 3600, 10, 6, 3, 3},
        {"the toilet caught up on the time away before counting", 3, 25, -1, 3600, 1800, 6, 2, 2},
        {"a clock set back leaves none", 3, 10, -1, -600, 10, 6, 0, 0},
        {"stage 8: none, not even stored ones", 8, 10, 3, 3600, 10, 6, 0, 0},
        {"stage 8 with no need to go: the stored ones stay away too", 8, 50, 3, 0, 10, 6, 3, 0},
        {"the egg: none", 1, 10, 2, 3600, 10, 6, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ToiletGame g;
        g.config.main->timeToKaka = c.timeToKaka;
        g.StartAway(c.stage, c.toilet, c.stored, c.away);
        g.kaka().KakaPointsTransforms.resize(static_cast<std::size_t>(c.spots));
        g.Frames(1);
        EXPECT_FLOAT_EQ(g.kaka().kolvoKakaExitTime, c.worked);
        const std::vector<GameObject*> drops = g.Droppings();
        ASSERT_EQ(static_cast<int>(drops.size()), c.placed);
        // On the first spots, in spot order, turned as the spot is.
        for (std::size_t i = 0; i < drops.size(); ++i) {
            const Transform& spot = g.kaka().KakaPointsTransforms[i]->transform();
            EXPECT_NEAR(Distance(drops[i]->transform().position(), spot.position()), 0, 1e-4f) << i;
            EXPECT_NEAR(Dot(drops[i]->transform().forward(), spot.forward()), 1, 1e-4f) << i;
        }
    }
}

TEST(Droppings, EachTapCleansOneUpForExactlyOneCoinAndTheRestSurviveARestart) {
    ToiletGame g;
    g.config.main->timeToKaka = 10;
    // The hour away must not grow the pet: the new stage's reward panel would take the taps.
    g.config.main->stageMinutes[1] = 600;
    g.StartAway(3, 10, -1, 3600);
    g.Frames(1);
    ASSERT_EQ(g.Droppings().size(), 4u);
    // Only the bathroom shows them.
    for (GameObject* d : g.Droppings()) EXPECT_FALSE(d->activeInHierarchy());
    g.Go(kBathroomEntry);
    for (GameObject* d : g.Droppings()) EXPECT_TRUE(d->activeInHierarchy());

    // From the last spot back, so every spot in use is tapped once.
    const int before = g.coins();
    g.Sounds();
    g.TapDropping(g.Droppings().back());
    EXPECT_TRUE(Played(g.Sounds(), "KakaAudio"));
    EXPECT_EQ(g.Droppings().size(), 3u);
    EXPECT_EQ(g.coins(), before) << "counted when the coin has flown";
    {
        // The coin rises where the dropping lay while it flies.
        GameObject* coins = g.scene().Find("House/KakaCoins");
        ASSERT_TRUE(coins && coins->childCount() > 0);
        GameObject* coin = coins->child(coins->childCount() - 1)->Find("Coin");
        ASSERT_NE(coin, nullptr);
        const float start = coin->transform().position().y;
        g.Seconds(0.4);
        EXPECT_TRUE(coin->activeInHierarchy());
        EXPECT_GT(coin->transform().position().y, start + 0.2f);
    }
    g.Seconds(1.1);
    EXPECT_EQ(g.coins(), before + 1);
    EXPECT_TRUE(Played(g.Sounds(), "kassa"));

    // Leaving the bathroom while the coin flies does not lose it.
    g.TapDropping(g.Droppings().back());
    g.Go(kLivingEntry);
    g.Seconds(1.5);
    EXPECT_EQ(g.coins(), before + 2);
    g.Frames(1);
    for (GameObject* d : g.Droppings()) EXPECT_FALSE(d->activeInHierarchy());

    // Quitting saves the two left; they lie on the first spots again.
    g.Restart(0);
    EXPECT_EQ(g.prefs->GetInt("KolvoKaka"), 2);
    g.Frames(1);
    ASSERT_EQ(g.Droppings().size(), 2u);
    EXPECT_EQ(g.coins(), before + 2);
    g.Go(kBathroomEntry);
    for (int k = 0; k < 2; ++k) g.TapDropping(g.Droppings().back());
    g.Seconds(1.5);
    EXPECT_EQ(g.coins(), before + 4);
    EXPECT_TRUE(g.Droppings().empty());

    // A pause saves too: the floor is clean.
    g.engine->Pause(true);
    EXPECT_EQ(g.prefs->GetInt("KolvoKaka"), 0);
    g.engine->Pause(false);
    g.Restart(0);
    g.Frames(1);
    EXPECT_TRUE(g.Droppings().empty());
}

TEST(Toilet, RaisesTheNeedOnlyBetweenFortyAndNinetyEightAndNotBeforeHatching) {
    struct Case {
        int stage;
        float toilet;
        const char* sound;  // empty: nothing at all
    };
    for (const Case& c : {Case{3, 97.9f, "ToiletAudio"}, Case{3, 40.01f, "ToiletAudio"}, Case{3, 40, "pigNo"},
                          Case{3, 98, "pigNo"}, Case{0, 60, ""}, Case{1, 60, ""}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " toilet " + std::to_string(c.toilet));
        ToiletGame g;
        g.SaveStage(c.stage, 50);
        g.Start();
        g.Frames(1);
        g.Freeze();
        g.Frames(1);
        Wumple& pet = g.pet();
        pet.toilet = c.toilet;
        const float hunger = pet.hunger, happiness = pet.happiness;
        g.Sounds();
        g.Get<Bathroom>().Toilet();
        const std::vector<std::string> sounds = g.Sounds();
        const bool accepted = std::string(c.sound) == "ToiletAudio";
        if (*c.sound) {
            EXPECT_TRUE(Played(sounds, c.sound));
        } else {
            EXPECT_TRUE(sounds.empty());
        }
        EXPECT_FLOAT_EQ(pet.toilet, accepted ? c.toilet + 30 : c.toilet) << "not held at 100 until the next frame";
        EXPECT_FLOAT_EQ(pet.happiness, accepted ? happiness + 15 : happiness);
        EXPECT_FLOAT_EQ(pet.hunger, accepted ? hunger - 15 : hunger);
        EXPECT_EQ(g.Get<Bathroom>().timerToilet == 0, accepted);
    }
}

}  // namespace
