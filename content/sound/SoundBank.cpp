/*
 * Hands out the game's clips by name, keeping one clip per known name. Get looks in cache_, then
 * in the recipe table, and stores a clip that holds a callback to Render, not finished samples.
 * All fills the cache through Get, and names without a recipe share the clip made by Blip.
 */
#include "content/sound/SoundBank.h"

#include <algorithm>

#include "content/sound/SoundRecipes.h"

namespace wumple::content {

namespace {

// The first match wins, so a later recipe that repeats a name is not returned.
const SoundRecipe* Find(std::string_view name) {
    for (const SoundRecipe& r : SoundRecipes())
        if (r.name == name) return &r;
    return nullptr;
}

// Each sound gets its own seed from its name, so adding a recipe never changes another one.
uint64_t SeedOf(std::string_view name) {
    uint64_t h = 1469598103934665603ull;
    for (char c : name) h = (h ^ uint8_t(c)) * 1099511628211ull;
    return h;
}

std::vector<float> Render(const SoundRecipe& r, int rate) {
    Synth s(rate, SeedOf(r.name));
    r.render(s);
    // Loops of 0.8 s or more pass 0.08 s as the second argument and shorter ones a tenth of their
    // length, so 0.5 s gives 0.05. This comes before Normalize so that the level is set on the
    // finished loop.
    if (r.loopSeconds > 0) s.MakeLoop(r.loopSeconds, std::min(0.08f, r.loopSeconds * 0.1f));
    s.Normalize(r.peak);
    return s.TakeSamples();
}

}  // namespace

platform::AudioClipPtr SoundBank::Get(std::string_view name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    const SoundRecipe* r = Find(name);
    if (!r) return Blip();
    // The recipes live as long as the program.
    auto clip = std::make_shared<platform::AudioClip>(std::string(name), rate_, [r, rate = rate_] { return Render(*r, rate); });
    // Unknown names have already returned, so they add nothing to the cache.
    cache_.emplace(std::string(name), clip);
    return clip;
}

std::vector<platform::AudioClipPtr> SoundBank::All() {
    std::vector<platform::AudioClipPtr> all;
    for (const SoundRecipe& r : SoundRecipes()) all.push_back(Get(r.name));
    return all;
}

platform::AudioClipPtr SoundBank::Blip() {
    if (!blip_) {
        Synth s(rate_, 1);
        RenderBlip(s);
        s.Normalize(0.3f);
        blip_ = s.Finish("blip");
    }
    return blip_;
}

bool SoundBank::Has(std::string_view name) const { return Find(name) != nullptr; }

bool SoundBank::IsLoop(std::string_view name) const {
    const SoundRecipe* r = Find(name);
    return r && r->loopSeconds > 0;
}

const std::vector<std::string>& SoundBank::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const SoundRecipe& r : SoundRecipes()) v.emplace_back(r.name);
        return v;
    }();
    return names;
}

}  // namespace wumple::content
