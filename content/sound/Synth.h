// A small synthesizer for the game's sounds and tunes: oscillators, envelopes, glides, vibrato,
// filters and mixing into one mono buffer, rendered ahead of time into an AudioClip.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace wumple::content {

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class Filter { None, LowPass, HighPass, BandPass };

// Attack, decay and release in seconds; sustain is a level (0..1) held until the note ends.
struct Envelope {
    float attack = 0.005f, decay = 0.05f, sustain = 0.7f, release = 0.08f;
    // Level at time t of a note held for `held` seconds (the release follows it).
    float Level(float t, float held) const;
};

struct Note {
    float start = 0;        // seconds into the buffer
    float duration = 0.2f;  // held time; the release rings on after it
    Wave wave = Wave::Sine;
    float freq = 440;
    float freqEnd = 0;       // > 0: glides there (exponentially) over the held time
    float volume = 0.5f;
    Envelope env;
    float vibratoHz = 0, vibratoSemitones = 0;
    float tremoloHz = 0, tremoloDepth = 0;  // amplitude wobble (growls, sobs)
    float duty = 0.5f;       // square wave high time
    float noise = 0;         // 0..1 noise mixed into the tone (breath, grit)
    float detuneCents = 0;   // a second oscillator this far off, for a warmer chorus
    Filter filter = Filter::None;
    float cutoff = 2000, cutoffEnd = 0;  // Hz; cutoffEnd > 0 sweeps the filter over the note
    float resonance = 0.3f;              // 0..0.95
};

class Synth {
public:
    explicit Synth(int sampleRate = 22050, uint64_t seed = 1);

    int sampleRate() const { return rate_; }
    float length() const { return float(buf_.size()) / float(rate_); }
    std::vector<float>& samples() { return buf_; }

    // Mixes a note into the buffer, growing it as needed.
    void Play(const Note& n);
    // The same instrument on several MIDI notes at once, volume shared between them.
    void Chord(const Note& instrument, std::initializer_list<float> midiNotes);
    // Makes the buffer at least this long.
    void Extend(float seconds);

    // Whole-buffer effects.
    void LowPass(float cutoffHz);
    void HighPass(float cutoffHz);
    void Echo(float delaySeconds, float feedback, float mix);
    void Gain(float g);
    void Normalize(float peak = 0.8f);
    void FadeIn(float seconds);
    void FadeOut(float seconds);
    // Keeps exactly loopSeconds, folding what follows into the start with a crossfade, so the
    // end runs on into the beginning without a click.
    void MakeLoop(float loopSeconds, float crossfadeSeconds = 0.05f);

    platform::AudioClipPtr Finish(std::string name);
    // The buffer, clamped to -1..1; the synth is empty afterwards.
    std::vector<float> TakeSamples();

    static float MidiToHz(float midi);
    // "C4" = 60, "F#3", "Bb5", "A-1"; -1 for anything else.
    static int NoteNumber(std::string_view name);

private:
    int rate_;
    uint64_t seed_;
    uint64_t notes_ = 0;
    std::vector<float> buf_;
};

// Plays patterns of steps: one token per step, separated by spaces. A token is a note name
// ("C4", "F#3"), a chord ("C4+E4+G4"), a MIDI number, "x" (the instrument's own frequency, for
// drums), "-" (hold the previous note one more step) or "." (rest); "|" bar lines are ignored.
class StepSequencer {
public:
    StepSequencer(float bpm, int stepsPerBeat = 2) : bpm_(bpm), stepsPerBeat_(stepsPerBeat) {}

    void AddTrack(const Note& instrument, std::string_view pattern, int transpose = 0);
    float stepSeconds() const { return 60.0f / (bpm_ * float(stepsPerBeat_)); }
    int steps() const;  // of the longest track
    float length() const { return float(steps()) * stepSeconds(); }
    // Renders `repeats` passes starting at `start` seconds.
    void Render(Synth& s, float start = 0, int repeats = 1) const;

private:
    struct Hit {
        int step, length;
        std::vector<float> midi;  // empty: the instrument's own frequency
    };
    struct Track {
        Note instrument;
        std::vector<Hit> hits;
        int steps;
    };
    float bpm_;
    int stepsPerBeat_;
    std::vector<Track> tracks_;
};

}  // namespace wumple::content
