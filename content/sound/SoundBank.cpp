#include "content/sound/SoundBank.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "content/sound/SoundRecipes.h"

namespace wumple::content {

namespace {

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

platform::AudioClipPtr Render(const SoundRecipe& r, int rate) {
    Synth s(rate, SeedOf(r.name));
    r.render(s);
    if (r.loopSeconds > 0) s.MakeLoop(r.loopSeconds, std::min(0.08f, r.loopSeconds * 0.1f));
    s.Normalize(r.peak);
    return s.Finish(std::string(r.name));
}

}  // namespace

platform::AudioClipPtr SoundBank::Get(std::string_view name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    const SoundRecipe* r = Find(name);
    if (!r) return Blip();
    auto clip = Render(*r, rate_);
    cache_.emplace(std::string(name), clip);
    return clip;
}

void SoundBank::PreloadAll(unsigned threads, const std::function<void(std::size_t, std::size_t)>& onMade) {
    std::vector<const SoundRecipe*> todo;
    for (const SoundRecipe& r : SoundRecipes())
        if (cache_.find(r.name) == cache_.end()) todo.push_back(&r);
    std::vector<platform::AudioClipPtr> made(todo.size());
    std::atomic<std::size_t> next{0}, done{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < todo.size();) {
            made[i] = Render(*todo[i], rate_);
            const std::size_t n = done.fetch_add(1) + 1;
            if (onMade) onMade(n, todo.size());
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < std::max(1u, threads); ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    for (std::size_t i = 0; i < todo.size(); ++i) cache_.emplace(std::string(todo[i]->name), made[i]);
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
