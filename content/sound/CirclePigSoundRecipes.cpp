// The jumping game's sounds: a donut gobbled from its bubble, the fly swatted, and the fly's
// buzz (a loop, on while it flies).
#include "content/sound/SoundRecipes.h"
#include "content/sound/SoundShapes.h"

namespace wumple::content {

using namespace shapes;

const std::vector<SoundRecipe>& CirclePigSoundRecipes() {
    using W = Wave;
    using F = Filter;
    static const std::vector<SoundRecipe> recipes = {
        // The bubble pops, two quick bites, a pleased rising note.
        {"cpEat", 0, 0.7f, [](Synth& s) {
             Bloop(s, 0, 520, 0.55f, 0.06f);
             NoiseBurst(s, 0, 0.05f, F::HighPass, 3000, 0, 0.3f, {0.001f, 0.04f, 0, 0.03f});
             Crunch(s, 0.09f, 0.45f, 2600);
             Crunch(s, 0.2f, 0.4f, 2300);
             Note yum = Tone(W::Triangle, 0.3f, 0.22f, Hz(72), 0.4f, {0.01f, 0.05f, 0.8f, 0.1f});
             yum.freqEnd = Hz(79);
             s.Play(yum);
         }},
        // A slap and the fly's last buzz falling away.
        {"cpSwat", 0, 0.8f, [](Synth& s) {
             NoiseBurst(s, 0, 0.07f, F::LowPass, 3500, 600, 0.8f, {0.001f, 0.06f, 0.1f, 0.04f});
             Note bzz = Tone(W::Saw, 0.05f, 0.4f, 320, 0.35f, {0.005f, 0.1f, 0.7f, 0.1f});
             bzz.freqEnd = 90;
             bzz.tremoloHz = 40;
             bzz.tremoloDepth = 0.6f;
             bzz.filter = F::BandPass;
             bzz.cutoff = 1200;
             bzz.resonance = 0.5f;
             s.Play(bzz);
         }},
        // Wings: a buzzy tone that wavers, seamless over one second.
        {"cpBuzz", 1.0f, 0.35f, [](Synth& s) {
             Note wings = Tone(W::Saw, 0, 1.1f, 215, 0.5f, {0.01f, 0.05f, 1.0f, 0.01f});
             wings.vibratoHz = 3;
             wings.vibratoSemitones = 0.6f;
             wings.tremoloHz = 30;
             wings.tremoloDepth = 0.4f;
             wings.filter = F::BandPass;
             wings.cutoff = 900;
             wings.resonance = 0.4f;
             s.Play(wings);
         }},
    };
    return recipes;
}

}  // namespace wumple::content
