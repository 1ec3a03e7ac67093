/*
 * Checks the coin balance from the saved values through to the text on the counter: start-up,
 * pay-out of finished games, saving, spending and the flying coin. Tests that need saved values
 * write them to prefs first and then call Build, which makes the scene and runs it for one frame.
 * After that they act on the wallet, the coin or the engine and compare the balance, the earned
 * counter, the stored keys and the sounds played.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "missions/MissionCoin.h"
#include "pet/GameSound.h"
#include "pet/UI_Sounds.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "store/Coin3D.h"
#include "store/ScoreCoinsMain.h"

using namespace wumple;
using namespace wumple::platform;
using ::testing::ElementsAre;

namespace {

// These pointers refer to objects that the scene creates, and they stay null until Build has run,
// so a test must call Build before it touches them.
struct WalletTest : wumple::testing::GameFixture {
    ScoreCoinsMain* wallet = nullptr;
    MissionCoin* missionCoin = nullptr;
    Text* counter = nullptr;
    Coin3D* coin = nullptr;
    GameObject* coinObj = nullptr;
    Animator* counterAnim = nullptr;
    UI_Sounds* ui = nullptr;
    GameSound* sound = nullptr;

    void Build() {
        t.Build([&](Scene& s) {
            GameObject* menu = s.CreateObject("Menu");
            counter = s.CreateObject("Coins", menu)->AddComponent<Text>();
            counterAnim = counter->gameObject()->AddComponent<Animator>();
            // AFlyingCoinIsCountedOnce reads this parameter back to see the counter react to a
            // landing.
            counterAnim->AddParameter("Coins_Anim");
            missionCoin = s.CreateObject("Missions")->AddComponent<MissionCoin>();
            wallet = menu->AddComponent<ScoreCoinsMain>();
            wallet->scoreMainMenu = counter;
            wallet->missionCoin = missionCoin;

            ui = s.CreateObject("UiSounds")->AddComponent<UI_Sounds>();
            ui->audioSource = ui->gameObject()->AddComponent<AudioSource>();
            ui->kassa = Clip("kassa");
            ui->cancel = Clip("cancel");
            sound = s.CreateObject("GameSound")->AddComponent<GameSound>();
            sound->AudioSource = sound->gameObject()->AddComponent<AudioSource>();
            // The room clips have names of their own, so the sound log tells which of the two
            // sound components a purchase used.
            sound->kassa = Clip("room kassa");
            sound->cancel = Clip("room cancel");

            GameObject* pillow = s.CreateObject("Pillow");
            // The component sits on the pillow and not on the coin object, which starts hidden and
            // is shown just for the flight.
            coin = pillow->AddComponent<Coin3D>();
            coinObj = s.CreateObject("Coin", pillow);
            coinObj->SetActive(false);
            coin->coinObj = coinObj;
            // A flight lasts one second, and the waits in the coin test are fractions of this.
            coin->coinAnimClip = 1.0f;
            coin->coinMenuAnimator = counterAnim;
            coin->scoreCoinsMain = wallet;
            coin->missionCoin = missionCoin;
            coin->audioSource = pillow->AddComponent<AudioSource>();
            coin->kassa = Clip("kassa");
        });
        // One frame lets the components start, so the balance and the counter text can be checked
        // as soon as Build returns.
        t.Frames(1);
    }
};

// MainScore is absent here, and that makes it a first start: the 40 coins stay unpaid and their
// flag stays 1 for a later start.
TEST_F(WalletTest, FirstStartShowsZeroAndLeavesWinningsWaiting) {
    prefs.SetInt("APG_isFinishGame", 1);
    prefs.SetInt("APG_Score", 40);
    prefs.SetInt("earnedMoney", 7);
    // Drops the writes made by the set-up above, so the log holds just what start-up writes.
    prefs.writes.clear();
    Build();
    EXPECT_EQ(wallet->scoreMainInt, 0);
    EXPECT_EQ(counter->text, "0");
    EXPECT_EQ(prefs.GetInt("APG_isFinishGame"), 1);
    EXPECT_EQ(missionCoin->earnedMoney, 0);  // not loaded either
    EXPECT_TRUE(prefs.writes.empty());
}

TEST_F(WalletTest, FinishedGamesArePaidInOrderAndCountAsEarned) {
    struct Game {
        const char *flag, *score;
        int coins;
    };
    const Game games[] = {{"APG_isFinishGame", "APG_Score", 40},
                          {"HP_isFinishGame", "HP_Score", 25},
                          {"CP_isFinishGame", "CP_Score", 1000}};
    for (const Game& g : games) {
        prefs.SetInt(g.flag, 1);
        prefs.SetInt(g.score, g.coins);
    }
    prefs.SetInt("MainScore", 12);
    prefs.SetInt("earnedMoney", 3);
    prefs.writes.clear();
    Build();

    // The 12 saved coins plus 1065 won give 1077. The earned counter gets the winnings but not the
    // old balance: 3 + 1065 = 1068.
    EXPECT_EQ(wallet->scoreMainInt, 12 + 40 + 25 + 1000);
    EXPECT_EQ(counter->text, "1077");  // plain digits
    EXPECT_EQ(missionCoin->earnedMoney, 3 + 40 + 25 + 1000);
    // The exact list also proves that start-up does not store the new balance; that waits until
    // the app goes away.
    EXPECT_THAT(prefs.writes, ElementsAre("APG_isFinishGame", "HP_isFinishGame", "CP_isFinishGame"));
    for (const Game& g : games) {
        EXPECT_EQ(prefs.GetInt(g.flag), 0) << g.flag;
        // The score stays stored after the pay-out, so the cleared flag alone prevents a second
        // payment.
        EXPECT_EQ(prefs.GetInt(g.score), g.coins) << g.score;
    }
}

// MainScore is present, so this is not a first start, and the balance of 5 shows that neither a
// flag of 2 nor a score without a flag pays.
TEST_F(WalletTest, OnlyAFlagOfOneIsPaid) {
    prefs.SetInt("MainScore", 5);
    prefs.SetInt("HP_isFinishGame", 2);
    prefs.SetInt("HP_Score", 30);
    prefs.SetInt("CP_Score", 30);  // no flag at all
    Build();
    EXPECT_EQ(wallet->scoreMainInt, 5);
    EXPECT_EQ(prefs.GetInt("HP_isFinishGame"), 2);
}

TEST_F(WalletTest, BalanceAndEarnCounterAreSavedWhenTheAppGoesAwayOnly) {
    Build();
    wallet->scoreMainInt = 88;
    missionCoin->earnedMoney = 9;
    // Coming back to the app must not save, so MainScore is still missing after both calls.
    t.engine.Pause(false);
    t.engine.Focus(true);
    EXPECT_FALSE(prefs.HasKey("MainScore"));

    struct Leave {
        const char* name;
        std::function<void()> go;
    };
    const Leave leaves[] = {{"pause", [&] { t.engine.Pause(true); }},
                            {"focus lost", [&] { t.engine.Focus(false); }},
                            {"quit", [&] { t.engine.Quit(); }}};
    for (const Leave& l : leaves) {
        // Emptying the store makes each way of leaving write both values itself, instead of
        // passing on what the previous one left.
        prefs.DeleteAll();
        const int saves = prefs.saves;
        l.go();
        EXPECT_EQ(prefs.GetInt("MainScore"), 88) << l.name;
        EXPECT_EQ(prefs.GetInt("earnedMoney"), 9) << l.name;
        // One flush per event: the two values go out together.
        EXPECT_EQ(prefs.saves, saves + 1) << l.name;
    }
}

TEST_F(WalletTest, SpendingNeedsTheWholePrice) {
    Build();
    struct Case {
        int balance, price;
        bool roomBank;
        bool paid;
        int after;
        const char* sound;
    };
    // The price may equal the balance: 10 against 10 pays and leaves 0, while 9 against 10 is
    // refused and leaves 9 untouched.
    const Case cases[] = {
        {10, 10, false, true, 0, "shot kassa"},
        {9, 10, false, false, 9, "shot cancel"},
        {10, 10, true, true, 0, "shot room kassa"},
        {9, 10, true, false, 9, "shot room cancel"},
    };
    for (const Case& c : cases) {
        wallet->scoreMainInt = c.balance;
        // The type of the second argument selects the overload, and with it the component that
        // plays the sound.
        const bool paid = c.roomBank ? wallet->TrySpend(c.price, sound) : wallet->TrySpend(c.price, ui);
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(wallet->scoreMainInt, c.after);
        // Sounds() hands over what was played since its last call, so each pass sees a single
        // entry.
        EXPECT_THAT(Sounds(), ElementsAre(c.sound));
    }
}

TEST_F(WalletTest, AFlyingCoinIsCountedOnce) {
    prefs.SetInt("MainScore", 3);
    Build();
    // Empties the sound log, so the check after the landing sees the coin's sound alone.
    Sounds();
    coin->CoinUp();
    EXPECT_TRUE(coin->isPick);
    EXPECT_TRUE(coinObj->activeSelf());
    // Half of the one-second flight, so the next CoinUp arrives while isPick is still set.
    Seconds(0.5);
    coin->CoinUp();  // still flying: dropped
    Seconds(0.5);
    EXPECT_FALSE(coinObj->activeSelf());
    EXPECT_FALSE(coin->isPick);
    // Two calls but one landing: 3 + 1 = 4, and the earned counter goes from 0 to 1.
    EXPECT_EQ(wallet->scoreMainInt, 4);
    EXPECT_EQ(missionCoin->earnedMoney, 1);
    EXPECT_TRUE(counterAnim->GetBool("Coins_Anim"));
    EXPECT_THAT(Sounds(), ElementsAre("shot kassa"));
    Seconds(0.5);
    EXPECT_FALSE(counterAnim->GetBool("Coins_Anim"));

    coin->CoinUp();  // landed: a new coin
    Seconds(1.0);
    t.Frames(1);  // the counter shows the balance on the next frame
    EXPECT_EQ(wallet->scoreMainInt, 5);
    EXPECT_EQ(counter->text, "5");
}

}  // namespace
