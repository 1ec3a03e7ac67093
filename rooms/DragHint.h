// Things that are dragged, not tapped (the saucepan, the cereal box): a tap gives them a little
// nudge and shows "Drag me!" for a moment, so a player who taps learns what to do with them.
#pragma once

#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"

namespace wumple::platform {
class ClipPlayer;
}

namespace wumple {

class DragHint : public platform::Component {
    WUMPLE_COMPONENT(DragHint)
public:
    static constexpr const char* kNudgeClip = "Nudge";

    platform::ClipPlayer* nudge = nullptr;  // plays kNudgeClip
    platform::GameObject* hint = nullptr;   // the bubble, hidden until a tap
    float hintSeconds = 1.5f;

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const platform::PointerEvent& e) override;
    void OnDisable() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence ShowHint();
};

}  // namespace wumple
