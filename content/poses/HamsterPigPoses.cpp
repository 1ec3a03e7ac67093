/*
 * Computes how far a named part is moved, turned and scaled from its rest pose, given a state and
 * a time. Each evaluator finds the state in its own clip table, turns the time into a phase p from
 * 0 to 1, then picks a formula by state and part. Nothing is remembered between calls, so times
 * can be asked for in any order. The kits at the end bundle part names, evaluator and default
 * lengths for PoseAnimator, which applies the result and blends between states.
 */
#include "content/poses/HamsterPigPoses.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/models/PigModel.h"
#include "content/poses/PoseMath.h"

namespace wumple::content {

using platform::kPi;
using pose::Bump;

namespace {

// The first entry of each table is also the fallback for unknown states, so the resting state must
// stay first.
constexpr std::array<PoseClip, 3> kPigClips = {{{"Hide", 1.0f, true}, {"HP_Idle", 1.6f, false}, {"Eat", 1.6f, false}}};
constexpr std::array<PoseClip, 3> kBombClips = {
    {{"Hide", 1.0f, true}, {"HP_Bomb_Up", 1.4f, false}, {"Explosion", 0.9f, false}}};
constexpr std::array<PoseClip, 2> kDuckClips = {{{"Walk", 0.6f, true}, {"Duck_Click", 0.9f, false}}};
constexpr std::array<PoseClip, 3> kScarecrowClips = {{{"Idle", 3.0f, true}, {"Pick1", 1.2f, false}, {"Pick2", 1.2f, false}}};

// FindClip ignores case, so the evaluators compare against the spelling in the returned clip, not
// the caller's. The table must not be empty.
const PoseClip& ClipOf(std::span<const PoseClip> clips, std::string_view state) {
    const PoseClip* c = FindClip(clips, state);
    return c ? *c : clips[0];
}

// An unknown state gives 0, which Phase rejects in favour of the fallback clip's own length.
float LengthIn(std::span<const PoseClip> clips, std::string_view state) {
    const PoseClip* c = FindClip(clips, state);
    return c ? c->length : 0.0f;
}

// Out of the hole over the first fifth, up, and back down over the last fifth.
float Risen(float p) {
    const auto smooth = [](float x) {
        x = platform::Clamp01(x);
        return x * x * (3 - 2 * x);
    };
    // p = 0.1 gives 0.5, 0.2 to 0.8 holds 1, and 0.9 gives 0.5 again. Both ends are 0, so the clip
    // starts and finishes hidden.
    return smooth(p / 0.2f) * (1 - smooth((p - 0.8f) / 0.2f));
}

// How far up out of the hole: 0 hidden, 1 all the way.
PartPose Lift(float up) {
    PartPose pose;
    pose.position.y = -kHoleDepth * (1 - up);
    return pose;
}

PartPose Add(PartPose a, const PartPose& b) {
    a.position += b.position;
    a.rotation += b.rotation;
    a.scale = {a.scale.x * b.scale.x, a.scale.y * b.scale.y, a.scale.z * b.scale.z};
    return a;
}

PartPose EvaluatePig(std::string_view state, float time, float length, std::string_view part) {
    const PoseClip& clip = ClipOf(kPigClips, state);
    const float p = pose::Phase(time, length, clip.length, clip.loop);
    const std::string_view s = clip.state;
    if (s == "HP_Idle") {
        // Up with a look around, ears perked.
        PartPose pose = EvaluatePose("Happy", time, length, part);
        // The jump gets the same time and length as the rise, so they stay in step: at p = 0.25
        // the lift is complete and the jump peaks, 0.28 above rest.
        return part == "Model" ? Add(Lift(Risen(p)), pose) : pose;
    }
    if (s == "Eat") {
        PartPose pose = EvaluatePose("Eat", time, length, part);
        return part == "Model" ? Add(Lift(1), pose) : pose;
    }
    return part == "Model" ? Lift(0) : PartPose{};
}

const std::vector<std::string>& BombParts() {
    static const std::vector<std::string> names = {"Model"};
    return names;
}

PartPose EvaluateBomb(std::string_view state, float time, float length, std::string_view part) {
    const PoseClip& clip = ClipOf(kBombClips, state);
    const float p = pose::Phase(time, length, clip.length, clip.loop);
    const std::string_view s = clip.state;
    if (part != "Model") return {};
    if (s == "HP_Bomb_Up") {
        PartPose pose = Lift(Risen(p));
        // Three swings, scaled by the rise so the bomb is upright whenever it is fully down.
        pose.rotation.z = 12 * std::sin(p * 6 * kPi) * Risen(p);
        return pose;
    }
    if (s == "Explosion") {
        PartPose pose = Lift(1);
        // Grows from 1 to 1.6 at p = 0.35 and is back to 1 from p = 0.7 on, while the shake fades
        // out only at the end.
        const float swell = 1 + 0.6f * Bump(p, 0.35f, 0.7f);
        pose.scale = {swell, swell, swell};
        pose.rotation.z = 10 * std::sin(p * 14 * kPi) * (1 - p);
        return pose;
    }
    return Lift(0);
}

const std::vector<std::string>& DuckParts() {
    static const std::vector<std::string> names = {"Model", "Head", "WingL", "WingR"};
    return names;
}

PartPose EvaluateDuck(std::string_view state, float time, float length, std::string_view part) {
    const PoseClip& clip = ClipOf(kDuckClips, state);
    const float p = pose::Phase(time, length, clip.length, clip.loop);
    const float w = p * 2 * kPi;
    PartPose pose;
    const float side = part == "WingL" ? 1.0f : -1.0f;
    if (clip.state == "Duck_Click") {
        if (part == "Model") pose.position.y = 0.35f * std::sin(p * kPi);
        // Four beats between 0 and 70 degrees, mirrored by side. The clip starts and ends at 35,
        // so PoseAnimator's blend hides the step from the walk.
        if (part == "WingL" || part == "WingR") pose.rotation.z = side * (35 + 35 * std::sin(w * 4));
        if (part == "Head") pose.rotation.x = -20 * std::sin(p * kPi);
        return pose;
    }
    if (part == "Model") {
        pose.rotation.z = 7 * std::sin(w);
        // The absolute value gives two bobs per sideways rock, one for each step.
        pose.position.y = 0.03f * std::abs(std::sin(w));
    }
    if (part == "Head") pose.rotation.x = 6 * std::sin(w * 2);
    if (part == "WingL" || part == "WingR") pose.rotation.z = side * 6 * std::abs(std::sin(w));
    return pose;
}

const std::vector<std::string>& ScarecrowParts() {
    static const std::vector<std::string> names = {"Model", "Head", "ArmL", "ArmR"};
    return names;
}

PartPose EvaluateScarecrow(std::string_view state, float time, float length, std::string_view part) {
    const PoseClip& clip = ClipOf(kScarecrowClips, state);
    const float p = pose::Phase(time, length, clip.length, clip.loop);
    const float w = p * 2 * kPi;
    PartPose pose;
    const float side = part == "ArmL" ? 1.0f : -1.0f;
    if (clip.state == "Pick1") {
        const float eased = p * p * (3 - 2 * p);
        // Ends on a full 360, which looks like rest. PoseAnimator reduces the angle to within one
        // turn before blending, so the spin does not unwind.
        if (part == "Model") pose.rotation.y = 360 * eased;
        if (part == "ArmL" || part == "ArmR") pose.rotation.z = side * 25 * std::sin(p * kPi);
        return pose;
    }
    if (clip.state == "Pick2") {
        if (part == "Model") pose.rotation.z = 14 * std::sin(w * 2) * (1 - p);
        if (part == "ArmL" || part == "ArmR") pose.rotation.z = side * 40 * std::abs(std::sin(w * 3));
        // Tilts against the body, and fades with it to 0 at the end.
        if (part == "Head") pose.rotation.z = -18 * std::sin(w * 2) * (1 - p);
        return pose;
    }
    if (part == "Model") pose.rotation.z = 2 * std::sin(w);
    if (part == "Head") pose.rotation.z = 4 * std::sin(w + 0.8f);
    return pose;
}

}  // namespace

std::span<const PoseClip> HolePigClips() { return kPigClips; }
std::span<const PoseClip> HoleBombClips() { return kBombClips; }
std::span<const PoseClip> DuckClips() { return kDuckClips; }
std::span<const PoseClip> ScarecrowClips() { return kScarecrowClips; }

// Built on first use and kept until exit, since PoseAnimator holds only a pointer to its kit.
const PoseKit& HolePigKit() {
    static const PoseKit kit{&PigModel::PartNames, &EvaluatePig, [](std::string_view s) { return LengthIn(kPigClips, s); }};
    return kit;
}

const PoseKit& HoleBombKit() {
    static const PoseKit kit{&BombParts, &EvaluateBomb, [](std::string_view s) { return LengthIn(kBombClips, s); }};
    return kit;
}

const PoseKit& DuckKit() {
    static const PoseKit kit{&DuckParts, &EvaluateDuck, [](std::string_view s) { return LengthIn(kDuckClips, s); }};
    return kit;
}

const PoseKit& ScarecrowKit() {
    static const PoseKit kit{&ScarecrowParts, &EvaluateScarecrow,
                             [](std::string_view s) { return LengthIn(kScarecrowClips, s); }};
    return kit;
}

}  // namespace wumple::content
