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
    const int shown = static_cast<int>(std::max(textures.size(), eggParts.size()));
    i = std::clamp(i, 0, shown) + 1;
    const auto tap = static_cast<std::size_t>(i);
    if (tap < textures.size() && eggMaterial) eggMaterial->mainTexture = textures[tap];
    if (tap <= eggParts.size() && eggParts[tap - 1]) eggParts[tap - 1]->SetActive(true);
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
    ReflectAsset(r, "eggMaterial", eggMaterial);
    ReflectAsset(r, "startTexture", startTexture);
    r.Field("pickAnimClip", pickAnimClip);
    r.Field("a", a);
    r.Op("ChangeTexture", this, &ChangeEggText::ChangeTexture);
}

}  // namespace wumple
