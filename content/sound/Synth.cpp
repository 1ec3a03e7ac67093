/*
 * Renders notes into one growing float buffer and shapes the result into a clip. Play adds each
 * Note on top of what is there, while the effects rewrite the whole buffer in place, so they touch
 * only what was played before them. TakeSamples or Finish comes last, since it empties the buffer.
 * StepSequencer turns text patterns into timed hits and feeds them to Play.
 */
#include "content/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "content/Rng.h"
#include "platform/math/Math.h"

namespace wumple::content {

using platform::kPi;

namespace {

// Band-limited step correction for the square and saw edges; keeps high notes from fizzing.
float PolyBlep(float t, float dt) {
    // Just after the edge the correction climbs from -1 to 0 within one sample's worth of phase.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    // Just before the edge it climbs from 0 to 1, so both sides of a corrected jump meet in the
    // middle.
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Oscillator(Wave w, float phase, float dt, float duty, Rng& rng) {
    switch (w) {
        case Wave::Sine: return std::sin(phase * 2.0f * kPi);
        case Wave::Square: {
            float v = phase < duty ? 1.0f : -1.0f;
            v += PolyBlep(phase, dt);
            // The falling edge sits at duty, so the phase is shifted to bring that point to 0:
            // with duty 0.25, phase 0.25 becomes 0.
            v -= PolyBlep(std::fmod(phase + 1.0f - duty, 1.0f), dt);
            return v * 0.7f;
        }
        // The saw drops where the phase wraps, so the correction is subtracted here.
        case Wave::Saw: return (2.0f * phase - 1.0f - PolyBlep(phase, dt)) * 0.8f;
        case Wave::Triangle: return 1.0f - 4.0f * std::abs(phase - 0.5f);
        case Wave::Noise: return rng.Signed();
    }
    return 0;
}

// Trapezoidal state-variable filter: stable at any cutoff, cheap to sweep.
struct Svf {
    // ic1 and ic2 carry the signal's history from sample to sample. Set leaves them alone, which
    // lets the cutoff move in mid-note without restarting the filter.
    float ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0, k = 1;
    void Set(float cutoff, float resonance, int rate) {
        // The tangent below shoots up towards half the sample rate, so the cutoff stops at 45% of
        // it: 21600 Hz at a rate of 48000.
        float fc = std::clamp(cutoff, 10.0f, float(rate) * 0.45f);
        float g = std::tan(kPi * fc / float(rate));
        // Damping runs from 2 at no resonance down to 0.1 at the 0.95 limit; it must stay above 0
        // or the filter would ring without end.
        k = 2.0f - 2.0f * std::clamp(resonance, 0.0f, 0.95f);
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    float Run(float v0, Filter f) {
        float v3 = v0 - ic2;
        float v1 = a1 * ic1 + a2 * v3;
        float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        switch (f) {
            case Filter::LowPass: return v2;
            case Filter::BandPass: return v1 * k;  // unity gain at the centre
            case Filter::HighPass: return v0 - k * v1 - v2;
            case Filter::None: break;
        }
        return v0;
    }
};

}  // namespace

// Gives the gain t seconds into a note held for `held` seconds. With attack 0.01, decay 0.1 and
// sustain 0.5, t = 0.06 is halfway down the decay and gives 0.75.
float Envelope::Level(float t, float held) const {
    if (t < 0) return 0;
    auto before = [&](float x) {
        if (x < attack) return attack > 0 ? x / attack : 1.0f;
        x -= attack;
        if (x < decay) return 1.0f + (sustain - 1.0f) * (x / decay);
        return sustain;
    };
    if (t < held) return before(t);
    float r = t - held;
    if (r >= release) return 0;
    // Release starts from the level reached at note end, not from sustain, so a note cut short in
    // its attack or decay does not jump.
    return before(held) * (1.0f - r / std::max(release, 1e-5f));
}

Synth::Synth(int sampleRate, uint64_t seed) : rate_(std::max(sampleRate, 1000)), seed_(seed) {}

void Synth::Extend(float seconds) {
    size_t n = size_t(std::max(0.0f, seconds) * float(rate_));
    if (buf_.size() < n) buf_.resize(n, 0.0f);
}

// Mixes one note into the buffer, growing it to fit duration plus release. A negative start plays
// the whole note from 0 rather than cutting its beginning.
void Synth::Play(const Note& n) {
    const float total = n.duration + n.env.release;
    const size_t begin = size_t(std::max(0.0f, n.start) * float(rate_));
    const size_t count = size_t(total * float(rate_));
    if (count == 0) return;
    if (buf_.size() < begin + count) buf_.resize(begin + count, 0.0f);

    // Each note gets its own noise stream from the seed and a running count, so the same calls in
    // the same order give the same sound. Adding or moving a note shifts the noise of those after
    // it.
    Rng rng(seed_ * 7919u + ++notes_);
    Svf svf;
    const bool sweep = n.filter != Filter::None && n.cutoffEnd > 0;
    if (n.filter != Filter::None) svf.Set(n.cutoff, n.resonance, rate_);
    const float inv = 1.0f / float(rate_);
    const float detune = std::pow(2.0f, n.detuneCents / 1200.0f);
    const float ratio = n.freqEnd > 0 && n.freq > 0 ? n.freqEnd / n.freq : 1.0f;
    // The second voice starts a quarter cycle ahead so the detuned pair does not begin in step.
    float phase = 0, phase2 = 0.25f;
    for (size_t i = 0; i < count; ++i) {
        const float t = float(i) * inv;
        const float held = n.duration > 0 ? std::min(t / n.duration, 1.0f) : 1.0f;
        // The glide is even in pitch and stays at freqEnd through the release: 440 to 880 Hz
        // passes about 622 Hz halfway.
        float f = n.freq * (ratio != 1.0f ? std::pow(ratio, held) : 1.0f);
        if (n.vibratoSemitones != 0)
            f *= std::pow(2.0f, n.vibratoSemitones * std::sin(2 * kPi * n.vibratoHz * t) / 12.0f);
        const float dt = std::min(f * inv, 0.5f);
        float v = Oscillator(n.wave, phase, dt, n.duty, rng);
        if (n.detuneCents != 0) {
            v = 0.5f * (v + Oscillator(n.wave, phase2, dt * detune, n.duty, rng));
            phase2 += dt * detune;
            phase2 -= std::floor(phase2);
        }
        phase += dt;
        phase -= std::floor(phase);
        if (n.noise > 0) v = v * (1.0f - n.noise) + rng.Signed() * n.noise;
        if (n.filter != Filter::None) {
            // Retuning costs a tangent and powers, so it happens once every 16 samples. The sweep
            // is geometric over the whole note, release included: 400 to 1600 Hz passes 800 Hz
            // halfway.
            if (sweep && (i & 15) == 0)
                svf.Set(n.cutoff * std::pow(n.cutoffEnd / n.cutoff, std::min(t / std::max(total, 1e-4f), 1.0f)),
                        n.resonance, rate_);
            v = svf.Run(v, n.filter);
        }
        float amp = n.volume * n.env.Level(t, n.duration);
        // Tremolo only ever lowers the level, moving between 1 - depth and 1.
        if (n.tremoloDepth > 0) amp *= 1.0f - n.tremoloDepth * (0.5f + 0.5f * std::sin(2 * kPi * n.tremoloHz * t));
        buf_[begin + i] += v * amp;
    }
}

void Synth::Chord(const Note& instrument, std::initializer_list<float> midiNotes) {
    Note n = instrument;
    // Dividing by the square root of the note count keeps big chords about as loud as small ones:
    // four notes at 0.4 play at 0.2 each.
    n.volume = instrument.volume / std::sqrt(float(std::max<size_t>(1, midiNotes.size())));
    for (float m : midiNotes) {
        n.freq = MidiToHz(m);
        // Scales the glide's end with the pitch so every chord note glides by the same interval.
        if (instrument.freqEnd > 0) n.freqEnd = n.freq * instrument.freqEnd / instrument.freq;
        Play(n);
    }
}

void Synth::LowPass(float cutoffHz) {
    Svf f;
    f.Set(cutoffHz, 0.0f, rate_);
    for (float& s : buf_) s = f.Run(s, Filter::LowPass);
}

void Synth::HighPass(float cutoffHz) {
    Svf f;
    f.Set(cutoffHz, 0.0f, rate_);
    for (float& s : buf_) s = f.Run(s, Filter::HighPass);
}

// Adds decaying repeats and lengthens the buffer so they can ring out. The tail lasts until
// repeats fall to about 1%, at most six delays: feedback 0.3 needs about 3.8.
void Synth::Echo(float delaySeconds, float feedback, float mix) {
    size_t d = size_t(delaySeconds * float(rate_));
    if (d == 0) return;
    // Room for a few repeats to ring out.
    size_t tail = size_t(float(d) * std::min(6.0f, std::log(0.01f) / std::log(std::clamp(feedback, 0.05f, 0.9f))));
    std::vector<float> wet(buf_.size() + tail, 0.0f);
    for (size_t i = 0; i < wet.size(); ++i) {
        float dry = i < buf_.size() ? buf_[i] : 0.0f;
        // Reads wet, not the dry buffer, so each repeat feeds the next one; this needs the samples
        // filled in rising order.
        float back = i >= d ? wet[i - d] : 0.0f;
        wet[i] = dry + back * feedback;
    }
    buf_.resize(wet.size(), 0.0f);
    // The dry sound stays as it is; mix scales the repeats.
    for (size_t i = 0; i < buf_.size(); ++i) buf_[i] += (wet[i] - buf_[i]) * mix;
}

void Synth::Gain(float g) {
    for (float& s : buf_) s *= g;
}

void Synth::Normalize(float peak) {
    float m = 0;
    for (float s : buf_) m = std::max(m, std::abs(s));
    // A nearly silent buffer is left alone, which avoids dividing by zero.
    if (m > 1e-6f) Gain(peak / m);
}

void Synth::FadeIn(float seconds) {
    size_t n = std::min(buf_.size(), size_t(seconds * float(rate_)));
    for (size_t i = 0; i < n; ++i) buf_[i] *= float(i) / float(n);
}

void Synth::FadeOut(float seconds) {
    size_t n = std::min(buf_.size(), size_t(seconds * float(rate_)));
    for (size_t i = 0; i < n; ++i) buf_[buf_.size() - 1 - i] *= float(i) / float(n);
}

void Synth::MakeLoop(float loopSeconds, float crossfadeSeconds) {
    size_t len = size_t(loopSeconds * float(rate_));
    size_t xf = std::min(len, size_t(crossfadeSeconds * float(rate_)));
    if (buf_.size() < len + xf) buf_.resize(len + xf, 0.0f);
    for (size_t i = 0; i < xf; ++i) {
        float t = float(i) / float(xf);
        buf_[i] = buf_[i] * t + buf_[len + i] * (1.0f - t);
    }
    buf_.resize(len);
}

// Clamps and hands over the samples, leaving the buffer empty but the note count running on.
std::vector<float> Synth::TakeSamples() {
    for (float& s : buf_) s = std::clamp(s, -1.0f, 1.0f);
    std::vector<float> out = std::move(buf_);
    buf_.clear();
    return out;
}

platform::AudioClipPtr Synth::Finish(std::string name) {
    return std::make_shared<platform::AudioClip>(std::move(name), rate_, TakeSamples());
}

float Synth::MidiToHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

// Reads a letter, any sharps or flats and an octave, or returns -1. C4 gives (4 + 1) * 12 + 0 = 60
// and Bb3 gives 58.
int Synth::NoteNumber(std::string_view s) {
    if (s.empty()) return -1;
    static constexpr int base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    // Clearing this bit turns lower case into upper case.
    char c = char(s[0] & ~0x20);
    if (c < 'A' || c > 'G') return -1;
    int n = base[c - 'A'];
    size_t i = 1;
    while (i < s.size() && (s[i] == '#' || s[i] == 'b')) n += s[i++] == '#' ? 1 : -1;
    if (i >= s.size()) return -1;
    bool neg = s[i] == '-';
    if (neg) ++i;
    if (i >= s.size()) return -1;
    int octave = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        octave = octave * 10 + (s[i] - '0');
    }
    if (neg) octave = -octave;
    int midi = (octave + 1) * 12 + n;
    return midi >= 0 && midi <= 127 ? midi : -1;
}

void StepSequencer::AddTrack(const Note& instrument, std::string_view pattern, int transpose) {
    Track t{instrument, {}, 0};
    std::istringstream in{std::string(pattern)};
    std::string tok;
    while (in >> tok) {
        // Bar lines are for the reader and take up no step.
        if (tok == "|") continue;
        if (tok == "-") {
            // Lengthens the last hit only if it reaches this step; after a rest, a dash is just
            // another rest. "C4 - . -" is one hit of length 2 in four steps.
            if (!t.hits.empty() && t.hits.back().step + t.hits.back().length == t.steps) ++t.hits.back().length;
        } else if (tok != ".") {
            // An "x" leaves midi empty, which makes Render play the instrument at its own pitch,
            // untransposed.
            Hit h{t.steps, 1, {}};
            if (tok != "x") {
                std::string_view rest = tok;
                while (!rest.empty()) {
                    size_t plus = rest.find('+');
                    std::string_view part = rest.substr(0, plus);
                    int m = Synth::NoteNumber(part);
                    // A part that is no note name but all digits is taken as a MIDI number, so
                    // "60+64" is a chord too.
                    if (m < 0 && !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos)
                        m = std::stoi(std::string(part));
                    if (m >= 0) h.midi.push_back(float(m + transpose));
                    rest = plus == std::string_view::npos ? std::string_view{} : rest.substr(plus + 1);
                }
            }
            t.hits.push_back(std::move(h));
        }
        ++t.steps;
    }
    tracks_.push_back(std::move(t));
}

int StepSequencer::steps() const {
    int n = 0;
    for (auto& t : tracks_) n = std::max(n, t.steps);
    return n;
}

void StepSequencer::Render(Synth& s, float start, int repeats) const {
    const float step = stepSeconds();
    const float pass = length();
    for (int r = 0; r < repeats; ++r) {
        for (const Track& t : tracks_) {
            for (const Hit& h : t.hits) {
                Note n = t.instrument;
                n.start = start + float(r) * pass + float(h.step) * step;
                // Held notes stop a touch early so repeated notes re-articulate; a single step
                // lasts no longer than the instrument's own note (plucks and drums stay short).
                n.duration = float(h.length) * step * 0.92f;
                if (h.length == 1 && t.instrument.duration > 0) n.duration = std::min(n.duration, t.instrument.duration);
                if (h.midi.empty()) {
                    s.Play(n);
                } else {
                    n.volume = t.instrument.volume / std::sqrt(float(h.midi.size()));
                    for (float m : h.midi) {
                        n.freq = Synth::MidiToHz(m);
                        n.freqEnd = t.instrument.freqEnd > 0 ? n.freq * t.instrument.freqEnd / t.instrument.freq : 0;
                        s.Play(n);
                    }
                }
            }
        }
    }
    // Keeps rests at the end of the pattern as silence, so the buffer covers every pass in full.
    // Releases ringing past that point are not cut.
    s.Extend(start + pass * float(repeats));
}

}  // namespace wumple::content
