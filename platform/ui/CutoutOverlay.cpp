/*
 * Decides where the dimming layer takes the pointer: everywhere outside the hole, which is worked
 * out afresh on each test.
 */
#include "platform/ui/CutoutOverlay.h"

#include "platform/ui/RectTransform.h"

namespace wumple::platform {

Rect CutoutOverlay::HoleScreenRect() const { return holeTarget ? holeTarget->ScreenRect() : holeRect; }

bool CutoutOverlay::HitTest(Vec2 point, const Rect&) const { return !HoleScreenRect().Contains(point); }

void CutoutOverlay::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("holeTarget", holeTarget);
    r.Op("SetHoleRect", 4, [this](const OpArgs& a, std::string& error) -> std::string {
        float v[4];
        for (int i = 0; i < 4; ++i)
            if (!detail::ParseArg(a[std::size_t(i)], v[i])) {
                // The rect is stored only after all four numbers parse, so a bad argument leaves
                // the old hole.
                error = "expects x y width height";
                return {};
            }
        holeRect = {v[0], v[1], v[2], v[3]};
        // A target would take precedence over the rect just set.
        holeTarget = nullptr;
        return {};
    });
}

}  // namespace wumple::platform
