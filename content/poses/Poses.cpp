#include "content/poses/Poses.h"

#include "content/poses/PoseMath.h"

#include <array>
#include <cctype>
#include <cmath>

namespace wumple::content {

using platform::kPi;
using platform::Quat;
using platform::Vec3;
using pose::Bump;
using pose::Pulse;

namespace {

constexpr std::array<PoseClip, 24> kClips = {{
    {"Idle", 2.0f, true},
    {"Walk", 1.0f, true},
    {"Sit", 2.0f, true},
    {"Eat", 3.0f, false},
    {"Cry", 1.5f, true},
    {"Happy", 1.0f, false},
    {"Dance", 2.0f, true},
    {"No", 1.2f, false},
    {"Sleep", 3.0f, true},
    {"Seat", 2.0f, true},
    // Touch reactions: three dances, annoyed shakes standing and seated, and the strokes.
    {"Dance1", 2.0f, true},
    {"Dance2", 1.6f, true},
    {"Dance3", 1.8f, true},
    {"BadTouch", 1.0f, false},
    {"BadTouch1", 1.2f, false},
    {"BadTouch2", 1.4f, false},
    {"BadTouchSeat1", 0.6f, false},
    {"LongTouch", 1.6f, true},
    {"GoodTouch", 1.6f, true},
    {"GoodTouchSeat", 1.6f, true},
    // After-meal reactions: a fart and a burp (also the disgusted shudder).
    {"Puk", 0.8f, false},
    {"Otrizhka", 1.0f, false},
    // The end of the story: looking up at the player while asked, then nodding yes.
    {"EndMenu", 2.0f, true},
    {"Yes", 1.2f, true},
}};

const PoseClip* Find(std::string_view state) { return FindClip(kClips, state); }

enum class Part { Model, Body, Head, Snout, EarL, EarR, EyeL, EyeR, LegFL, LegFR, LegBL, LegBR, Tail, Other };

Part PartOf(std::string_view n) {
    static constexpr std::pair<std::string_view, Part> table[] = {
        {"Model", Part::Model}, {"Body", Part::Body},   {"Head", Part::Head},   {"Snout", Part::Snout},
        {"EarL", Part::EarL},   {"EarR", Part::EarR},   {"EyeL", Part::EyeL},   {"EyeR", Part::EyeR},
        {"LegFL", Part::LegFL}, {"LegFR", Part::LegFR}, {"LegBL", Part::LegBL}, {"LegBR", Part::LegBR},
        {"Tail", Part::Tail}};
    for (auto& [name, part] : table)
        if (name == n) return part;
    return Part::Other;
}

// +1 for the left-hand parts (at -X), -1 for the right.
float SideOf(Part p) { return (p == Part::EarL || p == Part::EyeL || p == Part::LegFL || p == Part::LegBL) ? 1.0f : -1.0f; }
bool IsFront(Part p) { return p == Part::LegFL || p == Part::LegFR; }
bool IsLeg(Part p) { return p >= Part::LegFL && p <= Part::LegBR; }
bool IsEar(Part p) { return p == Part::EarL || p == Part::EarR; }
bool IsEye(Part p) { return p == Part::EyeL || p == Part::EyeR; }

void Breathe(PartPose& pose, Part part, float w, float depth) {
    if (part == Part::Body) {
        float b = std::sin(w) * depth;
        pose.scale = {1 + b, 1 + b * 1.4f, 1 + b};
    } else if (part == Part::Head) {
        pose.position.y += std::sin(w) * depth * 0.4f;
    }
}

// Two blinks per clip at fixed phases, so the eyes close briefly and never at the loop point.
void Blink(PartPose& pose, Part part, float p) {
    if (!IsEye(part)) return;
    float b = std::max(Bump(p, 0.42f, 0.08f), Bump(p, 0.86f, 0.07f));
    pose.scale.y *= 1.0f - 0.9f * b;
}

PartPose Idle(Part part, float p, float w) {
    PartPose pose;
    Breathe(pose, part, w, 0.022f);
    Blink(pose, part, p);
    if (IsEar(part)) pose.rotation.z = SideOf(part) * 3.0f * std::sin(w);
    if (part == Part::Tail) pose.rotation.y = 12.0f * std::sin(2 * w);
    if (part == Part::Head) pose.rotation.z = 2.5f * std::sin(w);
    return pose;
}

PartPose Walk(Part part, float p, float w) {
    PartPose pose;
    Blink(pose, part, p);
    switch (part) {
        case Part::Model: pose.position.y = 0.025f * Pulse(w, 2); break;
        case Part::Body: pose.rotation.z = 3.0f * std::sin(w); break;
        case Part::Head:
            pose.rotation.x = 4.0f * std::sin(2 * w);
            pose.rotation.z = -3.0f * std::sin(w);
            break;
        case Part::Tail: pose.rotation.y = 25.0f * std::sin(2 * w); break;
        default: break;
    }
    if (IsLeg(part)) {
        // Diagonal pairs move together, as a trotting animal's do.
        bool pairA = part == Part::LegFL || part == Part::LegBR;
        pose.rotation.x = (pairA ? 28.0f : -28.0f) * std::sin(w);
    }
    if (IsEar(part)) pose.rotation.x = 8.0f * std::sin(2 * w + 0.8f);
    return pose;
}

// Sitting on the haunches: the body leans back, the back legs fold forward under it.
PartPose Sitting(Part part, float p, float w, bool inSeat) {
    PartPose pose;
    Breathe(pose, part, w, 0.02f);
    Blink(pose, part, p);
    switch (part) {
        case Part::Model:
            pose.rotation.x = -22.0f;
            pose.position = {0, -0.07f, -0.06f};
            if (inSeat) pose.rotation.z = 2.5f * std::sin(w);
            break;
        case Part::Head: pose.rotation.x += 16.0f; break;
        case Part::LegBL:
        case Part::LegBR: pose.rotation.x = -62.0f; break;
        case Part::LegFL:
        case Part::LegFR:
            // In a seat the front legs rest forward on the table; on the floor they prop the pig up.
            pose.rotation.x = inSeat ? -38.0f + 4.0f * SideOf(part) * std::sin(w) : 20.0f;
            break;
        case Part::Tail: pose.rotation.y = 8.0f * std::sin(w); break;
        default: break;
    }
    return pose;
}

PartPose Eat(Part part, float /*p*/, float w) {
    PartPose pose;
    // Three dips to the bowl, chewing while the head is down.
    float dip = Pulse(w, 3);
    float chew = std::sin(w * 18) * dip;
    switch (part) {
        case Part::Head:
            pose.rotation.x = 24.0f * dip;
            pose.position = {0, -0.04f * dip, 0.03f * dip};
            break;
        case Part::Snout: pose.scale = {1 + 0.06f * chew, 1 - 0.08f * chew, 1}; break;
        case Part::Body: pose.rotation.x = 4.0f * dip; break;
        case Part::Tail: pose.rotation.y = 20.0f * std::sin(4 * w); break;
        default: break;
    }
    if (IsEar(part)) pose.rotation.x = 10.0f * dip + 4.0f * chew;
    if (IsEye(part)) pose.scale.y = 1.0f - 0.55f * dip;  // happy squint while munching
    return pose;
}

PartPose Cry(Part part, float /*p*/, float w) {
    PartPose pose;
    // Sobs: the body hitches twice per clip, head hangs, ears droop, eyes squeezed.
    float sob = Pulse(w, 2);
    float shake = std::sin(w * 8);
    switch (part) {
        case Part::Model: pose.rotation.z = 2.5f * shake * sob; break;
        case Part::Body: pose.scale = {1 + 0.03f * sob, 1 - 0.04f * sob, 1 + 0.03f * sob}; break;
        case Part::Head:
            pose.rotation.x = 8.0f + 5.0f * sob;
            pose.position.y = -0.02f * sob;
            pose.rotation.z = 4.0f * shake * sob;
            break;
        case Part::Tail: pose.scale = {0.8f, 0.8f, 0.8f}; break;
        default: break;
    }
    if (IsEar(part)) pose.rotation.x = 30.0f + 5.0f * sob;
    // Sad, not cross: half-closed eyes whose outer corners droop (inner corners down would
    // read as a frown), screwed up a little more at each sob.
    if (IsEye(part)) {
        pose.scale.y = 0.6f - 0.1f * sob;
        pose.rotation.z = -SideOf(part) * 18.0f;
    }
    return pose;
}

PartPose Happy(Part part, float p, float w) {
    PartPose pose;
    // Crouch, jump, land and squash, back to rest at the end of the clip.
    float air = std::max(0.0f, std::sin(w));
    float squash = std::max(0.0f, -std::sin(w));
    switch (part) {
        case Part::Model:
            pose.position.y = 0.28f * air;
            pose.scale = {1 + 0.08f * squash, 1 - 0.12f * squash, 1 + 0.08f * squash};
            pose.rotation.x = -8.0f * air;
            break;
        case Part::Head: pose.rotation.x = -10.0f * air; break;
        case Part::Tail: pose.rotation.y = 35.0f * std::sin(6 * w); break;
        default: break;
    }
    if (IsLeg(part)) pose.rotation.x = (IsFront(part) ? -35.0f : 35.0f) * air;
    if (IsEar(part)) pose.rotation.x = -20.0f * air;
    if (IsEye(part)) pose.scale.y = 1.0f - 0.6f * Bump(p, 0.75f, 0.4f);
    return pose;
}

PartPose Dance(Part part, float p, float w) {
    PartPose pose;
    Blink(pose, part, p);
    float bounce = Pulse(w, 4);
    switch (part) {
        case Part::Model:
            // One full turn per clip (the wrap lands on the same orientation) while bouncing.
            pose.rotation.y = 360.0f * p;
            pose.position.y = 0.06f * bounce;
            pose.rotation.z = 6.0f * std::sin(2 * w);
            break;
        case Part::Head: pose.rotation.z = 10.0f * std::sin(2 * w); break;
        case Part::Tail: pose.rotation.y = 40.0f * std::sin(4 * w); break;
        default: break;
    }
    if (IsLeg(part)) {
        // Front legs wave in the air, back legs stamp.
        pose.rotation.x = IsFront(part) ? -35.0f * Pulse(w, 4) + SideOf(part) * 15.0f * std::sin(4 * w)
                                        : 12.0f * SideOf(part) * std::sin(4 * w);
    }
    if (IsEar(part)) pose.rotation.x = 12.0f * std::sin(4 * w + SideOf(part));
    return pose;
}

PartPose No(Part part, float p, float w) {
    PartPose pose;
    Blink(pose, part, p);
    // Three firm shakes that fade in and out with the clip.
    float env = Pulse(w);
    float shake = std::sin(w * 3) * env;
    switch (part) {
        case Part::Head:
            pose.rotation.y = 28.0f * shake;
            pose.rotation.x = -5.0f * env;
            break;
        case Part::Body: pose.rotation.y = -5.0f * shake; break;
        default: break;
    }
    if (IsEar(part)) pose.rotation.z = SideOf(part) * 12.0f * std::abs(shake);
    return pose;
}

PartPose Puk(Part part, float p, float w) {
    PartPose pose;
    // Bottom up, a startled hop, and a sheepish look back.
    const float env = Pulse(w);
    const float hop = Bump(p, 0.35f, 0.25f);
    switch (part) {
        case Part::Model:
            pose.position.y = 0.08f * hop;
            pose.rotation.x = 10.0f * env;
            break;
        case Part::Head: pose.rotation.y = 30.0f * Bump(p, 0.7f, 0.45f); break;
        case Part::Tail: pose.rotation.x = -50.0f * env; break;
        default: break;
    }
    if (IsLeg(part) && !IsFront(part)) pose.rotation.x = -15.0f * env;
    if (IsEye(part)) pose.scale.y = 1.0f + 0.25f * hop;
    if (IsEar(part)) pose.rotation.x = -25.0f * hop;
    return pose;
}

PartPose Otrizhka(Part part, float p, float w) {
    PartPose pose;
    // Chest puffed, head thrown back as it comes up, a shudder after.
    const float up = Bump(p, 0.3f, 0.3f);
    const float shudder = std::sin(w * 6) * Bump(p, 0.7f, 0.3f);
    switch (part) {
        case Part::Body: pose.scale = {1 + 0.06f * up, 1 + 0.04f * up, 1 + 0.06f * up}; break;
        case Part::Head:
            pose.rotation.x = -22.0f * up;
            pose.rotation.z = 6.0f * shudder;
            break;
        case Part::Snout: pose.scale = {1 + 0.15f * up, 1 + 0.15f * up, 1}; break;
        case Part::Model: pose.rotation.z = 3.0f * shudder; break;
        default: break;
    }
    if (IsEye(part)) pose.scale.y = 1.0f - 0.7f * up;
    if (IsEar(part)) pose.rotation.z = SideOf(part) * 15.0f * up;
    return pose;
}

PartPose Yes(Part part, float p, float w) {
    PartPose pose;
    Blink(pose, part, p);
    // Two big nods, ears flapping along.
    const float nod = std::sin(w * 2);
    switch (part) {
        case Part::Head: pose.rotation.x = 16.0f * nod; break;
        case Part::Body: pose.rotation.x = 3.0f * nod; break;
        default: break;
    }
    if (IsEar(part)) pose.rotation.x = -14.0f * nod;
    return pose;
}

PartPose EndMenu(Part part, float p, float w) {
    PartPose pose = Idle(part, p, w);
    // Head tilted up and to one side: waiting for the answer.
    if (part == Part::Head) {
        pose.rotation.x += -10.0f;
        pose.rotation.z += 8.0f;
    }
    return pose;
}

PartPose Sleep(Part part, float /*p*/, float w) {
    PartPose pose;
    // Lying on the belly, legs tucked out front and back, eyes shut, slow deep breaths.
    Breathe(pose, part, w, 0.035f);
    switch (part) {
        case Part::Model: pose.position.y = -0.16f; break;
        case Part::Head:
            pose.position += Vec3{0, -0.06f, 0.01f};
            pose.rotation.x += 10.0f;
            pose.rotation.z = 6.0f;
            break;
        case Part::LegFL:
        case Part::LegFR: pose.rotation.x = -80.0f; break;
        case Part::LegBL:
        case Part::LegBR: pose.rotation.x = 80.0f; break;
        case Part::Tail: pose.scale = {0.9f, 0.9f, 0.9f}; break;
        default: break;
    }
    if (IsEar(part)) pose.rotation.x = 18.0f + 2.0f * std::sin(w);
    if (IsEye(part)) pose.scale.y = 0.12f;
    return pose;
}


// Side to side: hops from foot to foot, the body rocking the other way, ears flying.
PartPose DanceSway(Part part, float p, float w) {
    PartPose pose;
    Blink(pose, part, p);
    float hop = std::abs(std::sin(2 * w));
    float side = std::sin(2 * w);
    switch (part) {
        case Part::Model:
            pose.position = {0.08f * side, 0.09f * hop, 0};
            pose.rotation.z = -10.0f * side;
            break;
        case Part::Head: pose.rotation.z = 14.0f * side; break;
        case Part::Tail: pose.rotation.y = 45.0f * std::sin(6 * w); break;
        default: break;
    }
    if (IsLeg(part)) pose.rotation.z = SideOf(part) * 12.0f * side + (IsFront(part) ? -10.0f * hop : 0.0f);
    if (IsEar(part)) pose.rotation.z = SideOf(part) * 20.0f * hop;
    return pose;
}

// Up on the back legs, front trotters waving, turning half a round each way.
PartPose DanceTwirl(Part part, float p, float w) {
    PartPose pose;
    Blink(pose, part, p);
    float up = Pulse(w, 2);
    switch (part) {
        case Part::Model:
            pose.rotation.x = -18.0f * up;
            pose.rotation.y = 90.0f * std::sin(w);
            pose.position.y = 0.05f * up + 0.04f * std::abs(std::sin(4 * w));
            break;
        case Part::Head: pose.rotation.x = 10.0f * up; break;
        case Part::Tail: pose.rotation.y = 40.0f * std::sin(8 * w); break;
        default: break;
    }
    if (IsLeg(part))
        pose.rotation.x = IsFront(part) ? -60.0f * up + SideOf(part) * 20.0f * std::sin(6 * w) : 10.0f * up;
    if (IsEar(part)) pose.rotation.x = -15.0f * up + 10.0f * std::sin(6 * w);
    return pose;
}

// Annoyed: a stamp of the front feet, a hard shake of the head, ears flat back.
PartPose Stamp(Part part, float p, float w, float shakes) {
    PartPose pose;
    float env = Pulse(w);
    float shake = std::sin(w * shakes) * env;
    float stamp = std::max(0.0f, std::sin(w * 3));
    switch (part) {
        case Part::Model: pose.position.y = -0.02f * stamp * env; break;
        case Part::Body: pose.scale = {1 + 0.05f * env, 1 - 0.04f * env, 1 + 0.05f * env}; break;
        case Part::Head:
            pose.rotation.y = 26.0f * shake;
            pose.rotation.x = 10.0f * env;
            break;
        case Part::Snout: pose.scale = {1 + 0.1f * env, 1 + 0.1f * env, 1}; break;
        case Part::Tail: pose.scale = {0.8f, 0.8f, 0.8f}; break;
        default: break;
    }
    if (IsLeg(part) && IsFront(part)) pose.rotation.x = -30.0f * stamp * env;
    if (IsEar(part)) pose.rotation.x = -35.0f * env;
    if (IsEye(part)) pose.scale.y = 1.0f - 0.5f * env;  // a cross squint
    (void)p;
    return pose;
}

// In a huff: turns its back on the player, looks over its shoulder, turns back.
PartPose TurnAway(Part part, float p, float w) {
    PartPose pose;
    float away = Pulse(w);
    switch (part) {
        case Part::Model: pose.rotation.y = 150.0f * away; break;
        case Part::Head: pose.rotation.y = -35.0f * Bump(p, 0.5f, 0.3f); break;
        case Part::Tail: pose.rotation.y = 30.0f * std::sin(8 * w) * away; break;
        default: break;
    }
    if (IsEar(part)) pose.rotation.x = -25.0f * away;
    if (IsEye(part)) pose.scale.y = 1.0f - 0.4f * away;
    return pose;
}

// Being stroked: eyes shut, leaning into the hand, a slow happy sway and a wagging tail.
PartPose Stroked(Part part, float p, float w, bool inSeat) {
    PartPose pose = inSeat ? Sitting(part, p, w, true) : PartPose{};
    if (!inSeat) Breathe(pose, part, w, 0.02f);
    float sway = std::sin(w);
    switch (part) {
        case Part::Model:
            pose.rotation.z += 5.0f * sway;
            if (!inSeat) pose.position.y -= 0.02f * (0.5f + 0.5f * std::sin(2 * w));
            break;
        case Part::Head:
            pose.rotation.z += 12.0f * sway;
            pose.rotation.x += -8.0f;
            break;
        case Part::Tail: pose.rotation.y = 35.0f * std::sin(6 * w); break;
        default: break;
    }
    if (IsEar(part)) pose.rotation.x = 22.0f;
    if (IsEye(part)) pose.scale.y = 0.18f;
    return pose;
}

}  // namespace

const PoseClip* FindClip(std::span<const PoseClip> clips, std::string_view state) {
    auto same = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    };
    for (const PoseClip& c : clips)
        if (same(c.state, state)) return &c;
    return nullptr;
}

