/*
 * Each LateUpdate reads from the screen whether a mouse drives the pointer, reports back whether
 * the game draws its own, and then shows, skins and places the image to match. OnDisable withdraws
 * that report, so the flag does not outlast the component.
 */
#include "rooms/CursorA.h"

#include "pet/ReflectHelpers.h"
#include "platform/input/Input.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace wumple {

void CursorA::Start() {
    if (image) image->sprite = tex;
}

void CursorA::LateUpdate() {
    platform::Screen* screen = services().screen;
    const bool mouse = screen && screen->mousePointer;
    if (screen) screen->drawnPointer = mouse;
    if (!image) return;
    if (image->enabled() != mouse) image->SetEnabled(mouse);
    const platform::Input* in = services().input;
    if (!mouse || !in || !canvas) return;
    image->sprite = in->GetPointer() ? texPick : tex;
    const float scale = canvas->Scale();
    if (auto* rt = image->gameObject()->GetComponent<platform::RectTransform>(); rt && scale > 0) {
        const platform::Vec2 p = in->pointerPosition();
        // Turns screen pixels counted from the top into canvas units counted from the bottom. On a
        // 720 pixel high screen at scale 2, a pointer at (100, 120) lands at (50, 300).
        rt->anchoredPosition = {p.x / scale, (static_cast<float>(screen->height) - p.y) / scale};
    }
}

// Gone with its scene: the system pointer comes back.
void CursorA::OnDisable() {
    if (platform::Screen* screen = services().screen) screen->drawnPointer = false;
}

void CursorA::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    ReflectAsset(r, "tex", tex);
    ReflectAsset(r, "texPick", texPick);
    r.Field("image", image);
    r.Field("canvas", canvas);
}

}  // namespace wumple
