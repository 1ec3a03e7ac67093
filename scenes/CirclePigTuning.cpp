/*
 * Reads the [cp] table into a CirclePigTuning, checking the key names first and then each value
 * against its range, and stops at the first failure.
 */
#include "scenes/CirclePigTuning.h"

#include "scenes/TuningReader.h"

namespace wumple {

bool ReadCirclePigTuning(tuning::Reader& rd, const toml::table& root, CirclePigTuning& c) {
    const toml::table* t = rd.Section(root, "cp");
    // A root without the table is a failure; no defaults are filled in here.
    if (!t) return false;
    using T = CirclePigTuning;
    // The && chain stops at the first false, so after a failure c may be partly filled and should
    // not be used. A new key needs both a name in this list and a read below. The flag after each
    // bound tells whether the bound itself is excluded: jumpSpeed must be above 0, as the scene
    // divides by it, while startMoveTime may be 0.
    return rd.OnlyKnown(*t, "cp",
                        {"bubbles", "awayPoints", "speedMove", "jumpSpeed", "addScoreEat", "minusScoreMuha",
                         "timeForMove", "startMoveTime", "lifeTimeMuha", "waitAfterGo", "flySpeed", "flyOffsetScale",
                         "ballSpeed", "ballOffsetScale"}) &&
           rd.Int(*t, "cp", "bubbles", T::kMinBubbles, T::kMaxBubbles, c.bubbles) &&
           rd.Int(*t, "cp", "awayPoints", T::kMinAwayPoints, T::kMaxAwayPoints, c.awayPoints) &&
           rd.Float(*t, "cp", "speedMove", 0, true, 50, false, "units per second", c.speedMove) &&
           rd.Float(*t, "cp", "jumpSpeed", 0, true, 100, false, "jumps per second", c.jumpSpeed) &&
           rd.Int(*t, "cp", "addScoreEat", 1, 1000, c.addScoreEat) &&
           rd.Int(*t, "cp", "minusScoreMuha", 0, 100000, c.minusScoreMuha) &&
           rd.Float(*t, "cp", "timeForMove", 0, true, 3600, false, "seconds", c.timeForMove) &&
           rd.Float(*t, "cp", "startMoveTime", 0, false, 3600, false, "seconds", c.startMoveTime) &&
           rd.Float(*t, "cp", "lifeTimeMuha", 0, true, 3600, false, "seconds", c.lifeTimeMuha) &&
           rd.Float(*t, "cp", "waitAfterGo", 0, false, 3600, false, "seconds", c.waitAfterGo) &&
           rd.Float(*t, "cp", "flySpeed", 0, true, 100, false, "units per second", c.flySpeed) &&
           rd.Float(*t, "cp", "flyOffsetScale", 0, false, 10, false, "units", c.flyOffsetScale) &&
           rd.Float(*t, "cp", "ballSpeed", 0, true, 100, false, "hops per second", c.ballSpeed) &&
           rd.Float(*t, "cp", "ballOffsetScale", 0, false, 10, false, "units", c.ballOffsetScale);
}

}  // namespace wumple
