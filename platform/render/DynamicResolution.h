// Picks the scale of the 3D pass from what drawing costs: lower (to kMin) when frames run past
// what the frame rate leaves for them, higher again when there is room. Steps are a tenth, with a
// wait after each so one slow frame or the next step's own effect is not taken for a trend, and
// raising waits longer than lowering so it does not swing back and forth. A step down that did
// not make frames cheaper (stretching the smaller picture back up has a cost of its own, which on
// a software renderer can outweigh the pixels saved) is undone and not tried again for a while.
// The first frames of a scene, which pay for building the driver's pipelines, are not shown to it
// (see DesktopFrontEnd). Below the full scale, frames that fit but never have that room still try
// the step up now and then, and keep it if frames still fit: the smaller scale may be what costs.
#pragma once

namespace wumple::platform {

class DynamicResolution {
public:
    static constexpr float kMin = 0.6f, kMax = 1.0f, kStep = 0.1f;
    static constexpr int kSettleFrames = 20, kRaiseFrames = 90, kBlockFrames = 600, kProbeFrames = 300;

    // A fixed scale is kept whatever the frames cost; 0 goes back to following them.
    void Fix(float scale);
    bool fixed() const { return fixed_; }
    float scale() const { return scale_; }
    // One frame's drawing cost against the frame's budget (the time between frames at the rate
    // asked for); returns the scale for the next frame.
    float Update(double drawMs, double budgetMs);

private:
    float MoveTo(float scale);

    float scale_ = kMax;
    bool fixed_ = false;
    double smooth_ = 0;
    int wait_ = 0, roomy_ = 0, blocked_ = 0;
    // Frames below the full scale that fit the budget without the room a step up waits for:
    // after kProbeFrames of them the step up is tried anyway (see Update).
    int fitting_ = 0, probeBlocked_ = 0;
    bool probe_ = false;
    // A step down on trial: the scale before it and what frames cost there.
    bool trial_ = false;
    float previous_ = kMax;
    double beforeMs_ = 0;
};

}  // namespace wumple::platform
