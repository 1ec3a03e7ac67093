// Every sound and tune of the game by name, synthesized from its recipe the first time it is
// asked for and kept. Unknown names get a short soft blip, so a typo is heard, not a crash.
#pragma once

#include <functional>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace wumple::content {

class SoundBank {
public:
    explicit SoundBank(int sampleRate = 22050) : rate_(sampleRate) {}

    // Never null: the blip for an unknown name.
    platform::AudioClipPtr Get(std::string_view name);
    platform::AudioClipPtr Blip();
    // Synthesizes every sound not made yet, spread over up to `threads` threads (each recipe is
    // independent); the bank itself is only touched on the calling thread. onMade, if set, is
    // told (from the worker threads) how many of how many are done, for a loading bar.
    void PreloadAll(unsigned threads, const std::function<void(std::size_t made, std::size_t of)>& onMade = {});
    bool Has(std::string_view name) const;
    // Made to loop seamlessly (ambient sources, crying, music).
    bool IsLoop(std::string_view name) const;
    static const std::vector<std::string>& Names();

    int sampleRate() const { return rate_; }
    std::size_t cachedCount() const { return cache_.size(); }

private:
    int rate_;
    std::map<std::string, platform::AudioClipPtr, std::less<>> cache_;
    platform::AudioClipPtr blip_;
};

}  // namespace wumple::content
