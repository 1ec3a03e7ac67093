// Every sound and tune of the game by name. A clip handed out is deferred: it is synthesized
// from its recipe the first time its samples are needed (or earlier, by a ClipBaker in the
// background) and kept. Unknown names get a short soft blip, so a typo is heard, not a crash.
#pragma once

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
    // Every recipe's clip, in the recipes' order, for making in the background. The clips are
    // independent of the bank and of each other, so any thread may make them; the bank itself is
    // only touched on the calling thread.
    std::vector<platform::AudioClipPtr> All();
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
