#include "core/ChangeEggText.h"

#include <algorithm>

#include "pet/ReflectHelpers.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void ChangeEggText::Start() {
    if (eggMaterial) eggMaterial->mainTexture = startTexture;
    for (platform::GameObject* part : eggParts)
        if (part) part->SetActive(false);
}

void ChangeEggText::ChangeTexture() {
    if (a) {
        // A tap during the wait changes nothing, but the next one counts again.
        a = false;
        return;
    }
    a = true;
    // The count can be set from outside: below 0 counts as no taps yet, and past the last texture
    // and crack further taps show nothing new, so it stops there.
    const int levels = std::max(static_cast<int>(textures.size()) - 1, static_cast<int>(eggParts.size()));
    const int total = std::max(taps, levels);
    i = std::clamp(i, 0, total) + 1;
    // The cracks grow evenly over the taps, the last one on the last tap.
    const int level = std::min(levels, (i * levels + total - 1) / std::max(total, 1));
    const auto shown = static_cast<std::size_t>(level);
    if (shown < textures.size() && eggMaterial) eggMaterial->mainTexture = textures[shown];
    for (std::size_t k = 0; k < shown && k < eggParts.size(); ++k)
        if (eggParts[k]) eggParts[k]->SetActive(true);
    StartSequence(WaitTap());
}

platform::Sequence ChangeEggText::WaitTap() {
    co_await platform::Wait(pickAnimClip);
    a = false;
}

void ChangeEggText::OnPointerClick(const platform::PointerEvent&) { ChangeTexture(); }

void ChangeEggText::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    ReflectAssets(r, "textures", textures);
    r.Field("eggParts", eggParts);
    r.Field("i", i);
    r.Field("taps", taps);
    ReflectAsset(r, "eggMaterial", eggMaterial);
    ReflectAsset(r, "startTexture", startTexture);
    r.Field("pickAnimClip", pickAnimClip);
    r.Field("a", a);
    r.Op("ChangeTexture", this, &ChangeEggText::ChangeTexture);
}

}  // namespace wumple
