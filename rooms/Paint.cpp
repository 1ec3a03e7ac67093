/*
 * Steps through Textures tap by tap, swapping the main texture of the frame's material.
 */
#include "rooms/Paint.h"

#include "pet/ReflectHelpers.h"

namespace wumple {

void Paint::Start() { i = 0; }

void Paint::ChangeTextPaint() {
    if (Textures.empty()) return;
    // The wrap waits for the next tap: with three pictures i stands at 3 after the third, and the
    // fourth tap shows picture 0 again.
    if (i >= static_cast<int>(Textures.size())) i = 0;
    StartSequence(ApplySequence(Textures[static_cast<std::size_t>(i)]));
    ++i;
}

// Applied on the same frame, as a one-step sequence.
platform::Sequence Paint::ApplySequence(platform::TexturePtr tex) {
    if (PaintMaterial) PaintMaterial->mainTexture = std::move(tex);
    co_return;
}

void Paint::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    ReflectAssets(r, "Textures", Textures);
    ReflectAsset(r, "PaintMaterial", PaintMaterial);
    r.Field("i", i);
    r.Op("ChangeTextPaint", this, &Paint::ChangeTextPaint);
}

}  // namespace wumple
