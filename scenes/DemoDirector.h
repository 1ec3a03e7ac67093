// Keeps the demo room lively: walks the pig through every pose in turn and animates the fill
// bar and the clock icon.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class Image;
class Text;
}  // namespace wumple::platform

namespace wumple {

class DemoDirector : public platform::Component {
    WUMPLE_COMPONENT(DemoDirector)
public:
    platform::Animator* animator = nullptr;
    platform::Text* poseLabel = nullptr;    // "Pose: Sit"
    platform::Image* fillBar = nullptr;     // horizontal fill, eases up and down
    platform::Image* radial = nullptr;      // radial fill, goes round
    platform::Text* radialLabel = nullptr;  // the radial fill in percent
    // States stepped through, in order; each is held for its clip length (looping clips at least
    // minHold seconds, so short loops are seen a few times).
    std::vector<std::string> poses;
    float minHold = 2.5f;

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

    int poseIndex() const { return index_; }
    // Jumps to the next pose now.
    void NextPose();

private:
    void Enter(int index);
    int index_ = -1;
    float held_ = 0, hold_ = 0;
    double time_ = 0;
    int shownPercent_ = -1;
};

}  // namespace wumple
