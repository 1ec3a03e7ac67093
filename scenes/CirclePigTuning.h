// The jumping game's [cp] table: how many bubbles and away points, the pet's run and jump, the
// points, the fly's times and flights, the ball's hop.
#pragma once

#include <toml++/toml.h>

namespace wumple {

namespace tuning {
struct Reader;
}

struct CirclePigTuning {
    static constexpr int kMinBubbles = 9, kMaxBubbles = 12;  // twelve fill the ring
    static constexpr int kMinAwayPoints = 2, kMaxAwayPoints = 8;

    int bubbles = 0, awayPoints = 0;
    float speedMove = 0, jumpSpeed = 0;
    int addScoreEat = 0, minusScoreMuha = 0;
    float timeForMove = 0, startMoveTime = 0, lifeTimeMuha = 0, waitAfterGo = 0;
    float flySpeed = 0, flyOffsetScale = 0;
    float ballSpeed = 0, ballOffsetScale = 0;
};

// False with rd.error = "FILE:LINE: what is wrong".
bool ReadCirclePigTuning(tuning::Reader& rd, const toml::table& root, CirclePigTuning& out);

}  // namespace wumple
