// The creature mode's sounds: the toilet creature's gurgling voice and its song, its room, and
// the parasite's hisses and squeaks. Bank names carry the owner's prefix (ZB_ the creature, PS_
// the parasite) so they never clash with the pig's clips of the same meaning.
#include <cmath>

#include "content/Rng.h"
#include "content/sound/SoundRecipes.h"
#include "content/sound/SoundShapes.h"

namespace wumple::content {

namespace {

using namespace shapes;
using W = Wave;
using F = Filter;

// The creature's voice: a buzzy tone through a throaty formant, warbling like water in a pipe.
void Gurgle(Synth& s, float t, float dur, float pitch, float pitchEnd, float vol = 0.5f) {
    // The parameters set this note's start, length, pitch and volume. All the wobble and filter
    // settings go on before the first Play, because the second layer below is copied from this
    // note.
    Note n = Tone(W::Saw, t, dur, pitch, vol, {0.02f, 0.05f, 0.8f, 0.08f});
    n.freqEnd = pitchEnd;
    n.vibratoHz = 11;
    // Two wobbles at unrelated rates, 11 a second in pitch and 17 in loudness, drift against each
    // other, so the warble doesn't settle into a plain regular beat.
    n.vibratoSemitones = 0.8f;
    n.tremoloHz = 17;
    n.tremoloDepth = 0.35f;
    n.filter = F::BandPass;
    n.cutoff = 900;
    n.cutoffEnd = 1300;
    n.resonance = 0.7f;
    s.Play(n);
    // A copy of the finished note keeps the same start, length, pitch glide and both wobbles, so
    // the two layers move as one voice. The sine goes in unfiltered at half volume (0.25 for a vol
    // of 0.5) and puts back the low fundamental that the band-pass thins out. Changes made here no
    // longer touch the layer already played.
    Note body = n;
    body.wave = W::Sine;
    body.filter = F::None;
    body.volume = vol * 0.5f;
    s.Play(body);
}

// Water bubbling up through the bowl: a run of rising bloops.
void Bubbles(Synth& s, float t, float dur, int count, float lo, float hi, float vol, uint64_t seed) {
    // The generator is local and starts from the caller's seed, so one run of bubbles does not
    // depend on any made before it.
    Rng rng(seed);
    // The span is cut into count equal slots and each bloop lands at a random point in its own
    // slot, which keeps them uneven without bunching up. With t 1.8, dur 0.9 and count 4, the
    // slots are 0.225 wide and begin at 1.8, 2.025, 2.25 and 2.475. Pitch, loudness (half to full
    // vol) and length are drawn for each bloop. A count of 0 plays nothing and never reaches the
    // division.
    for (int i = 0; i < count; ++i)
        Bloop(s, t + dur * float(i) / float(count) + rng.Range(0, dur / float(count)), rng.Range(lo, hi),
              vol * rng.Range(0.5f, 1.0f), rng.Range(0.04f, 0.09f));
}

// A sung syllable: a vowel formant on a held note with a slow vibrato.
Note Voice(float vol) {
    // Only a template: nothing is played here. Song passes the returned note to the sequencer
    // beside a pattern that names the pitches, and changes a copy's filter for the second voice.
    Note n = Tone(W::Saw, 0, 0.2f, 440, vol, {0.03f, 0.08f, 0.75f, 0.1f});
    n.vibratoHz = 5.5f;
    n.vibratoSemitones = 0.3f;
    n.filter = F::BandPass;
    n.cutoff = 1100;
    n.resonance = 0.55f;
    n.noise = 0.04f;
    return n;
}

// Builds five note templates, pairs each with a step pattern, then renders all the tracks
// together. The patterns must stay equally long, 40 steps each, or the parts end at different
// times.
void Song(Synth& s) {
    // A jolly bathroom ditty in F, five bars of four beats: a bubbly voice over a plucked
    // ukulele, a round bass and bloops for drums.
    StepSequencer seq(120, 2);
    // Each bar between the '|' marks has eight entries, two to a beat, and '-' and '.' take up a
    // step just as a note does. The neighbouring literals join into one string, so the space at
    // the end of the first piece keeps its last mark apart from the next note.
    seq.AddTrack(Voice(0.34f), "F4 - A4 - C5 - A4 - | Bb4 - - G4 A4 - F4 - | G4 - Bb4 - D5 - C5 A4 | "
                               "G4 - E4 - C4 - - . | F4 A4 C5 - F5 - - . ");
    Note voice2 = Voice(0.16f);
    // The higher formant and lower volume set this answering voice apart from the lead, which has
    // its band at 1100.
    voice2.cutoff = 1600;
    seq.AddTrack(voice2, ". . F4 - . . F4 - | . . D4 - . . C4 - | . . D4 - . . F4 - | . . C4 - . . . . | "
                         ". . A4 - C5 - - .");
    Note uke = Tone(W::Triangle, 0, 0.05f, 440, 0.2f, {0.002f, 0.25f, 0.0f, 0.08f});
    // Notes joined by '+' share one step as a chord, so F3+A3+C4 counts once towards the eight of
    // its bar.
    seq.AddTrack(uke, "F3+A3+C4 . F3+A3+C4 F3+A3+C4 . F3+A3+C4 . . | Bb3+D4+F4 . Bb3+D4+F4 Bb3+D4+F4 . Bb3+D4+F4 . . | "
                      "G3+Bb3+D4 . G3+Bb3+D4 G3+Bb3+D4 . G3+Bb3+D4 . . | C3+E3+G3 . C3+E3+G3 C3+E3+G3 . C3+E3+G3 . . | "
                      "F3+A3+C4 . F3+A3+C4 . F3+A3+C4 - - .");
    Note bass = Tone(W::Sine, 0, 0.22f, 110, 0.4f, {0.005f, 0.2f, 0.5f, 0.08f});
    seq.AddTrack(bass, "F2 . . C3 F2 . C3 . | Bb1 . . F2 Bb1 . F2 . | G2 . . D3 G2 . D3 . | C2 . . G2 C2 . E2 . | "
                       "F2 . C2 . F2 - - .");
    Note drop = Tone(W::Sine, 0, 0.06f, 500, 0.22f, {0.002f, 0.06f, 0.0f, 0.02f});
    // A quick glide from 500 up to 1100 turns a plain sine into a water drop, which serves as the
    // drum on every 'x'.
    drop.freqEnd = 1100;
    seq.AddTrack(drop, "x . . x x . . x | x . . x x . . x | x . . x x . . x | x . . x x . x x | x . x . x . . .");
    seq.Render(s, 0, 1);
    // Ten seconds is the written length of the song: 120 beats a minute at two steps a beat gives
    // 0.25 seconds a step, and 40 steps make 10. Change this along with the tempo or the number of
    // bars.
    s.Extend(10.0f);
    s.FadeOut(0.4f);
}

// The breath in runs from 0.1 to 1.2 seconds and the breath out from 1.6 to 2.4, with a pause
// between. The bubbles start under the whistle at 1.8, and the last of them begins before 2.7,
// inside the 3.0 seconds of the table entry.
void Snore(Synth& s) {
    // In: a rumbling drag through the pipes. Out: a whistle and a few lazy bubbles.
    Note in = Tone(W::Saw, 0.1f, 1.1f, 70, 0.45f, {0.3f, 0.2f, 0.8f, 0.3f});
    in.freqEnd = 62;
    in.tremoloHz = 24;
    in.tremoloDepth = 0.7f;
    in.noise = 0.3f;
    in.filter = F::LowPass;
    in.cutoff = 500;
    s.Play(in);
    Note out = Tone(W::Sine, 1.6f, 0.8f, 900, 0.18f, {0.2f, 0.2f, 0.6f, 0.3f});
    out.freqEnd = 650;
    out.noise = 0.4f;
    s.Play(out);
    Bubbles(s, 1.8f, 0.9f, 4, 300, 520, 0.25f, 3);
}

}  // namespace

// The table is built on the first call and kept for the life of the program, so every caller gets
// a reference to the same vector. The lambdas capture nothing: each draws only into the Synth it
// is given, and Song and Snore fit the same slot as plain functions.
const std::vector<SoundRecipe>& CreatureSoundRecipes() {
    static const std::vector<SoundRecipe> recipes = {
        // The creature (ZB_Sounds).
        {"ZB_eat", 0, 0.75f, [](Synth& s) {
             for (int i = 0; i < 4; ++i) {
                 // Bites fall at 0, 0.22, 0.44 and 0.66, and i % 2 switches their tone between
                 // 1800 and 2100 so that the chewing doesn't sound like one sample repeated.
                 Crunch(s, float(i) * 0.22f, 0.5f, 1800 + 300 * float(i % 2));
                 Bloop(s, float(i) * 0.22f + 0.08f, 260, 0.35f, 0.08f);
             }
             Gurgle(s, 0.9f, 0.3f, 180, 140, 0.35f);
         }},
        {"ZB_pick1", 0, 0.7f, [](Synth& s) {
             Note boing = Tone(W::Sine, 0, 0.35f, 220, 0.5f, {0.005f, 0.3f, 0.2f, 0.05f});
             boing.freqEnd = 660;
             boing.vibratoHz = 14;
             boing.vibratoSemitones = 0.6f;
             s.Play(boing);
             // Starts at 0.3, just before the boing ends at 0.35, so the voice grows out of the
             // spring without a gap.
             Gurgle(s, 0.3f, 0.25f, 330, 420, 0.4f);
         }},
        {"ZB_pick2", 0, 0.7f, [](Synth& s) {
             // A giggle: four short rising hiccups.
             for (int i = 0; i < 4; ++i) Gurgle(s, float(i) * 0.13f, 0.09f, 300 + 25 * float(i), 380 + 30 * float(i), 0.4f);
             // The last hiccup starts at 0.39 and lasts 0.09, so the bubbles at 0.5 follow right
             // after it.
             Bubbles(s, 0.5f, 0.3f, 4, 500, 900, 0.25f, 5);
         }},
        {"ZB_washOut", 0, 0.8f, [](Synth& s) {
             // The flush: the lever clunks, water rushes round and gurgles away.
             Click(s, 0, 0.6f, 900);
             NoiseBurst(s, 0.1f, 1.6f, F::BandPass, 600, 2400, 0.55f, {0.2f, 0.4f, 0.7f, 0.5f}, 0.4f);
             // A second, darker layer sinks from 400 to 200 while the first sweeps up from 600 to
             // 2400, so the rush seems to spin and drain at once. The bubbles run on to about 2.1,
             // after both layers have reached their ends at 1.7 and 1.6.
             NoiseBurst(s, 0.2f, 1.4f, F::LowPass, 400, 200, 0.35f, {0.1f, 0.3f, 0.7f, 0.4f});
             Bubbles(s, 1.2f, 0.9f, 9, 200, 500, 0.35f, 11);
         }},
        {"ZB_getOut", 0, 0.7f, [](Synth& s) { Gurgle(s, 0, 0.5f, 200, 330, 0.5f); }},
        {"ZB_otrizhka", 0, 0.8f, [](Synth& s) {
             Note burp = Tone(W::Saw, 0, 0.45f, 95, 0.6f, {0.01f, 0.08f, 0.8f, 0.1f});
             burp.freqEnd = 70;
             // Deep, fast tremolo chops the low tone into separate flaps, which makes it rattle
             // instead of hum.
             burp.tremoloHz = 32;
             burp.tremoloDepth = 0.8f;
             burp.noise = 0.25f;
             burp.filter = F::LowPass;
             burp.cutoff = 900;
             burp.resonance = 0.6f;
             s.Play(burp);
             Bloop(s, 0.48f, 380, 0.3f, 0.07f);
         }},
        {"ZB_puk", 0, 0.8f, [](Synth& s) {
             Note n = Tone(W::Square, 0, 0.5f, 120, 0.55f, {0.01f, 0.05f, 0.8f, 0.08f});
             n.freqEnd = 75;
             // A narrow pulse sounds thinner and reedier than an even square wave.
             n.duty = 0.3f;
             n.tremoloHz = 40;
             n.tremoloDepth = 0.7f;
             n.noise = 0.35f;
             n.filter = F::LowPass;
             n.cutoff = 700;
             n.resonance = 0.5f;
             s.Play(n);
             Bubbles(s, 0.35f, 0.3f, 3, 250, 400, 0.25f, 7);
         }},
        {"ZB_song", 0, 0.75f, Song},
        {"ZB_no", 0, 0.75f, [](Synth& s) {
             // Two syllables with a 0.04 second gap: the first rises slightly, the second falls
             // from 300 to 200, and that fall carries the refusal.
             Gurgle(s, 0, 0.18f, 330, 360, 0.5f);
             Gurgle(s, 0.22f, 0.3f, 300, 200, 0.5f);
         }},
        {"ZB_mmm", 0, 0.65f, [](Synth& s) {
             Note hum = Tone(W::Triangle, 0, 0.8f, 260, 0.45f, {0.08f, 0.1f, 0.8f, 0.2f});
             hum.freqEnd = 300;
             hum.vibratoHz = 6;
             hum.vibratoSemitones = 0.4f;
             hum.filter = F::LowPass;
             hum.cutoff = 900;
             s.Play(hum);
         }},
        {"ZB_be", 0, 0.75f, [](Synth& s) {
             // Yuck: a bleating shudder down the scale, then a spit.
             Note n = Tone(W::Saw, 0, 0.55f, 320, 0.5f, {0.02f, 0.05f, 0.8f, 0.08f});
             n.freqEnd = 210;
             n.tremoloHz = 12;
             n.tremoloDepth = 0.7f;
             n.filter = F::BandPass;
             n.cutoff = 1400;
             n.resonance = 0.6f;
             s.Play(n);
             // The spit waits until 0.6, just after the bleat's 0.55 seconds are over.
             NoiseBurst(s, 0.6f, 0.08f, F::HighPass, 2500, 0, 0.35f, {0.002f, 0.05f, 0.3f, 0.04f});
         }},
        {"ZB_happyTouch", 2.0f, 0.5f, [](Synth& s) {
             // Purring water: a soft low warble and the odd contented bubble.
             Note purr = Tone(W::Triangle, 0, 2.2f, 110, 0.4f, {0.0f, 0.0f, 1.0f, 0.0f});
             purr.tremoloHz = 22;
             purr.tremoloDepth = 0.5f;
             purr.filter = F::LowPass;
             purr.cutoff = 600;
             s.Play(purr);
             Bubbles(s, 0.2f, 1.8f, 5, 450, 800, 0.2f, 13);
         }},
        {"ZB_shpric", 0, 0.75f, [](Synth& s) {
             NoiseBurst(s, 0, 0.25f, F::HighPass, 3000, 5000, 0.3f, {0.01f, 0.1f, 0.6f, 0.05f});
             Gurgle(s, 0.2f, 0.35f, 520, 700, 0.5f);
         }},
        {"ZB_wow", 0, 0.7f, [](Synth& s) { Gurgle(s, 0, 0.6f, 220, 520, 0.5f); }},
        {"ZB_shine", 0, 0.6f, [](Synth& s) { Sparkles(s, 0, 0.8f, 10, 88, 100, 0.4f, 17); }},
        {"ZB_done", 0, 0.6f, [](Synth& s) {
             Ping(s, 0, Hz(84), 0.45f, 0.35f);
             Ping(s, 0.12f, Hz(91), 0.45f, 0.5f);
         }},
        {"ZB_noWant", 0, 0.75f, [](Synth& s) {
             // A sulky grumble with the lips shut.
             Note n = Tone(W::Saw, 0, 0.6f, 150, 0.5f, {0.03f, 0.05f, 0.8f, 0.1f});
             n.freqEnd = 120;
             n.vibratoHz = 4;
             n.vibratoSemitones = 1.0f;
             n.filter = F::LowPass;
             n.cutoff = 500;
             n.resonance = 0.5f;
             s.Play(n);
         }},
        {"ZB_yes", 1.5f, 0.5f, [](Synth& s) {
             // Eager: a hungry little hum that keeps going up and coming back.
             for (int i = 0; i < 3; ++i) Gurgle(s, float(i) * 0.5f, 0.35f, 260, 340, 0.35f);
             // The last hum ends at 1.35, short of the 1.5 seconds in the table entry, so the
             // sound is lengthened to cover the pause before the next hum.
             s.Extend(1.6f);
         }},
        {"ZB_snore", 3.0f, 0.55f, Snore},
        {"ZB_chpok", 1.2f, 0.45f, [](Synth& s) {
             // Pleased chirps over the purr: pops of the lid.
             for (int i = 0; i < 3; ++i) {
                 // Pops climb through 700, 820 and 940, each with a click 0.05 later as its lid
                 // closes.
                 Bloop(s, float(i) * 0.4f, 700 + 120 * float(i), 0.4f, 0.05f);
                 Click(s, float(i) * 0.4f + 0.05f, 0.2f, 1800);
             }
             // The last click comes at 0.85, so the length is stretched past the entry's 1.2
             // seconds to keep the pause.
             s.Extend(1.3f);
         }},

        // The room (Room_sounds); its door, siren, till, cancel and coin come from the house.
        {"addDevelopment", 0, 0.6f, [](Synth& s) {
             Arp(s, 0, {72, 76, 79, 84}, 0.06f, Bell(0.3f, 0.35f));
             Whoosh(s, 0, 0.35f, 800, 3000, 0.15f);
         }},
        {"pickBrain", 0, 0.65f, [](Synth& s) {
             Note squish = Tone(W::Sine, 0, 0.25f, 300, 0.5f, {0.005f, 0.2f, 0.3f, 0.05f});
             squish.freqEnd = 150;
             squish.noise = 0.3f;
             s.Play(squish);
             Bloop(s, 0.15f, 200, 0.3f, 0.1f);
         }},
        {"wallFall", 0, 0.85f, [](Synth& s) {
             Note groan = Tone(W::Saw, 0, 0.9f, 90, 0.4f, {0.1f, 0.2f, 0.8f, 0.2f});
             groan.freqEnd = 55;
             groan.filter = F::LowPass;
             groan.cutoff = 500;
             groan.noise = 0.3f;
             s.Play(groan);
             // Rushing air joins halfway through the groan and lasts until 1.0, just past the
             // groan's own 0.9.
             Whoosh(s, 0.4f, 0.6f, 2000, 300, 0.4f);
         }},
        {"wallBam", 0, 0.9f, [](Synth& s) {
             NoiseBurst(s, 0, 0.6f, F::LowPass, 1500, 100, 0.8f, {0.002f, 0.3f, 0.3f, 0.3f});
             Note boom = Tone(W::Sine, 0, 0.4f, 70, 0.8f, {0.002f, 0.4f, 0.2f, 0.2f});
             // Dropping a full octave, from 70 to 35, gives the blow its weight under the noise.
             boom.freqEnd = 35;
             s.Play(boom);
         }},
        {"molnia", 0, 0.8f, [](Synth& s) {
             // A crackle of sparks and a zap.
             Rng rng(23);
             // Sparks are scattered at random times over the first half second, so they are not
             // made in time order and may overlap. The zap lasts only 0.3, which lets late sparks
             // crackle on after it.
             for (int i = 0; i < 14; ++i)
                 NoiseBurst(s, rng.Range(0, 0.5f), 0.015f, F::HighPass, 2500, 0, rng.Range(0.3f, 0.6f),
                            {0.001f, 0.015f, 0, 0.01f});
             Note zap = Tone(W::Square, 0, 0.3f, 1600, 0.25f, {0.002f, 0.3f, 0.0f, 0.05f});
             zap.freqEnd = 200;
             s.Play(zap);
         }},

        // The attack: the gun of each creature level, a hit on an attacker, the fight's music.
        {"ZB_shoot1", 0, 0.55f, [](Synth& s) {
             Note pew = Tone(W::Square, 0, 0.14f, 1500, 0.35f, {0.002f, 0.12f, 0.0f, 0.02f});
             pew.freqEnd = 320;
             pew.duty = 0.35f;
             s.Play(pew);
         }},
        {"ZB_shoot2", 0, 0.6f, [](Synth& s) {
             Bloop(s, 0, 260, 0.5f, 0.09f);
             NoiseBurst(s, 0, 0.12f, F::BandPass, 2400, 800, 0.4f, {0.001f, 0.1f, 0.0f, 0.02f});
         }},
        {"ZB_shoot3", 0, 0.6f, [](Synth& s) {
             Note zap = Tone(W::Saw, 0, 0.2f, 2200, 0.3f, {0.001f, 0.18f, 0.0f, 0.02f});
             zap.freqEnd = 180;
             zap.filter = F::LowPass;
             zap.cutoff = 3000;
             s.Play(zap);
             NoiseBurst(s, 0, 0.15f, F::HighPass, 3000, 1500, 0.3f, {0.001f, 0.12f, 0.0f, 0.02f});
         }},
        {"CM_udar", 0, 0.7f, [](Synth& s) {
             NoiseBurst(s, 0, 0.12f, F::LowPass, 1800, 300, 0.6f, {0.001f, 0.1f, 0.0f, 0.03f});
             Note thud = Tone(W::Sine, 0, 0.18f, 190, 0.6f, {0.001f, 0.16f, 0.0f, 0.03f});
             thud.freqEnd = 80;
             s.Play(thud);
         }},
        {"ZB_attackSong", 4.0f, 0.45f, [](Synth& s) {
             // Four bars of a tense chase in A minor: pulsing bass, a stabbing riff and a snare.
             StepSequencer seq(120, 4);
             Note bass = Tone(W::Square, 0, 0.1f, 110, 0.3f, {0.003f, 0.08f, 0.4f, 0.03f});
             bass.duty = 0.3f;
             bass.filter = F::LowPass;
             bass.cutoff = 700;
             // At four steps a beat a step lasts 0.125 seconds, so these 32 steps fill exactly the
             // 4.0 seconds of the table entry. All three patterns need the same 32.
             seq.AddTrack(bass, "A1 A1 A2 A1 A1 A1 A2 A1 A1 A1 A2 A1 C2 C2 C3 C2 | F1 F1 F2 F1 F1 F1 F2 F1 G1 G1 G2 G1 E1 E1 E2 E1");
             Note riff = Tone(W::Saw, 0, 0.1f, 440, 0.18f, {0.003f, 0.06f, 0.5f, 0.04f});
             riff.filter = F::LowPass;
             riff.cutoff = 2200;
             seq.AddTrack(riff, "A4 . . C5 . . E5 . D5 . C5 . B4 . . . | F4 . . A4 . . C5 . B4 . G4 . E4 . . .");
             Note snare = Tone(W::Sine, 0, 0.08f, 200, 0.25f, {0.001f, 0.07f, 0.0f, 0.02f});
             // Mostly noise, with just a little of the 200 Hz tone left as the drum's body.
             snare.noise = 0.9f;
             seq.AddTrack(snare, ". . . . x . . . . . . . x . . x | . . . . x . . . . . . . x . x x");
             seq.Render(s, 0, 1);
         }},

        // Washing: the sponge's rubbing, the shower, the brush, and the flies of a dirty room.
        {"ZB_gubka", 1.0f, 0.4f, [](Synth& s) {
             NoiseBed(s, 1.0f, F::BandPass, 1800, 0.25f, 0.5f);
             Bubbles(s, 0, 1.0f, 5, 700, 1300, 0.18f, 41);
         }},
        {"ZB_dush", 2.0f, 0.4f, [](Synth& s) { NoiseBed(s, 2.0f, F::HighPass, 2500, 0.3f); }},
        {"ZB_ershik", 0.8f, 0.4f, [](Synth& s) {
             // Four strokes 0.2 apart fill the entry's 0.8 seconds. Each lasts 0.16, leaving the
             // same short gap after the last stroke as between the others.
             for (int i = 0; i < 4; ++i)
                 NoiseBurst(s, float(i) * 0.2f, 0.16f, F::BandPass, 3000, 2000, 0.3f, {0.02f, 0.1f, 0.3f, 0.04f});
         }},
        {"ZB_muha", 1.0f, 0.3f, [](Synth& s) {
             Note buzz = Tone(W::Saw, 0, 1.0f, 190, 0.2f, {0.05f, 0.1f, 0.9f, 0.05f});
             // Seven wavers and thirty tremolo beats both complete within the one second, so the
             // buzz ends at the pitch it began with.
             buzz.vibratoHz = 7;
             buzz.vibratoSemitones = 1.5f;
             buzz.tremoloHz = 30;
             buzz.tremoloDepth = 0.4f;
             buzz.filter = F::BandPass;
             buzz.cutoff = 900;
             s.Play(buzz);
         }},

        // The parasite.
        {"PS_shipenie", 0, 0.6f, [](Synth& s) {
             NoiseBurst(s, 0, 0.5f, F::HighPass, 3500, 2500, 0.5f, {0.05f, 0.1f, 0.7f, 0.15f});
         }},
        {"PS_pisk", 0, 0.6f, [](Synth& s) {
             Note n = Tone(W::Square, 0, 0.12f, 1500, 0.35f, {0.005f, 0.05f, 0.7f, 0.04f});
             n.freqEnd = 2100;
             n.duty = 0.3f;
             s.Play(n);
         }},
        {"PS_wash", 0, 0.6f, [](Synth& s) {
             NoiseBurst(s, 0, 0.4f, F::BandPass, 2500, 1500, 0.4f, {0.01f, 0.2f, 0.4f, 0.1f}, 0.4f);
             Bubbles(s, 0.05f, 0.35f, 4, 900, 1500, 0.2f, 29);
         }},
        {"PS_walk", 0, 0.5f, [](Synth& s) {
             // Steps fall every 0.12 seconds and alternate between 1200 and 1350, like two
             // different feet.
             for (int i = 0; i < 4; ++i) Click(s, float(i) * 0.12f, 0.25f, 1200 + 150 * float(i % 2));
         }},
    };
    return recipes;
}

}  // namespace wumple::content
