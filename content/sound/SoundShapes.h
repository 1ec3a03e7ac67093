// The building blocks every sound recipe is made of: tones, pings, bloops, noise bursts, clicks,
// sparkles, whooshes and fireworks.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "content/sound/Synth.h"

namespace wumple::content::shapes {

float Hz(float midi);
Note Tone(Wave w, float start, float dur, float freq, float vol, Envelope env = {0.005f, 0.05f, 0.7f, 0.08f});
// Bell-like ping: a sine with two inharmonic partials, all decaying.
void Ping(Synth& s, float t, float freq, float vol, float decay = 0.4f);
// Water drop / bubble: a sine swooping up.
void Bloop(Synth& s, float t, float freq, float vol, float dur = 0.07f);
void NoiseBurst(Synth& s, float t, float dur, Filter f, float cutoff, float cutoffEnd, float vol,
                Envelope e = {0.005f, 0.05f, 0.6f, 0.05f}, float resonance = 0.3f);
void Click(Synth& s, float t, float vol = 0.5f, float freq = 2500);
void Crunch(Synth& s, float t, float vol, float bright = 2400);
// The instrument on each note in turn, `step` seconds apart.
void Arp(Synth& s, float t, std::initializer_list<float> midi, float step, Note inst);
Note Bell(float dur = 0.5f, float vol = 0.4f);
void Sparkles(Synth& s, float t, float dur, int count, float lo, float hi, float vol, uint64_t seed);
void Whoosh(Synth& s, float t, float dur, float from, float to, float vol);
void Firework(Synth& s, float t, float vol, uint64_t seed);
// A seamless bed of steady sound for loops: noise through a filter, over `seconds`.
void NoiseBed(Synth& s, float seconds, Filter f, float cutoff, float vol, float resonance = 0.3f);

}  // namespace wumple::content::shapes