std::span<const PoseClip> PoseClips() { return kClips; }

float DefaultClipLength(std::string_view state) {
    const PoseClip* c = Find(state);
    return c ? c->length : 0.0f;
}

bool IsLoopingState(std::string_view state) {
    const PoseClip* c = Find(state);
    return c && c->loop;
}

bool IsKnownState(std::string_view state) { return Find(state) != nullptr; }

PartPose EvaluatePose(std::string_view state, float time, float length, std::string_view partName) {
    const PoseClip* clip = Find(state);
    if (!clip) clip = &kClips[0];
    const float p = pose::Phase(time, length, clip->length, clip->loop);
    const float w = p * 2.0f * kPi;
    const Part part = PartOf(partName);
    if (part == Part::Other) return {};
    const std::string_view s = clip->state;
    if (s == "Walk") return Walk(part, p, w);
    if (s == "Sit") return Sitting(part, p, w, false);
    if (s == "Seat") return Sitting(part, p, w, true);
    if (s == "Eat") return Eat(part, p, w);
    if (s == "Cry") return Cry(part, p, w);
    if (s == "Happy") return Happy(part, p, w);
    if (s == "Dance" || s == "Dance1") return Dance(part, p, w);
    if (s == "Dance2") return DanceSway(part, p, w);
    if (s == "Dance3") return DanceTwirl(part, p, w);
    if (s == "BadTouch" || s == "BadTouch1") return Stamp(part, p, w, s == "BadTouch" ? 3 : 4);
    if (s == "BadTouch2") return TurnAway(part, p, w);
    if (s == "BadTouchSeat1") {
        PartPose seat = Sitting(part, p, w, true);
        PartPose shake = Stamp(part, p, w, 3);
        return {seat.position, seat.rotation + shake.rotation, Scale(seat.scale, shake.scale)};
    }
    if (s == "LongTouch" || s == "GoodTouch") return Stroked(part, p, w, false);
    if (s == "GoodTouchSeat") return Stroked(part, p, w, true);
    if (s == "No") return No(part, p, w);
    if (s == "Yes") return Yes(part, p, w);
    if (s == "EndMenu") return EndMenu(part, p, w);
    if (s == "Sleep") return Sleep(part, p, w);
    if (s == "Puk") return Puk(part, p, w);
    if (s == "Otrizhka") return Otrizhka(part, p, w);
    return Idle(part, p, w);
}

LocalPose ApplyPose(const LocalPose& rest, const PartPose& pose) {
    return {rest.position + pose.position, (rest.rotation * Quat::Euler(pose.rotation)).Normalized(),
            Scale(rest.scale, pose.scale)};
}

PartPose BlendPoses(const PartPose& a, const PartPose& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.rotation, b.rotation, t), Lerp(a.scale, b.scale, t)};
}

}  // namespace wumple::content
