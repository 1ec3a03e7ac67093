// The tutorial's pointing hand with its circle. It plays the cursor animations of the
// tutorial's animator: taps on the spot, a drag from the spot towards the pet, a stroke over it.
// The animations' clip events show and hide the circle as the finger presses and lifts.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class RectTransform;
class Image;
}  // namespace wumple::platform

namespace wumple {

class TutCursor : public platform::Component {
    WUMPLE_COMPONENT(TutCursor)
public:
    platform::GameObject* circle = nullptr;
    platform::RectTransform* hand = nullptr;  // placed by its fingertip
    platform::Image* handImage = nullptr;
    // The hand pointing up, and pointing down for targets low on the screen (it would hang off
    // the bottom edge), with their fingertips as fractions of the picture.
    platform::SpritePtr handUp, handDown, handRight;
    platform::Vec2 tipUp{0.35f, 0.94f}, tipDown{0.35f, 0.06f}, tipRight{0.94f, 0.65f};
    platform::Animator* animator = nullptr;
    // Where the pet stands, from the canvas's centre in canvas units: drags lead there.
    platform::Vec2 petPoint{0, -40};
    // Targets beside open lists, which are drawn over everything: the hand points at them from
    // the left.
    std::vector<platform::GameObject*> sideTargets;

    void CircleEnable();
    void CircleDisable();

    void LateUpdate() override;
    void Reflect(platform::Reflector& r) override;

    // The cursor animations, each with its clip length and whether the finger drags (towards
    // the pet) or strokes; the rest tap.
    struct Motion {
        const char* name;
        float length;
        enum Kind { Tap, Drag, Stroke } kind;
    };
    static const Motion kMotions[9];

private:
    // The centre of the cursor's target and the whole canvas, in canvas units.
    bool TargetPlace(platform::Vec2& centre, platform::Rect& canvasRect) const;
    platform::Vec2 DragOffset() const;
    // Where the cursor's target sits: the hand comes from below, from above (low on the
    // screen) or from the left (at the right edge, where lists open over it).
    enum class Way { Up, Down, Right };
    Way WayTo() const;
};

}  // namespace wumple
