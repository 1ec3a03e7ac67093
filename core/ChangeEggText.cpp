#include "core/ChangeEggText.h"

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
    ++i;
    if (i < static_cast<int>(textures.size()) && eggMaterial) eggMaterial->mainTexture = textures[static_cast<std::size_t>(i)];
    if (i <= static_cast<int>(eggParts.size()) && eggParts[static_cast<std::size_t>(i - 1)])
        eggParts[static_cast<std::size_t>(i - 1)]->SetActive(true);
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
