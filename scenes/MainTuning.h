// The main scene's tuning values (data/tuning.toml, built into the game, or --tuning FILE),
// read and checked before anything runs.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <toml++/toml.h>

namespace wumple {

struct MainTuning {
    // [needs]: minutes for hunger to empty per age band, and the hunger the pet must exceed to grow.
    float timeNull_2_4 = 0, timeNull_5_7 = 0, timeNull_8 = 0;
    float HungerNorm = 0;
    // [age]: seconds before the gift box may open, taps on the egg, minutes of stages 2..14.
    float timeFor_0_Stage = 0;
    int eggTaps = 0;
    std::array<float, 13> stageMinutes{};  // age2 .. age14
    // [amounts]: every care amount of ParametrsMain but HungerNorm, by field name.
    std::vector<std::pair<std::string, float>> amounts;
    // [toilet]: seconds away per dropping on the bathroom floor.
    float timeToKaka = 0;
    // [touch]: the tap windows of the two touch components (seconds) and the taps that annoy.
    float needTimetoReadTouch = 0;
    int needTouchesToBad = 0;
    float needTime = 0;
    // [bedroom]: the sleep shortcut's price, and each pillow's coins and cool-down in seconds.
    int priceSpeed = 0;
    int countCoin = 0;
    float waitTime = 0;
    // [hospital]: coins a stay costs, and how long it lasts in seconds.
    int sickPrice = 0;
    float timeInHospital = 0;
    // [missions]: seconds of play the missions' timer counts to.
    float needMissCloudTime = 0;
    // [toys.*]: the coin toys. A series of the duck gives coinCount + 1 coins, then it rests
    // waitTime seconds; the plant snaps coinCount + 1 coins, then lets its fly out; the teddy
    // gives countCoin coins between its own dances.
    int utkaCoinCount = 0;
    float utkaWaitTime = 0;
    int plantCoinCount = 0;
    int teddyCountCoin = 0;
    // [[giftFoods]]: the reaction of each gift food, by its slot's name.
    struct GiftFood {
        std::string food;
        bool otrizhka = false, puk = false, happy = false, be = false, Mmm = false;
    };
    std::vector<GiftFood> giftFoods;
    // [pig8]: the last stage's touch reactions in turn: the animation bool each sets, its touch
    // sound (an index into the pet's list) and how long it lasts in seconds.
    std::vector<std::string> TouchPig8;
    std::vector<int> touchSound;
    std::vector<float> timeTouch;
    // [rewards]: which wardrobe ("stage" or "reward") and which album ("memories" or "polaroid")
    // the scene shows.
    std::string wardrobe = "stage";
    std::string album = "memories";
    // [reminders]: the need points (0..100) at which hunger, the toilet and health call the
    // player back, and the title and body of each reminder (hungry, dirty, grown up, sick).
    std::array<float, 3> reminderThresholds{};
    std::array<std::string, 4> reminderTitles, reminderBodies;
    // [story]: the end story's pages, a line of text each.
    std::vector<std::string> storyPages;
};

namespace tuning {
struct Reader;
}
// The [reminders] and [story] tables, into t; false with the reader's error.
bool ReadRemindersAndStory(const toml::table& root, tuning::Reader& rd, MainTuning& t);

// Checks every value; nullopt with error = "FILE:LINE: what is wrong".
std::optional<MainTuning> ReadMainTuning(const toml::table& table, const std::string& source, std::string& error);

// The shipped data/tuning.toml, as built into the game.
std::string_view ShippedTuningText();
inline constexpr const char* kShippedTuningName = "data/tuning.toml";

// The shipped tuning, parsed (it is checked by the tests, so failing here is a build fault).
MainTuning ShippedTuning();

}  // namespace wumple
