// The recipes behind the sound bank: how each named sound is synthesized.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "content/sound/Synth.h"

namespace wumple::content {

struct SoundRecipe {
    std::string_view name;
    // > 0: a loop of exactly this many seconds (the recipe renders a little past it).
    float loopSeconds;
    float peak;  // normalised to this loudness
    std::function<void(Synth&)> render;
};

// Every recipe: the house's and the creature mode's.
const std::vector<SoundRecipe>& SoundRecipes();
// The creature mode's own: its voice, its room and its parasite.
const std::vector<SoundRecipe>& CreatureSoundRecipes();
// The jumping game's.
const std::vector<SoundRecipe>& CirclePigSoundRecipes();
// The pop-up tapping game's own.
const std::vector<SoundRecipe>& HamsterPigSoundRecipes();
// The fallback for unknown names.
void RenderBlip(Synth& s);

}  // namespace wumple::content
