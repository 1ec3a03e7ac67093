// The pop-up tapping game's own sounds: a duck's quack, a clock caught in the air and the
// scarecrow's rustle. Bank names carry the game's prefix (hp).
#include "content/sound/SoundRecipes.h"
#include "content/sound/SoundShapes.h"

namespace wumple::content {

namespace {

using namespace shapes;
using W = Wave;
using F = Filter;

// One nasal "quack": a buzzy tone through a narrow formant, dropping in pitch.
void Quack(Synth& s, float t, float pitch, float vol) {
    Note n = Tone(W::Saw, t, 0.16f, pitch, vol, {0.005f, 0.04f, 0.7f, 0.05f});
    n.freqEnd = pitch * 0.7f;
    n.filter = F::BandPass;
    n.cutoff = 1500;
    n.cutoffEnd = 900;
    n.resonance = 0.8f;
    n.noise = 0.1f;
    s.Play(n);
}

}  // namespace

const std::vector<SoundRecipe>& HamsterPigSoundRecipes() {
    static const std::vector<SoundRecipe> recipes = {
        {"hpQuack", 0, 0.7f, [](Synth& s) {
             Quack(s, 0, 420, 0.6f);
             Quack(s, 0.2f, 380, 0.5f);
             NoiseBurst(s, 0.05f, 0.3f, F::HighPass, 3000, 5000, 0.12f, {0.01f, 0.1f, 0.3f, 0.1f});  // flapping
         }},
        {"hpClockPick", 0, 0.7f, [](Synth& s) {
             Click(s, 0, 0.5f, 2600);
             Click(s, 0.08f, 0.45f, 2000);
             Arp(s, 0.14f, {84, 88, 91}, 0.06f, Bell(0.4f, 0.35f));
             Sparkles(s, 0.2f, 0.4f, 6, 3000, 6000, 0.12f, 7);
         }},
        {"hpStraw", 0, 0.6f, [](Synth& s) {
             NoiseBurst(s, 0, 0.45f, F::BandPass, 2200, 1200, 0.5f, {0.01f, 0.1f, 0.5f, 0.15f}, 0.5f);
             Note boing = Tone(W::Triangle, 0.05f, 0.35f, Hz(55), 0.4f, {0.005f, 0.1f, 0.5f, 0.15f});
             boing.freqEnd = Hz(67);
             boing.vibratoHz = 9;
             boing.vibratoSemitones = 1.2f;
             s.Play(boing);
         }},
    };
    return recipes;
}

}  // namespace wumple::content
