/*
 * Builds small stock sounds by filling in Notes and playing them into the caller's Synth. Nothing
 * is kept here: each call mixes its notes on top of what the Synth already holds. Times are
 * seconds from the start of that buffer, and filtered noise goes through NoiseBurst.
 */
#include "content/sound/SoundShapes.h"

#include <cmath>

#include "content/Rng.h"

namespace wumple::content::shapes {

float Hz(float midi) { return Synth::MidiToHz(midi); }

Note Tone(Wave w, float start, float dur, float freq, float vol, Envelope env) {
    Note n;
    n.wave = w;
    n.start = start;
    n.duration = dur;
    n.freq = freq;
    n.volume = vol;
    n.env = env;
    return n;
}

// Higher partials are quieter and die sooner, so the ping starts bright and ends as a plain sine.
// At 1000 Hz they sit at 2760 and 5400 Hz.
void Ping(Synth& s, float t, float freq, float vol, float decay) {
    Envelope e{0.002f, decay, 0.0f, 0.02f};
    s.Play(Tone(Wave::Sine, t, decay, freq, vol, e));
    s.Play(Tone(Wave::Sine, t, decay * 0.6f, freq * 2.76f, vol * 0.3f, {0.002f, decay * 0.6f, 0.0f, 0.02f}));
    s.Play(Tone(Wave::Sine, t, decay * 0.35f, freq * 5.4f, vol * 0.12f, {0.002f, decay * 0.35f, 0.0f, 0.02f}));
}

void Bloop(Synth& s, float t, float freq, float vol, float dur) {
    Note n = Tone(Wave::Sine, t, dur, freq, vol, {0.003f, dur, 0.0f, 0.02f});
    n.freqEnd = freq * 2.2f;
    s.Play(n);
}

void NoiseBurst(Synth& s, float t, float dur, Filter f, float cutoff, float cutoffEnd, float vol, Envelope e,
                float resonance) {
    // Noise ignores pitch, so the frequency of 1 is only a filler. A cutoffEnd of 0 keeps the
    // filter still.
    Note n = Tone(Wave::Noise, t, dur, 1, vol, e);
    n.filter = f;
    n.cutoff = cutoff;
    n.cutoffEnd = cutoffEnd;
    n.resonance = resonance;
    s.Play(n);
}

void Click(Synth& s, float t, float vol, float freq) {
    NoiseBurst(s, t, 0.004f, Filter::HighPass, 2000, 0, vol, {0.0005f, 0.004f, 0, 0.006f});
    s.Play(Tone(Wave::Sine, t, 0.01f, freq, vol * 0.5f, {0.0005f, 0.01f, 0, 0.01f}));
}

void Crunch(Synth& s, float t, float vol, float bright) {
    NoiseBurst(s, t, 0.03f, Filter::BandPass, bright, bright * 0.6f, vol, {0.001f, 0.03f, 0.1f, 0.03f}, 0.5f);
    s.Play(Tone(Wave::Sine, t, 0.03f, 140, vol * 0.4f, {0.001f, 0.03f, 0, 0.02f}));
}

void Arp(Synth& s, float t, std::initializer_list<float> midi, float step, Note inst) {
    float at = t;
    for (float m : midi) {
        inst.start = at;
        inst.freq = Hz(m);
        s.Play(inst);
        at += step;
    }
}

Note Bell(float dur, float vol) { return Tone(Wave::Triangle, 0, 0.02f, 440, vol, {0.002f, dur, 0.0f, 0.05f}); }

void Sparkles(Synth& s, float t, float dur, int count, float lo, float hi, float vol, uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Each ping gets its own slot and a random place inside it, which avoids clumps: with dur
        // 1 and count 4, ping 2 falls between 0.5 and 0.75 s.
        float at = t + dur * float(i) / float(count) + rng.Range(0, dur / float(count));
        float m = rng.Range(lo, hi);
        Ping(s, at, Hz(std::round(m)), vol * rng.Range(0.5f, 1.0f), 0.25f);
    }
}

void Whoosh(Synth& s, float t, float dur, float from, float to, float vol) {
    // Release follows the held time, so the sound lasts 1.3 times dur, and the filter sweep spans
    // all of it.
    NoiseBurst(s, t, dur, Filter::BandPass, from, to, vol, {dur * 0.4f, dur * 0.3f, 0.5f, dur * 0.3f}, 0.5f);
}

void Firework(Synth& s, float t, float vol, uint64_t seed) {
    Note whistle = Tone(Wave::Sine, t, 0.6f, 700, vol * 0.35f, {0.05f, 0.1f, 0.8f, 0.05f});
    whistle.freqEnd = 2200;
    whistle.noise = 0.2f;
    s.Play(whistle);
    // The whistle's 0.6 s plus its 0.05 s release ends just as this burst begins.
    NoiseBurst(s, t + 0.65f, 0.5f, Filter::LowPass, 1800, 120, vol, {0.002f, 0.3f, 0.3f, 0.3f});
    Note boom = Tone(Wave::Sine, t + 0.65f, 0.3f, 80, vol * 0.8f, {0.002f, 0.3f, 0.2f, 0.2f});
    boom.freqEnd = 35;
    s.Play(boom);
    Rng rng(seed);
    for (int i = 0; i < 18; ++i)
        NoiseBurst(s, t + 0.8f + rng.Range(0, 0.8f), 0.01f, Filter::HighPass, 3000, 0, vol * rng.Range(0.2f, 0.5f),
                   {0.001f, 0.01f, 0, 0.01f});
}

void NoiseBed(Synth& s, float seconds, Filter f, float cutoff, float vol, float resonance) {
    // With no attack or release the level is constant. For a loop, seconds must also cover the
    // crossfade, or MakeLoop blends in silence.
    NoiseBurst(s, 0, seconds, f, cutoff, 0, vol, {0.0f, 0.0f, 1.0f, 0.0f}, resonance);
}

}  // namespace wumple::content::shapes
