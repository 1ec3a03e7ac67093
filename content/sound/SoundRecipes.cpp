/*
 * Describes the house's effects, ambient loops and three tunes as small functions that play notes
 * into a Synth, and joins them with three other recipe tables into the list SoundBank searches.
 * The pet's sounds share a few voice helpers, and the tunes feed text patterns to a StepSequencer.
 * Recipes place their notes in seconds from 0 and leave the final level and the closing of loops
 * to SoundBank's Render. A looping recipe therefore states a loop length that must agree with the
 * notes it plays; for a tune that is its step count divided by its steps per minute.
 */
#include "content/sound/SoundRecipes.h"

#include <cmath>

#include "content/Rng.h"
#include "content/sound/SoundShapes.h"
#include "platform/math/Math.h"

namespace wumple::content {

namespace {

using namespace shapes;

// The pig's voice. A grunt: a low buzzy saw through a nasal formant, rumbling with tremolo.
void Grunt(Synth& s, float t, float dur, float pitch, float vol = 0.6f, float rough = 0.55f) {
    // The pitch starts 10% above the argument and sinks to 82% of it, so 140 slides from 154 to
    // about 115 Hz. The rough argument is the tremolo depth: goodTouchSeatOneClick passes 0.2 for
    // a soft grunt and badTouch 0.8 for a harsh one.
    Note n = Tone(Wave::Saw, t, dur, pitch * 1.1f, vol, {0.015f, 0.05f, 0.8f, 0.06f});
    n.freqEnd = pitch * 0.82f;
    n.tremoloHz = 27;
    n.tremoloDepth = rough;
    n.noise = 0.18f;
    n.filter = Filter::LowPass;
    n.cutoff = 1000;
    n.cutoffEnd = 650;
    n.resonance = 0.55f;
    s.Play(n);
    // The same note goes in again through a band-pass at 45% of the volume, laying a nasal edge
    // over the rumble. Pitch, tremolo and noise carry over from the first layer, so changing them
    // above changes both.
    n.filter = Filter::BandPass;
    n.cutoff = 1400;
    // Reset because n still holds the first layer's sweep end of 650.
    n.cutoffEnd = 0;
    n.resonance = 0.8f;
    n.volume = vol * 0.45f;
    s.Play(n);
}

// An oink: nasal squeak that rises then drops.
void Oink(Synth& s, float t, float pitch, float dur = 0.2f, float vol = 0.6f) {
    // The rise takes 45% of dur and the drop the other 55%. With pitch 520 and dur 0.15 the squeak
    // climbs from 520 to 754 Hz in about 0.07 s, then falls to 468 Hz in about 0.08 s.
    Note up = Tone(Wave::Square, t, dur * 0.45f, pitch, vol, {0.01f, 0.03f, 0.9f, 0.03f});
    up.duty = 0.3f;
    up.freqEnd = pitch * 1.45f;
    up.filter = Filter::LowPass;
    up.cutoff = pitch * 5;
    up.resonance = 0.6f;
    up.noise = 0.08f;
    s.Play(up);
    // Copying the first half keeps its wave, duty, noise and filter, so the halves sound like one
    // voice. The start and freq set below must match the end of the rise in time and pitch, or the
    // oink gets a gap or a jump in its middle.
    Note down = up;
    down.start = t + dur * 0.45f;
    down.duration = dur * 0.55f;
    down.freq = pitch * 1.45f;
    down.freqEnd = pitch * 0.9f;
    down.env = {0.02f, 0.05f, 0.8f, 0.06f};
    s.Play(down);
}

// A happy squeal: bright saw with vibrato, gliding.
void Squeal(Synth& s, float t, float dur, float f0, float f1, float vol = 0.55f) {
    // f1 may lie below f0: Happy3 uses this for four short falling squeals, while the other
    // callers glide upward.
    Note n = Tone(Wave::Saw, t, dur, f0, vol, {0.02f, 0.05f, 0.85f, 0.08f});
    n.freqEnd = f1;
    n.vibratoHz = 7;
    n.vibratoSemitones = 0.5f;
    n.filter = Filter::LowPass;
    n.cutoff = 3200;
    n.resonance = 0.4f;
    s.Play(n);
    // An unfiltered sine at 60% of the volume gives the squeal a clear core. It is copied after
    // the glide and vibrato are set, so that both layers move together in pitch.
    Note tone = n;
    tone.wave = Wave::Sine;
    tone.filter = Filter::None;
    tone.volume = vol * 0.6f;
    s.Play(tone);
}

// A sob: a wavering falling wail, then a shaky breath in.
void Sob(Synth& s, float t, float pitch, float vol = 0.55f) {
    // The wail sinks to 72% of its pitch, from 520 to about 374 Hz in CryAudioClip. Tremolo at 7
    // Hz and vibrato at 6 Hz drift in and out of step, which makes the voice sound unsteady.
    Note n = Tone(Wave::Saw, t, 0.55f, pitch, vol, {0.05f, 0.1f, 0.8f, 0.12f});
    n.freqEnd = pitch * 0.72f;
    n.tremoloHz = 7;
    n.tremoloDepth = 0.6f;
    n.vibratoHz = 6;
    n.vibratoSemitones = 0.6f;
    n.noise = 0.15f;
    n.filter = Filter::LowPass;
    n.cutoff = 1500;
    n.resonance = 0.5f;
    s.Play(n);
    // The breath is three puffs at t + 0.75, 0.84 and 0.93 s, in bands of 1800, 2100 and 2400 Hz,
    // so the intake seems to rise. A whole sob thus takes about a second, and callers need to
    // space sobs by more than that; CryAudioClip uses 1.2 s.
    for (int i = 0; i < 3; ++i)
        NoiseBurst(s, t + 0.75f + float(i) * 0.09f, 0.06f, Filter::BandPass, 1800 + 300 * float(i), 0, vol * 0.25f,
                   {0.01f, 0.03f, 0.6f, 0.03f}, 0.4f);
}


// Bar marks aside, each track has 64 entries, eight bars of eight. At 100 beats a minute and two
// steps a beat that is 200 steps a minute, so the loop lasts 64 * 60 / 200 = 19.2 s, the sum used
// in the recipe table. A change to the tempo or the number of bars has to be made there too.
void Music1(Synth& s) {
    // Cosy day: an easy-going tune in C over I-vi-IV-V, warm electric-piano chords.
    StepSequencer seq(100, 2);
    // The 440 is just a starting value: the pattern names the pitches, and this note lends its
    // wave, volume, envelope and vibrato.
    Note lead = Tone(Wave::Triangle, 0, 0.3f, 440, 0.32f, {0.01f, 0.15f, 0.55f, 0.15f});
    lead.vibratoHz = 5;
    lead.vibratoSemitones = 0.12f;
    seq.AddTrack(lead,
                 "E5 - G5 - A5 G5 E5 - | C5 - E5 - D5 C5 A4 - | F4 A4 C5 - D5 - C5 A4 | G4 - B4 - D5 - - . | "
                 "E5 - G5 - C6 - B5 A5 | G5 - E5 - C5 - D5 E5 | F5 - E5 D5 C5 - A4 - | B4 - D5 - C5 - - .");
    Note keys = Tone(Wave::Sine, 0, 0.3f, 440, 0.22f, {0.01f, 0.6f, 0.35f, 0.3f});
    keys.detuneCents = 8;
    seq.AddTrack(keys,
                 "C4+E4+G4 - - - E4+G4+C5 - - - | A3+C4+E4 - - - C4+E4+A4 - - - | F3+A3+C4 - - - A3+C4+F4 - - - | "
                 "G3+B3+D4 - - - B3+D4+G4 - - - | C4+E4+G4 - - - E4+G4+C5 - - - | A3+C4+E4 - - - C4+E4+A4 - - - | "
                 "F3+A3+C4 - - - A3+C4+F4 - - - | G3+B3+D4 - - - B3+D4+F4 - - -");
    Note bass = Tone(Wave::Sine, 0, 0.25f, 110, 0.4f, {0.005f, 0.2f, 0.5f, 0.08f});
    // The last bar ends on B2, a semitone below the C3 that opens the pattern, so the bass leads
    // back into the start of the loop.
    seq.AddTrack(bass, "C3 . . G2 C3 . G2 . | A2 . . E2 A2 . E2 . | F2 . . C3 F2 . C3 . | G2 . . D3 G2 . D3 . | "
                       "C3 . . G2 C3 . G2 . | A2 . . E2 A2 . E2 . | F2 . . C3 F2 . C3 . | G2 . . D3 G2 . B2 .");
    // The x marks give the time of a hit but no pitch, which noise does not need. They fall on the
    // second half of the beats, and the high-pass keeps just the hiss.
    Note shaker = Tone(Wave::Noise, 0, 0.03f, 1, 0.06f, {0.003f, 0.03f, 0, 0.02f});
    shaker.filter = Filter::HighPass;
    shaker.cutoff = 5000;
    seq.AddTrack(shaker, ". x . x . x . x | . x . x . x . x | . x . x . x . x | . x . x . x . x | "
                         ". x . x . x . x | . x . x . x . x | . x . x . x . x | . x . x . x . x");
    // The looping tunes pass 2 as the last argument and the one-shot radio tunes pass 1. The
    // second round carries the music past the loop point, so there is sound on both sides of the
    // seam.
    seq.Render(s, 0, 2);
}

// Sixteen bars of eight steps at 140 * 2 = 280 steps a minute last 128 * 60 / 280, about 27.4 s,
// as in the recipe table. All five tracks need 128 entries to stay together up to the loop point.
void Music2(Synth& s) {
    // Playful: a bouncy G major romp with a chirpy square lead, plucky bass and hand claps.
    StepSequencer seq(140, 2);
    Note lead = Tone(Wave::Square, 0, 0.16f, 440, 0.22f, {0.005f, 0.08f, 0.5f, 0.06f});
    lead.duty = 0.25f;
    lead.filter = Filter::LowPass;
    lead.cutoff = 3500;
    seq.AddTrack(lead,
                 "D5 . B4 . G4 . B4 D5 | E5 . D5 . B4 . G4 . | E5 . G5 . E5 . C5 . | D5 - - . F#5 . A5 . | "
                 "B5 . A5 . G5 . D5 . | E5 . D5 . B4 . G4 B4 | C5 . E5 . D5 . F#5 . | G5 - - - . . . . | "
                 "G4 B4 D5 G5 - . D5 . | E5 G5 E5 D5 B4 . . . | C5 E5 G5 E5 C5 . . . | D5 F#5 A5 F#5 D5 . . . | "
                 "G5 . F#5 . E5 . D5 . | B4 . D5 . E5 . G5 . | A5 . G5 . F#5 . A5 . | G5 - - - - . . .");
    Note bass = Tone(Wave::Triangle, 0, 0.12f, 110, 0.45f, {0.003f, 0.1f, 0.3f, 0.05f});
    // Eight bars, joined to themselves below to cover the lead's sixteen. The trailing bar mark
    // and space matter: without them the last rest of one copy would run into the first G2 of the
    // next.
    const char* bassBars = "G2 . D3 . G2 . D3 . | E2 . B2 . E2 . B2 . | C3 . G2 . C3 . G2 . | D3 . A2 . D3 . A2 . | "
                           "G2 . D3 . G2 . D3 . | E2 . B2 . E2 . B2 . | C3 . G2 . D3 . A2 . | G2 . D3 . G2 . . . | ";
    seq.AddTrack(bass, std::string(bassBars) + bassBars);
    // With no pitch in its pattern, the kick is shaped entirely here: a sine that drops from 120
    // to 45 Hz, heard as a thump more than a note.
    Note kick = Tone(Wave::Sine, 0, 0.08f, 120, 0.5f, {0.001f, 0.08f, 0, 0.04f});
    kick.freqEnd = 45;
    Note clap = Tone(Wave::Noise, 0, 0.05f, 1, 0.25f, {0.001f, 0.05f, 0, 0.04f});
    clap.filter = Filter::BandPass;
    clap.cutoff = 1500;
    clap.resonance = 0.4f;
    Note hat = Tone(Wave::Noise, 0, 0.02f, 1, 0.07f, {0.001f, 0.02f, 0, 0.02f});
    hat.filter = Filter::HighPass;
    hat.cutoff = 6000;
    std::string k, c, h;
    // Kicks fall on steps 1 and 5, claps on 3 and 7 and hats on the even steps, so no two drums
    // strike together. The count of 16 must follow the lead's number of bars.
    for (int bar = 0; bar < 16; ++bar) {
        k += "x . . . x . . . | ";
        c += ". . x . . . x . | ";
        h += ". x . x . x . x | ";
    }
    seq.AddTrack(kick, k);
    seq.AddTrack(clap, c);
    seq.AddTrack(hat, h);
    seq.Render(s, 0, 2);
}

// A bar is six steps, two to a beat. Eight bars make 48 steps at 72 * 2 = 144 a minute, so the
// loop lasts exactly 20 s.
void Music3(Synth& s) {
    // Lullaby: a music box in F, three beats to the bar, over a soft pad.
    StepSequencer seq(72, 2);
    // A sustain of 0 with a long decay makes the note speak at once and then die away, as a
    // plucked tine does.
    Note box = Tone(Wave::Sine, 0, 0.02f, 440, 0.35f, {0.002f, 0.9f, 0.0f, 0.1f});
    seq.AddTrack(box, "A5 - C6 - A5 - | G5 - E5 - C5 - | D5 - F5 - A5 - | A#5 - - - A5 G5 | "
                      "A5 - C6 - F6 - | E6 - D6 - C6 - | D6 - C6 - A#5 - | A5 - - - - -");
    Note sparkle = Tone(Wave::Sine, 0, 0.02f, 440, 0.12f, {0.002f, 0.5f, 0.0f, 0.1f});
    seq.AddTrack(sparkle, "A6 . . . . . | . . . . . . | . . D7 . . . | . . . . . . | "
                          "C7 . . . . . | . . . . . . | . . . . F6 . | . . . . . .", 0);
    // The slow attack and release let the chords swell and blur into one another under the box. A
    // bar lasts 2.5 s, which leaves room for the 0.6 s rise.
    Note pad = Tone(Wave::Triangle, 0, 1.0f, 440, 0.18f, {0.6f, 0.5f, 0.7f, 0.8f});
    pad.detuneCents = 6;
    pad.filter = Filter::LowPass;
    pad.cutoff = 1200;
    seq.AddTrack(pad, "F3+A3+C4 - - - - - | C3+E3+G3 - - - - - | D3+F3+A3 - - - - - | A#2+D3+F3 - - - - - | "
                      "F3+A3+C4 - - - - - | C3+E3+G3 - - - - - | A#2+D3+F3 - - C3+E3+G3 - - | F3+A3+C4 - - - - -");
    Note bass = Tone(Wave::Sine, 0, 0.6f, 110, 0.3f, {0.02f, 0.4f, 0.5f, 0.3f});
    // The seventh bar changes halfway, from A#1 to C2, on the same step as the pad's change of
    // chord, so the two patterns must be edited together.
    seq.AddTrack(bass, "F2 - - - . . | C2 - - - . . | D2 - - - . . | A#1 - - - . . | "
                       "F2 - - - . . | C2 - - - . . | A#1 - - C2 - - | F2 - - - . .");
    seq.Render(s, 0, 2);
}

}  // namespace

// A single 0.05 s sine, played by SoundBank for names it does not know. It stands outside the
// unnamed namespace because SoundBank calls it from another source file.
void RenderBlip(Synth& s) { s.Play(Tone(Wave::Sine, 0, 0.05f, 880, 0.4f, {0.005f, 0.05f, 0.2f, 0.05f})); }

namespace {

// The lambdas capture nothing, so a recipe can be rendered at a later time and on another thread
// without reaching back into this function.
std::vector<SoundRecipe> HouseRecipes() {
    using W = Wave;
    using F = Filter;
    // An entry holds the name, the loop length in seconds (0 for a one-shot), the peak level and
    // the function that plays the notes. Names are matched exactly, case included: Saucepan is a
    // simmering loop and SaucepanAudio a clang, and a renamed entry would leave its callers with
    // the blip. Since Render normalizes to the peak, volumes inside a recipe mainly set the
    // balance between its layers.
    return {
        // Things in the rooms.
        {"PickEgg", 0, 0.7f, [](Synth& s) {
             Bloop(s, 0, 420, 0.5f, 0.09f);
             Ping(s, 0.06f, Hz(84), 0.35f);
             Ping(s, 0.14f, Hz(91), 0.3f);
         }},
        {"DoorOpenAudio", 0, 0.6f, [](Synth& s) {
             // Tremolo at 19 Hz chops the rising tone into the stutter of a dry hinge, and the
             // latch clicks at 0.62 s, once the creak's 0.55 s are over.
             Note creak = Tone(W::Saw, 0, 0.55f, 170, 0.5f, {0.05f, 0.1f, 0.8f, 0.1f});
             creak.freqEnd = 260;
             creak.tremoloHz = 19;
             creak.tremoloDepth = 0.7f;
             creak.filter = F::BandPass;
             creak.cutoff = 900;
             creak.resonance = 0.7f;
             s.Play(creak);
             Click(s, 0.62f, 0.4f, 600);
         }},
        {"ClosedDoor", 0, 0.85f, [](Synth& s) {
             Note thud = Tone(W::Sine, 0, 0.18f, 95, 0.8f, {0.002f, 0.18f, 0.1f, 0.1f});
             thud.freqEnd = 45;
             s.Play(thud);
             NoiseBurst(s, 0, 0.12f, F::LowPass, 500, 150, 0.5f, {0.001f, 0.1f, 0.1f, 0.08f});
             Click(s, 0.0f, 0.3f, 1200);
             Click(s, 0.16f, 0.2f, 1800);
         }},
        {"Kran", 0, 0.5f, [](Synth& s) {
             NoiseBurst(s, 0, 1.6f, F::BandPass, 2600, 2200, 0.5f, {0.15f, 0.1f, 0.9f, 0.3f}, 0.2f);
             // Over the steady stream, 24 drops start at scattered times between 0.1 and 1.6 s.
             // The generator is local with a fixed seed, so the scatter does not depend on other
             // recipes.
             Rng rng(3);
             for (int i = 0; i < 24; ++i) Bloop(s, 0.1f + rng.Range(0, 1.5f), rng.Range(500, 1100), 0.12f, 0.04f);
         }},
        {"SaucepanAudio", 0, 0.7f, [](Synth& s) {
             // These partials stand at about 1, 1.8, 2.9 and 4.2 times 640 Hz. Being off whole
             // multiples, they ring like struck metal and not like a musical note.
             for (float f : {640.0f, 1130.0f, 1870.0f, 2710.0f}) Ping(s, 0, f, 0.25f, 0.5f);
             NoiseBurst(s, 0, 0.04f, F::HighPass, 2000, 0, 0.4f, {0.001f, 0.04f, 0, 0.03f});
             for (float f : {700.0f, 1240.0f}) Ping(s, 0.12f, f, 0.15f, 0.3f);
         }},
        {"CerealAudio", 0, 0.6f, [](Synth& s) {
             Rng rng(5);
             for (int i = 0; i < 70; ++i) Crunch(s, rng.Range(0, 1.2f), rng.Range(0.15f, 0.4f), rng.Range(2500, 4500));
         }},
        {"PlatesAudio", 0, 0.6f, [](Synth& s) {
             Ping(s, 0, 2200, 0.4f, 0.35f);
             Ping(s, 0.01f, 3350, 0.25f, 0.25f);
             Ping(s, 0.16f, 1900, 0.35f, 0.4f);
             Ping(s, 0.17f, 2950, 0.2f, 0.3f);
         }},
        {"LampShelkAudio", 0, 0.6f, [](Synth& s) {
             Click(s, 0, 0.6f, 2200);
             Click(s, 0.035f, 0.35f, 1500);
         }},
        {"HelloFlowerAudio", 0, 0.6f, [](Synth& s) {
             Arp(s, 0, {72, 76, 79, 84, 88}, 0.08f, Bell(0.5f, 0.4f));
             s.Echo(0.14f, 0.35f, 0.5f);
         }},
        {"KupanieAudio", 0, 0.7f, [](Synth& s) {
             Rng rng(8);
             // Splashes are 0.32 s apart with up to 0.08 s of jitter, so the gaps run from 0.24 to
             // 0.40 s. Three bubbles follow each splash by 0.05 to 0.20 s.
             for (int i = 0; i < 6; ++i) {
                 float t = float(i) * 0.32f + rng.Range(0, 0.08f);
                 NoiseBurst(s, t, 0.18f, F::BandPass, 3200, 700, 0.5f, {0.005f, 0.15f, 0.2f, 0.1f}, 0.3f);
                 for (int b = 0; b < 3; ++b) Bloop(s, t + 0.05f + rng.Range(0, 0.15f), rng.Range(400, 900), 0.2f);
             }
         }},
        {"ToiletAudio", 0, 0.7f, [](Synth& s) {
             Click(s, 0, 0.4f, 900);
             Note rush = Tone(W::Noise, 0.05f, 1.9f, 1, 0.6f, {0.1f, 0.4f, 0.7f, 0.6f});
             rush.filter = F::LowPass;
             rush.cutoff = 2400;
             rush.cutoffEnd = 300;
             rush.tremoloHz = 5;
             rush.tremoloDepth = 0.35f;
             s.Play(rush);
             Rng rng(9);
             // The gurgles start between 1.4 and 2.3 s, overlapping the end of the rush and
             // running on past it.
             for (int i = 0; i < 10; ++i) Bloop(s, 1.4f + rng.Range(0, 0.9f), rng.Range(180, 420), 0.25f, 0.1f);
         }},
        {"VantuzAudio", 0, 0.75f, [](Synth& s) {
             // Each plunge is a sinking push and, 0.22 s after its start, a short pop that leaps
             // from 300 to 1000 Hz as the suction breaks.
             for (float t : {0.0f, 0.45f}) {
                 Note push = Tone(W::Sine, t, 0.15f, 130, 0.6f, {0.01f, 0.1f, 0.6f, 0.05f});
                 push.freqEnd = 60;
                 push.noise = 0.2f;
                 s.Play(push);
                 Note pop = Tone(W::Sine, t + 0.22f, 0.05f, 300, 0.6f, {0.002f, 0.05f, 0.1f, 0.03f});
                 pop.freqEnd = 1000;
                 s.Play(pop);
             }
         }},
        {"KakaAudio", 0, 0.7f, [](Synth& s) {
             Note plop = Tone(W::Sine, 0, 0.12f, 420, 0.7f, {0.002f, 0.12f, 0.2f, 0.05f});
             plop.freqEnd = 110;
             s.Play(plop);
             NoiseBurst(s, 0.05f, 0.08f, F::BandPass, 1500, 700, 0.2f, {0.002f, 0.08f, 0, 0.05f});
         }},
        {"JumpFishAudio", 0, 0.7f, [](Synth& s) {
             NoiseBurst(s, 0, 0.2f, F::BandPass, 3000, 900, 0.5f, {0.003f, 0.15f, 0.2f, 0.1f});
             Bloop(s, 0.05f, 520, 0.4f, 0.1f);
             Bloop(s, 0.18f, 700, 0.25f, 0.06f);
         }},
        {"CircleFishAudio", 0, 0.6f, [](Synth& s) {
             // The pitch swings around 550 Hz by up to 250: 550 at i = 0, about 796 at i = 2,
             // about 304 at i = 7. At i = 9 the angle is 6.3, almost a full turn, so the bubbles
             // end near where they began.
             for (int i = 0; i < 10; ++i) Bloop(s, float(i) * 0.09f, 400 + 250 * std::sin(float(i) * 0.7f) + 150, 0.35f);
         }},
        {"Paint", 0, 0.6f, [](Synth& s) {
             Whoosh(s, 0, 0.32f, 1200, 3000, 0.5f);
             Whoosh(s, 0.38f, 0.3f, 2800, 1300, 0.45f);
         }},
        {"kassa", 0, 0.7f, [](Synth& s) {
             NoiseBurst(s, 0, 0.12f, F::LowPass, 900, 300, 0.4f, {0.002f, 0.1f, 0.2f, 0.05f});
             Ping(s, 0.1f, Hz(96), 0.5f, 0.6f);
             Ping(s, 0.1f, Hz(100), 0.4f, 0.6f);
             for (float t : {0.3f, 0.36f, 0.43f}) Ping(s, t, 3800, 0.15f, 0.15f);
         }},
        {"cancel", 0, 0.5f, [](Synth& s) {
             Note a = Tone(W::Square, 0, 0.08f, Hz(76), 0.35f, {0.004f, 0.05f, 0.6f, 0.04f});
             a.filter = F::LowPass;
             a.cutoff = 2000;
             s.Play(a);
             // The note is reused for the second, lower tone. Just its time, pitch and length
             // change; the wave, filter and envelope stay, so the two sound like one instrument.
             a.start = 0.1f;
             a.freq = Hz(72);
             a.duration = 0.12f;
             s.Play(a);
         }},
        {"salutAudio", 0, 0.85f, [](Synth& s) {
             Firework(s, 0, 0.8f, 1);
             Firework(s, 0.7f, 0.6f, 2);
         }},
        {"triumfAudio", 0, 0.75f, [](Synth& s) {
             Note brass = Tone(W::Saw, 0, 0.12f, 440, 0.35f, {0.02f, 0.05f, 0.8f, 0.08f});
             brass.filter = F::LowPass;
             brass.cutoff = 2500;
             Arp(s, 0, {67, 72, 76}, 0.13f, brass);
             // The run-up notes come 0.13 s apart, so the chord at 0.4 s lands about where a
             // fourth would. These changes must stay after the Arp call, which needs the short,
             // plain version of the note.
             brass.start = 0.4f;
             brass.duration = 0.8f;
             brass.vibratoHz = 5.5f;
             brass.vibratoSemitones = 0.2f;
             brass.env.release = 0.3f;
             s.Chord(brass, {72, 76, 79, 84});
         }},
        {"AgeStageMagic", 0, 0.7f, [](Synth& s) {
             Note pad = Tone(W::Triangle, 0, 1.4f, Hz(72), 0.3f, {0.4f, 0.4f, 0.7f, 0.6f});
             pad.detuneCents = 10;
             pad.freqEnd = Hz(79);
             s.Chord(pad, {72, 76, 79});
             Sparkles(s, 0.1f, 1.6f, 22, 84, 101, 0.3f, 4);
             s.Echo(0.12f, 0.3f, 0.4f);
         }},
        {"Tableware1", 0, 0.6f, [](Synth& s) { Ping(s, 0, 1850, 0.5f, 0.3f); Ping(s, 0.005f, 2900, 0.2f, 0.2f); }},
        {"Tableware2", 0, 0.6f, [](Synth& s) { Ping(s, 0, 2350, 0.5f, 0.25f); Ping(s, 0.07f, 2100, 0.3f, 0.2f); }},
        {"Tableware3", 0, 0.6f, [](Synth& s) {
             Ping(s, 0, 3100, 0.4f, 0.2f);
             Ping(s, 0.05f, 2600, 0.3f, 0.2f);
             Ping(s, 0.11f, 2900, 0.25f, 0.2f);
         }},
        {"Mouse1", 0, 0.55f, [](Synth& s) {
             Note q = Tone(W::Sine, 0, 0.12f, 1900, 0.5f, {0.005f, 0.05f, 0.8f, 0.03f});
             q.freqEnd = 2600;
             q.vibratoHz = 30;
             q.vibratoSemitones = 0.8f;
             s.Play(q);
         }},
        {"Mouse2", 0, 0.55f, [](Synth& s) {
             for (float t : {0.0f, 0.16f}) {
                 Note q = Tone(W::Sine, t, 0.08f, 2300, 0.5f, {0.004f, 0.04f, 0.8f, 0.03f});
                 q.freqEnd = 1800;
                 q.vibratoHz = 25;
                 q.vibratoSemitones = 0.6f;
                 s.Play(q);
             }
         }},
        {"Mouse3", 0, 0.55f, [](Synth& s) {
             Note q = Tone(W::Triangle, 0, 0.25f, 1700, 0.5f, {0.01f, 0.05f, 0.8f, 0.05f});
             q.freqEnd = 2800;
             q.vibratoHz = 18;
             q.vibratoSemitones = 1.0f;
             s.Play(q);
         }},

        // The pet's voice.
        {"EatAudio", 0, 0.75f, [](Synth& s) {
             Rng rng(12);
             // Six bites of half a second, each with three crunches and then a quiet grunt 0.3 s
             // in.
             for (int i = 0; i < 6; ++i) {
                 float t = float(i) * 0.5f;
                 for (int c = 0; c < 3; ++c) Crunch(s, t + float(c) * 0.09f + rng.Range(0, 0.03f), rng.Range(0.3f, 0.5f));
                 Grunt(s, t + 0.3f, 0.12f, 150 + rng.Range(-10, 10), 0.35f, 0.3f);
             }
             // The last grunt's 0.12 s end at 2.92 s. Extending to 3.0 s fills out the sixth bite,
             // so the clip can be repeated without breaking the half-second rhythm.
             s.Extend(3.0f);
         }},
        {"CryAudioClip", 2.4f, 0.7f, [](Synth& s) {
             // The sob at 2.4 s sits on the loop point and repeats the one at 0, so the crying
             // carries on across the seam.
             for (float t : {0.0f, 1.2f, 2.4f}) Sob(s, t, 520, 0.5f);
         }},
        {"pigNo", 0, 0.75f, [](Synth& s) {
             Grunt(s, 0, 0.16f, 140, 0.6f, 0.6f);
             Grunt(s, 0.24f, 0.24f, 115, 0.6f, 0.6f);
         }},
        {"Oh", 0, 0.7f, [](Synth& s) {
             Note o = Tone(W::Saw, 0, 0.4f, 300, 0.5f, {0.03f, 0.1f, 0.8f, 0.1f});
             o.freqEnd = 220;
             o.vibratoHz = 5;
             o.vibratoSemitones = 0.3f;
             // The same tone is played through two narrow bands, at 480 and 850 Hz, and their sum
             // is heard as a vowel. One band alone would sound like a filtered buzz.
             for (float formant : {480.0f, 850.0f}) {
                 o.filter = F::BandPass;
                 o.cutoff = formant;
                 o.resonance = 0.85f;
                 s.Play(o);
             }
         }},
        {"hru_hru_hru", 0, 0.75f, [](Synth& s) {
             Grunt(s, 0, 0.18f, 135);
             Grunt(s, 0.27f, 0.18f, 122);
             Grunt(s, 0.54f, 0.22f, 128);
         }},
        {"sickAudio", 0, 0.7f, [](Synth& s) {
             for (float t : {0.0f, 0.42f}) {
                 NoiseBurst(s, t, 0.14f, F::BandPass, 900, 500, 0.6f, {0.005f, 0.1f, 0.4f, 0.1f}, 0.4f);
                 Grunt(s, t, 0.1f, 160, 0.35f, 0.7f);
             }
         }},
        {"OneClickPick", 0, 0.6f, [](Synth& s) { Oink(s, 0, 520, 0.15f, 0.5f); }},
        {"Happy1", 0, 0.65f, [](Synth& s) { Squeal(s, 0, 0.35f, 520, 900); }},
        {"Happy2", 0, 0.65f, [](Synth& s) {
             Oink(s, 0, 460, 0.18f);
             Oink(s, 0.24f, 540, 0.2f);
         }},
        {"Happy3", 0, 0.65f, [](Synth& s) {
             for (int i = 0; i < 4; ++i) Squeal(s, float(i) * 0.11f, 0.07f, 950 - 90 * float(i), 800 - 90 * float(i), 0.45f);
         }},
        {"pigGoodTouchAge3", 0, 0.65f, [](Synth& s) {
             Squeal(s, 0, 0.3f, 720, 1100, 0.5f);
             Oink(s, 0.38f, 700, 0.14f, 0.4f);
         }},
        {"pigGoodTouchAge5", 0, 0.65f, [](Synth& s) {
             Oink(s, 0, 450, 0.18f);
             Squeal(s, 0.24f, 0.25f, 560, 820, 0.45f);
         }},
        {"pigGoodTouchAge67", 0, 0.7f, [](Synth& s) {
             Grunt(s, 0, 0.35f, 115, 0.45f, 0.35f);
             Oink(s, 0.42f, 360, 0.2f, 0.5f);
         }},
        {"pigTouchDance", 0, 0.65f, [](Synth& s) {
             Oink(s, 0, 480, 0.16f);
             Arp(s, 0.2f, {72, 76, 79, 76, 84}, 0.09f, Bell(0.25f, 0.3f));
         }},
        {"pigTouchDance1", 0, 0.65f, [](Synth& s) {
             Arp(s, 0, {67, 71, 74, 79}, 0.1f, Bell(0.3f, 0.35f));
             Squeal(s, 0.42f, 0.2f, 600, 850, 0.4f);
         }},
        {"pigTouchDance2", 0, 0.65f, [](Synth& s) {
             Oink(s, 0, 500, 0.14f);
             Oink(s, 0.18f, 560, 0.14f);
             Arp(s, 0.36f, {79, 76, 72, 79}, 0.08f, Bell(0.25f, 0.3f));
         }},
        {"pigTouchDance3", 0, 0.65f, [](Synth& s) {
             Squeal(s, 0, 0.25f, 480, 780, 0.45f);
             Arp(s, 0.28f, {74, 77, 81, 86}, 0.08f, Bell(0.3f, 0.3f));
         }},
        {"GoodOneClickTouch5", 0, 0.6f, [](Synth& s) { Oink(s, 0, 420, 0.17f, 0.5f); }},
        {"goodTouchSeatOneClick", 0, 0.6f, [](Synth& s) {
             Grunt(s, 0, 0.1f, 170, 0.4f, 0.2f);
             Bloop(s, 0.05f, 380, 0.3f, 0.08f);
         }},
        {"badTouch", 0, 0.75f, [](Synth& s) {
             Grunt(s, 0, 0.4f, 150, 0.7f, 0.8f);
         }},
        {"badTouchAge5", 0, 0.7f, [](Synth& s) {
             Grunt(s, 0, 0.25f, 210, 0.6f, 0.7f);
             Oink(s, 0.28f, 380, 0.16f, 0.4f);
         }},
        {"badTouchAge3", 0, 0.65f, [](Synth& s) {
             Note whine = Tone(W::Saw, 0, 0.45f, 560, 0.45f, {0.03f, 0.1f, 0.8f, 0.1f});
             whine.freqEnd = 380;
             whine.vibratoHz = 8;
             whine.vibratoSemitones = 0.6f;
             whine.filter = F::LowPass;
             whine.cutoff = 2200;
             whine.resonance = 0.5f;
             s.Play(whine);
         }},
        {"otrizhka", 0, 0.75f, [](Synth& s) {
             Note burp = Tone(W::Saw, 0, 0.45f, 140, 0.7f, {0.02f, 0.1f, 0.8f, 0.1f});
             burp.freqEnd = 80;
             burp.noise = 0.3f;
             // At 34 Hz the tremolo is too fast to hear as separate beats and turns into a rattle
             // in the throat.
             burp.tremoloHz = 34;
             burp.tremoloDepth = 0.6f;
             burp.filter = F::BandPass;
             burp.cutoff = 520;
             burp.resonance = 0.6f;
             s.Play(burp);
         }},
        {"puk", 0, 0.75f, [](Synth& s) {
             Note p = Tone(W::Square, 0, 0.45f, 95, 0.7f, {0.01f, 0.1f, 0.7f, 0.08f});
             p.freqEnd = 70;
             p.tremoloHz = 43;
             p.tremoloDepth = 0.7f;
             p.noise = 0.2f;
             p.filter = F::LowPass;
             p.cutoff = 650;
             p.resonance = 0.5f;
             s.Play(p);
         }},
        {"be", 0, 0.7f, [](Synth& s) {
             Note r = Tone(W::Saw, 0, 0.38f, 230, 0.6f, {0.01f, 0.1f, 0.8f, 0.08f});
             r.tremoloHz = 40;
             r.tremoloDepth = 0.8f;
             r.noise = 0.25f;
             r.filter = F::BandPass;
             r.cutoff = 1200;
             r.resonance = 0.5f;
             s.Play(r);
         }},
        {"Mmm", 0, 0.65f, [](Synth& s) {
             Note m = Tone(W::Triangle, 0, 0.75f, 210, 0.55f, {0.05f, 0.1f, 0.8f, 0.15f});
             m.freqEnd = 265;
             m.vibratoHz = 5;
             m.vibratoSemitones = 0.25f;
             m.filter = F::LowPass;
             m.cutoff = 800;
             s.Play(m);
         }},
        {"soundPig8Touch1", 0, 0.6f, [](Synth& s) {
             Note beep = Tone(W::Square, 0, 0.2f, 600, 0.4f, {0.005f, 0.05f, 0.8f, 0.05f});
             beep.vibratoHz = 14;
             beep.vibratoSemitones = 1;
             beep.freqEnd = 900;
             s.Play(beep);
         }},
        {"soundPig8Touch2", 0, 0.6f, [](Synth& s) {
             Note beep = Tone(W::Square, 0, 0.1f, 800, 0.4f, {0.005f, 0.05f, 0.8f, 0.03f});
             beep.duty = 0.25f;
             s.Play(beep);
             beep.start = 0.13f;
             beep.freq = 1000;
             s.Play(beep);
         }},
        {"soundPig8Touch3", 0, 0.6f, [](Synth& s) {
             Note beep = Tone(W::Square, 0, 0.3f, 900, 0.4f, {0.005f, 0.05f, 0.8f, 0.05f});
             beep.freqEnd = 450;
             beep.vibratoHz = 20;
             beep.vibratoSemitones = 1.5f;
             s.Play(beep);
         }},
        {"UFOAnimClip", 0, 0.6f, [](Synth& s) {
             Note u = Tone(W::Sine, 0, 1.1f, 300, 0.5f, {0.05f, 0.2f, 0.8f, 0.2f});
             u.freqEnd = 1200;
             u.vibratoHz = 8;
             u.vibratoSemitones = 3;
             s.Play(u);
             // The second layer starts and ends at twice the first one's frequencies, so it adds a
             // faint octave above the whole climb. The vibrato is carried over, which keeps the
             // two wobbling alike.
             u.wave = W::Triangle;
             u.freq = 600;
             u.freqEnd = 2400;
             u.volume = 0.15f;
             s.Play(u);
         }},

        // Looping sources in the rooms.
        {"SleepAudio", 4.0f, 0.35f, [](Synth& s) {
             // A breath in has a rising filter and a breath out, 1.9 s later, a falling one. The
             // round at 4.0 s starts on the loop point, so the seam falls where a new breath
             // begins.
             for (float t : {0.0f, 4.0f}) {
                 NoiseBurst(s, t, 1.4f, F::LowPass, 500, 800, 0.5f, {0.7f, 0.3f, 0.7f, 0.4f});
                 NoiseBurst(s, t + 1.9f, 1.5f, F::LowPass, 600, 300, 0.35f, {0.3f, 0.5f, 0.6f, 0.5f});
             }
         }},
        {"SleepHrap", 3.0f, 0.6f, [](Synth& s) {
             for (float t : {0.0f, 3.0f}) {
                 Note snore = Tone(W::Saw, t, 1.1f, 68, 0.6f, {0.3f, 0.3f, 0.8f, 0.3f});
                 snore.noise = 0.35f;
                 snore.tremoloHz = 30;
                 snore.tremoloDepth = 0.6f;
                 snore.filter = F::LowPass;
                 snore.cutoff = 450;
                 snore.resonance = 0.5f;
                 s.Play(snore);
                 Note whistle = Tone(W::Sine, t + 1.7f, 0.7f, 950, 0.12f, {0.2f, 0.2f, 0.7f, 0.3f});
                 whistle.freqEnd = 720;
                 s.Play(whistle);
             }
         }},
        {"LusterBedroom", 4.0f, 0.4f, [](Synth& s) { Sparkles(s, 0, 4.4f, 14, 88, 103, 0.3f, 21); }},
        {"TeddyPig", 3.2f, 0.5f, [](Synth& s) {
             // Eight steps at 75 * 2 = 150 a minute take 3.2 s, the loop length above.
             StepSequencer seq(75, 2);
             seq.AddTrack(Tone(W::Sine, 0, 0.02f, 440, 0.4f, {0.002f, 0.7f, 0.0f, 0.1f}), "C6 E6 G6 E6 F6 D6 B5 D6");
             seq.Render(s, 0, 2);
         }},
        {"MechanicalToy", 2.0f, 0.5f, [](Synth& s) {
             // The loop holds 16 clicks of 0.125 s and the last two run past its end. As 16 is
             // even, click 16 is a strong one like click 0, and the tick-tock keeps its
             // alternation over the seam.
             for (int i = 0; i < 18; ++i) Click(s, float(i) * 0.125f, i % 2 ? 0.3f : 0.45f, i % 2 ? 1800 : 2400);
             // The envelope is flat, with no attack or release, because a fade would be heard as a
             // dip each time the loop comes round.
             Note whirr = Tone(W::Saw, 0, 2.2f, 180, 0.2f, {0.0f, 0.0f, 1.0f, 0.0f});
             whirr.tremoloHz = 16;
             whirr.tremoloDepth = 0.5f;
             whirr.filter = F::LowPass;
             whirr.cutoff = 700;
             s.Play(whirr);
         }},
        {"Saucepan", 3.0f, 0.5f, [](Synth& s) {
             NoiseBed(s, 3.2f, F::LowPass, 220, 0.4f);
             Rng rng(31);
             for (int i = 0; i < 40; ++i) Bloop(s, rng.Range(0, 3.1f), rng.Range(180, 520), rng.Range(0.15f, 0.35f), 0.06f);
         }},
        {"Cereal", 2.0f, 0.5f, [](Synth& s) {
             Rng rng(33);
             NoiseBed(s, 2.2f, F::BandPass, 3800, 0.15f, 0.2f);
             for (int i = 0; i < 120; ++i) Crunch(s, rng.Range(0, 2.15f), rng.Range(0.1f, 0.3f), rng.Range(2800, 5000));
         }},
        {"UFO", 2.0f, 0.5f, [](Synth& s) {
             Note hum = Tone(W::Saw, 0, 2.2f, 110, 0.35f, {0.0f, 0.0f, 1.0f, 0.0f});
             // Both vibratos make a whole number of swings in the 2.0 s loop, 4 here and 8 in the
             // warble, so the wobble is at the same point on either side of the seam. The notes
             // last 2.2 s to reach past it.
             hum.vibratoHz = 2;
             hum.vibratoSemitones = 0.5f;
             hum.filter = F::LowPass;
             hum.cutoff = 600;
             s.Play(hum);
             Note warble = Tone(W::Sine, 0, 2.2f, 880, 0.2f, {0.0f, 0.0f, 1.0f, 0.0f});
             warble.vibratoHz = 4;
             warble.vibratoSemitones = 2;
             s.Play(warble);
         }},
        {"Tv", 2.0f, 0.45f, [](Synth& s) {
             // Cartoon show from the next room: a chirpy hook and babble.
             StepSequencer seq(120, 4);
             Note chirp = Tone(W::Square, 0, 0.08f, 440, 0.25f, {0.003f, 0.05f, 0.5f, 0.03f});
             chirp.duty = 0.25f;
             chirp.filter = F::LowPass;
             chirp.cutoff = 2000;
             // Sixteen steps at 120 * 4 = 480 a minute make the 2.0 s of the loop; the bass
             // pattern has sixteen as well.
             seq.AddTrack(chirp, "C5 . E5 G5 . . E5 . F5 . A5 . G5 . . .");
             Note bass = Tone(W::Triangle, 0, 0.1f, 110, 0.35f, {0.003f, 0.08f, 0.4f, 0.03f});
             seq.AddTrack(bass, "C3 . . . G2 . . . F2 . . . G2 . . .");
             seq.Render(s, 0, 2);
             NoiseBed(s, 2.2f, F::BandPass, 1200, 0.05f, 0.3f);
         }},
        {"Carousel", 24 * 60.0f / 135.0f, 0.5f, [](Synth& s) {
             // A merry-go-round waltz on a reedy organ: oom-pah-pah under a lilting tune.
             StepSequencer seq(135, 1);
             Note organ = Tone(W::Square, 0, 0.3f, 440, 0.22f, {0.01f, 0.1f, 0.7f, 0.08f});
             organ.duty = 0.35f;
             organ.vibratoHz = 6;
             organ.vibratoSemitones = 0.15f;
             organ.filter = F::LowPass;
             organ.cutoff = 2200;
             // One step is one beat here, so the eight bars of three make 24 steps at 135 a
             // minute, about 10.7 s. The recipe's loop length is the same sum.
             seq.AddTrack(organ, "G5 - E5 | C5 E5 G5 | A5 - F5 | D5 - . | B4 - D5 | G5 F5 D5 | E5 - C5 | C5 - .");
             Note oom = Tone(W::Triangle, 0, 0.2f, 110, 0.35f, {0.005f, 0.15f, 0.4f, 0.05f});
             seq.AddTrack(oom, "C3 G3+C4 G3+C4 | C3 G3+C4 G3+C4 | F2 A3+C4 A3+C4 | F2 A3+C4 A3+C4 | G2 G3+B3 G3+B3 | "
                               "G2 G3+B3 G3+B3 | C3 G3+C4 G3+C4 | C3 G3+C4 G3+C4");
             seq.Render(s, 0, 2);
         }},
        // The room toys' own.
        {"UtkaSqueak", 0, 0.6f, [](Synth& s) {
             // A rubber duck squeezed: a nasal squeak gliding up, then a little wheeze back.
             Note squeak = Tone(W::Square, 0, 0.16f, 900, 0.45f, {0.005f, 0.04f, 0.8f, 0.05f});
             squeak.freqEnd = 1500;
             squeak.duty = 0.2f;
             squeak.filter = F::BandPass;
             squeak.cutoff = 1800;
             squeak.resonance = 0.6f;
             s.Play(squeak);
             Note back = Tone(W::Square, 0.2f, 0.1f, 1300, 0.25f, {0.005f, 0.03f, 0.6f, 0.04f});
             back.freqEnd = 950;
             back.duty = 0.2f;
             back.noise = 0.3f;
             back.filter = F::BandPass;
             back.cutoff = 1600;
             s.Play(back);
         }},
        {"PlantSnap", 0, 0.65f, [](Synth& s) {
             // Leafy jaws snapping shut: a rustle, a wet clack and a gulp.
             NoiseBurst(s, 0, 0.12f, F::HighPass, 2500, 5000, 0.3f, {0.003f, 0.08f, 0.3f, 0.04f});
             Click(s, 0.1f, 0.6f, 900);
             Crunch(s, 0.12f, 0.35f, 1400);
             Bloop(s, 0.22f, 260, 0.35f, 0.09f);
         }},
        {"MuhaBuzz", 1.0f, 0.4f, [](Synth& s) {
             // A fly's drone, wavering as it loops round.
             Note buzz = Tone(W::Saw, 0, 1.1f, 210, 0.35f, {0.0f, 0.0f, 1.0f, 0.0f});
             // Three slow swings of pitch and 30 pulses of tremolo fit the 1.0 s loop exactly, so
             // the drone's wavering joins up.
             buzz.vibratoHz = 3;
             buzz.vibratoSemitones = 0.8f;
             buzz.tremoloHz = 30;
             buzz.tremoloDepth = 0.35f;
             buzz.filter = F::BandPass;
             buzz.cutoff = 900;
             s.Play(buzz);
         }},
        {"ParovozChug", 1.0f, 0.5f, [](Synth& s) {
             // A clockwork train: chuff-chuff puffs with a rattle, a toot at the top of the loop.
             for (int k = 0; k < 4; ++k)
                 NoiseBurst(s, 0.25f * float(k), 0.12f, F::BandPass, 1400, 700, k % 2 ? 0.3f : 0.45f,
                            {0.003f, 0.08f, 0.2f, 0.04f});
             // Two rattles go with each puff, set 0.06 s late so that they do not fall on the
             // puffs themselves.
             for (int k = 0; k < 8; ++k) Click(s, 0.125f * float(k) + 0.06f, 0.12f, 3200);
             Note toot = Tone(W::Square, 0, 0.18f, Hz(79), 0.18f, {0.01f, 0.05f, 0.8f, 0.06f});
             toot.duty = 0.4f;
             toot.detuneCents = 30;
             s.Play(toot);
         }},
        {"RadioTune1", 0, 0.5f, [](Synth& s) {
             // A kitchen-radio waltz: a mellow tune over a plucked bass, a little crackle on top.
             StepSequencer seq(150, 2);
             Note lead = Tone(W::Triangle, 0, 0.3f, 440, 0.3f, {0.01f, 0.12f, 0.6f, 0.12f});
             lead.vibratoHz = 5;
             lead.vibratoSemitones = 0.1f;
             seq.AddTrack(lead, "E5 - - G5 F5 E5 | D5 - - F5 E5 D5 | C5 - E5 G5 - E5 | D5 - - - - . | "
                                "E5 - - G5 F5 E5 | A5 - - G5 F5 D5 | C5 - D5 E5 - D5 | C5 - - - - .");
             Note bass = Tone(W::Sine, 0, 0.2f, 110, 0.35f, {0.005f, 0.15f, 0.4f, 0.05f});
             seq.AddTrack(bass, "C3 . . G3 . . | G2 . . F3 . . | A2 . . E3 . . | G2 . . D3 . . | "
                                "C3 . . G3 . . | F2 . . A3 . . | G2 . . D3 . . | C3 . . . . .");
             seq.Render(s, 0, 1);
             NoiseBed(s, 7.2f, F::HighPass, 4000, 0.02f);
         }},
        {"RadioTune2", 0, 0.5f, [](Synth& s) {
             // A perky swing number: muted trumpet stabs over a walking bass.
             StepSequencer seq(132, 2);
             Note horn = Tone(W::Square, 0, 0.14f, 440, 0.22f, {0.01f, 0.06f, 0.6f, 0.05f});
             horn.duty = 0.35f;
             horn.filter = F::LowPass;
             horn.cutoff = 1800;
             seq.AddTrack(horn, "G4 . B4 D5 . B4 G4 . | A4 . C5 E5 . C5 A4 . | B4 . D5 G5 . D5 B4 . | A4 . F#4 D4 - - . . | "
                                "G4 . B4 D5 . B4 G4 . | C5 . E5 G5 . E5 C5 . | B4 . A4 G4 . F#4 A4 . | G4 - - . . . . .");
             Note bass = Tone(W::Triangle, 0, 0.18f, 110, 0.35f, {0.005f, 0.1f, 0.5f, 0.04f});
             seq.AddTrack(bass, "G2 . B2 . D3 . B2 . | A2 . C3 . E3 . C3 . | G2 . B2 . D3 . G3 . | D3 . C3 . A2 . F#2 . | "
                                "G2 . B2 . D3 . B2 . | C3 . E3 . G3 . E3 . | D3 . C3 . B2 . A2 . | G2 . D2 . G2 . . .");
             Note brush = Tone(W::Noise, 0, 0.04f, 1, 0.05f, {0.003f, 0.04f, 0, 0.02f});
             brush.filter = F::HighPass;
             brush.cutoff = 5000;
             seq.AddTrack(brush, ". x . x . x . x | . x . x . x . x | . x . x . x . x | . x . x . x . x | "
                                 ". x . x . x . x | . x . x . x . x | . x . x . x . x | . x . x . x . x");
             // Played once, as the recipe does not loop: 64 steps at 264 a minute, about 14.5 s.
             seq.Render(s, 0, 1);
         }},
        {"Hospital", 2.0f, 0.45f, [](Synth& s) {
             for (float t : {0.0f, 1.0f, 2.0f}) s.Play(Tone(W::Sine, t, 0.12f, 1000, 0.5f, {0.005f, 0.02f, 0.9f, 0.03f}));
         }},
        {"FoodsAds", 4.0f, 0.5f, [](Synth& s) {
             StepSequencer seq(120, 2);
             Note jingle = Tone(W::Triangle, 0, 0.2f, 440, 0.3f, {0.005f, 0.1f, 0.6f, 0.06f});
             seq.AddTrack(jingle, "C5 E5 G5 E5 | A5 - G5 . | F5 A5 G5 E5 | C5 - - .");
             Note bass = Tone(W::Sine, 0, 0.2f, 110, 0.35f, {0.005f, 0.15f, 0.5f, 0.05f});
             seq.AddTrack(bass, "C3 . G2 . | F2 . C3 . | F2 . G2 . | C3 . G2 .");
             Note bell = Bell(0.3f, 0.15f);
             seq.AddTrack(bell, "C6 . . . | . . . . | . . . . | G6 . . .");
             seq.Render(s, 0, 2);
         }},
        {"Pig8", 2.0f, 0.45f, [](Synth& s) {
             // The robot toy pig humming its little electronic oinks.
             for (float t : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f}) {
                 // Comparing floats with == works because 0.5f and 1.5f are the very literals in
                 // the list. The beeps alternate 560 and 700 Hz, and the fifth, at 2.0 s on the
                 // loop point, repeats the first.
                 Note beep = Tone(W::Square, t, 0.12f, t == 0.5f || t == 1.5f ? 700 : 560, 0.35f, {0.005f, 0.05f, 0.7f, 0.05f});
                 beep.duty = 0.3f;
                 beep.vibratoHz = 16;
                 beep.vibratoSemitones = 0.8f;
                 beep.filter = F::LowPass;
                 beep.cutoff = 2500;
                 s.Play(beep);
             }
         }},

        // Interface.
        {"clickSound", 0, 0.55f, [](Synth& s) {
             Note pop = Tone(W::Sine, 0, 0.04f, 900, 0.5f, {0.001f, 0.04f, 0.1f, 0.02f});
             pop.freqEnd = 600;
             s.Play(pop);
             Click(s, 0, 0.2f, 3000);
         }},
        {"openMenuSound", 0, 0.55f, [](Synth& s) {
             Whoosh(s, 0, 0.22f, 600, 3000, 0.35f);
             Bloop(s, 0.12f, 500, 0.4f, 0.1f);
         }},
        {"doneSound", 0, 0.6f, [](Synth& s) {
             Ping(s, 0, Hz(79), 0.45f, 0.4f);
             Ping(s, 0.12f, Hz(84), 0.5f, 0.7f);
         }},
        {"foodBreak", 0, 0.7f, [](Synth& s) {
             NoiseBurst(s, 0, 0.06f, F::BandPass, 2000, 900, 0.6f, {0.001f, 0.05f, 0.2f, 0.04f}, 0.4f);
             Rng rng(41);
             for (int i = 0; i < 8; ++i) Crunch(s, 0.04f + rng.Range(0, 0.25f), rng.Range(0.2f, 0.4f), rng.Range(1800, 3500));
         }},
        {"addCoin", 0, 0.55f, [](Synth& s) {
             Note a = Tone(W::Square, 0, 0.06f, Hz(83), 0.3f, {0.002f, 0.03f, 0.8f, 0.02f});
             a.duty = 0.25f;
             s.Play(a);
             // The first tone is a short tick; the second, higher one gets a new envelope with no
             // sustain, so it rings away as a coin does. The narrow duty carries over from above.
             a.start = 0.07f;
             a.freq = Hz(88);
             a.duration = 0.25f;
             a.env = {0.002f, 0.25f, 0.0f, 0.05f};
             s.Play(a);
         }},
        {"startCoin", 0, 0.55f, [](Synth& s) {
             for (int i = 0; i < 6; ++i) {
                 // The tones climb two semitones at a time, from note 83 to 93, at 0.07 s
                 // intervals. The closing ping at 0.42 s falls where a seventh tone would.
                 Note a = Tone(W::Square, float(i) * 0.07f, 0.05f, Hz(83 + 2 * i), 0.25f, {0.002f, 0.05f, 0.3f, 0.05f});
                 a.duty = 0.25f;
                 s.Play(a);
             }
             Ping(s, 0.42f, Hz(96), 0.3f, 0.4f);
         }},
        {"experience", 0, 0.55f, [](Synth& s) {
             Arp(s, 0, {79, 81, 84, 86, 88, 91}, 0.045f, Bell(0.2f, 0.3f));
         }},
        {"startExperience", 0, 0.55f, [](Synth& s) {
             Whoosh(s, 0, 0.4f, 500, 4000, 0.3f);
             Note rise = Tone(W::Sine, 0, 0.45f, 400, 0.35f, {0.05f, 0.1f, 0.8f, 0.1f});
             rise.freqEnd = 1600;
             s.Play(rise);
         }},
        {"salut", 0, 0.8f, [](Synth& s) { Firework(s, 0, 0.8f, 7); }},
        {"applodismenti", 0, 0.6f, [](Synth& s) {
             Rng rng(51);
             for (int i = 0; i < 260; ++i) {
                 float t = rng.Range(0, 2.4f);
                 // Half a sine wave over the 2.4 s makes the applause grow and fade. A clap at
                 // either end gets volume 0.5 * 0.3 = 0.15 and one in the middle at 1.2 s gets
                 // 0.5; the 0.3 floor keeps the edges audible.
                 float swell = std::sin(platform::Clamp01(t / 2.4f) * platform::kPi);
                 NoiseBurst(s, t, 0.012f, F::BandPass, rng.Range(1000, 2600), 0, 0.5f * (0.3f + 0.7f * swell),
                            {0.001f, 0.012f, 0, 0.015f}, 0.3f);
             }
         }},
        // The gift-catching game: a heart caught, a clock caught, a food landing in the grass.
        {"apgHeart", 0, 0.6f, [](Synth& s) { Arp(s, 0, {72, 76, 79, 84}, 0.07f, Bell(0.35f, 0.4f)); }},
        {"apgClock", 0, 0.6f, [](Synth& s) {
             Click(s, 0, 0.5f, 2200);
             Click(s, 0.14f, 0.45f, 1500);
             Ping(s, 0.3f, Hz(88), 0.35f);
         }},
        {"apgSplat", 0, 0.5f, [](Synth& s) {
             NoiseBurst(s, 0, 0.18f, F::LowPass, 1400, 250, 0.6f, {0.002f, 0.06f, 0.3f, 0.08f});
             Bloop(s, 0.02f, 180, 0.3f, 0.08f);
         }},
        {"bomb", 0, 0.9f, [](Synth& s) {
             // The filter closes from 2500 to 80 Hz, so the blast opens bright and rolls off into
             // a rumble, with a sinking thump beneath it. Its peak of 0.9 is the highest in this
             // table.
             NoiseBurst(s, 0, 1.1f, F::LowPass, 2500, 80, 0.8f, {0.002f, 0.5f, 0.3f, 0.5f});
             Note thump = Tone(W::Sine, 0, 0.5f, 70, 0.9f, {0.002f, 0.4f, 0.3f, 0.3f});
             thump.freqEnd = 28;
             s.Play(thump);
         }},
        {"nextLevel", 0, 0.7f, [](Synth& s) {
             Note lead = Tone(W::Square, 0, 0.1f, 440, 0.3f, {0.005f, 0.05f, 0.8f, 0.05f});
             lead.duty = 0.3f;
             lead.filter = F::LowPass;
             lead.cutoff = 3000;
             Arp(s, 0, {72, 76, 79, 84}, 0.1f, lead);
             lead.start = 0.42f;
             lead.duration = 0.6f;
             lead.env.release = 0.25f;
             s.Chord(lead, {76, 79, 84});
         }},
        {"nextExpLev", 0, 0.65f, [](Synth& s) {
             float t = 0;
             for (float m : {84.0f, 88.0f, 91.0f, 96.0f}) {
                 Ping(s, t, Hz(m), 0.4f, 0.5f);
                 t += 0.1f;
             }
             // Echo comes after the last ping, as in the other recipes that use it, so that the
             // whole run is there to be repeated.
             s.Echo(0.15f, 0.3f, 0.35f);
         }},
        {"siren", 0, 0.6f, [](Synth& s) {
             for (int i = 0; i < 4; ++i) {
                 // The tones alternate 950 and 700 Hz. Each lasts 0.46 s of its half second, which
                 // leaves 0.04 s for the release before the next begins.
                 Note n = Tone(W::Square, float(i) * 0.5f, 0.46f, i % 2 ? 700 : 950, 0.35f, {0.02f, 0.05f, 0.9f, 0.04f});
                 n.duty = 0.4f;
                 n.filter = F::LowPass;
                 n.cutoff = 1800;
                 s.Play(n);
             }
         }},

        // Music.
        {"Music1", 64 * 60.0f / 200.0f, 0.7f, Music1},
        {"Music2", 128 * 60.0f / 280.0f, 0.7f, Music2},
        {"Music3", 48 * 60.0f / 144.0f, 0.7f, Music3},
    };
}

}  // namespace

const std::vector<SoundRecipe>& SoundRecipes() {
    // Built on the first call and not changed afterwards, so the recipe pointers that SoundBank
    // keeps inside its clips stay valid. Initialization of a local static is thread-safe in C++.
    // The vector must not grow later, because that could move the recipes.
    static const std::vector<SoundRecipe> recipes = [] {
        std::vector<SoundRecipe> all = HouseRecipes();
        // This order is the one SoundBank's Names and All report, and since lookup takes the first
        // match, a house recipe wins over a later one of the same name.
        for (const SoundRecipe& r : CreatureSoundRecipes()) all.push_back(r);
        for (const SoundRecipe& r : CirclePigSoundRecipes()) all.push_back(r);
        for (const SoundRecipe& r : HamsterPigSoundRecipes()) all.push_back(r);
        return all;
    }();
    return recipes;
}

}  // namespace wumple::content
