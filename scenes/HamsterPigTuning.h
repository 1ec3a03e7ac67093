// The [hp] table of the tuning: the pop-up tapping game's values, checked.
#pragma once

#include "scenes/MiniGameTuning.h"
#include "scenes/TuningReader.h"

namespace wumple {

bool ReadHamsterPigTuning(tuning::Reader& rd, const toml::table& root, MiniGameTuning::Hp& hp);

}  // namespace wumple
