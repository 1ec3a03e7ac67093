/*
 * Steps a character through a list of poses on a timer and moves two UI fills meanwhile. Start and
 * NextPose both go through Enter, which sets how long the pose stays and starts it; Update adds up
 * the held time and calls NextPose once it is spent. The animator and the widgets may be null, and
 * their part is then skipped.
 */
#include "scenes/DemoDirector.h"

#include <algorithm>
#include <cmath>

#include "content/poses/Poses.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wumple {

using namespace wumple::platform;

void DemoDirector::Start() {
    if (!poses.empty()) Enter(0);
}

void DemoDirector::NextPose() {
    if (!poses.empty()) Enter((index_ + 1) % int(poses.size()));
}

void DemoDirector::Enter(int index) {
    index_ = index;
    held_ = 0;
    const std::string& state = poses[std::size_t(index)];
    float length = content::DefaultClipLength(state);
    // A loop is held for whole rounds: a 1 s clip with minHold 2.5 gets ceil(2.5) = 3 rounds, so 3
    // s. The 0.1 floor prevents a division by zero for a zero length, where the outer max then
    // gives minHold.
    hold_ = content::IsLoopingState(state) ? std::max(minHold, length * std::ceil(minHold / std::max(length, 0.1f)))
                                           : std::max(length + 0.6f, 1.0f);
    if (animator) animator->Play(state);
    if (poseLabel) poseLabel->text = "Pose: " + state;
}

void DemoDirector::Update() {
    const float dt = float(services().time->deltaTime);
    time_ += dt;
    // The animator's own speed slider also speeds up the show.
    held_ += dt * (animator ? std::max(animator->speed, 0.0f) : 1.0f);
    if (index_ >= 0 && held_ >= hold_) NextPose();
    const float t = float(time_);
    if (fillBar) fillBar->SetFillAmount(0.55f + 0.4f * std::sin(t * 0.9f));
    if (radial) {
        radial->SetFillAmount(std::fmod(t * 0.2f, 1.0f));
        int percent = int(radial->fillAmount() * 100.0f);
        // The text is rebuilt only when the whole percent changes, not on each frame.
        if (radialLabel && percent != shownPercent_) {
            shownPercent_ = percent;
            radialLabel->text = std::to_string(percent) + "%";
        }
    }
}

void DemoDirector::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("animator", animator);
    r.Field("poses", poses);
    r.Field("minHold", minHold);
    r.Op("NextPose", this, &DemoDirector::NextPose);
}

}  // namespace wumple
