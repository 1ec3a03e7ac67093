/*
 * Works out the pose of one part of the toilet creature or its parasite at a moment of a named
 * clip, from the arguments alone and with no memory between calls. An evaluator looks up the clip,
 * gets the phase p from pose::Phase, derives the angle w, maps the part name to an enum and calls
 * the function for that clip. Helpers such as Raise or Squint test the part themselves, so the
 * clip functions call them without conditions. The PoseKit functions bundle evaluators, part names
 * and lengths for callers.
 */
#include "content/poses/CreaturePoses.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/models/ToiletModel.h"
#include "content/poses/PoseMath.h"

namespace wumple::content {

using platform::kPi;
using pose::Bump;
using pose::Pulse;

namespace {

// Name, length and whether the clip loops. "Idle" has to stay first because the evaluator falls
// back to entry 0. The array size is written out: too many entries fail to compile, but too few
// leave blank clips at the end, so change the 20 along with the list.
constexpr std::array<PoseClip, 20> kCreatureClips = {{
    {"Idle", 2.5f, true},
    {"Sleep", 3.0f, true},
    {"NoWant", 1.5f, false},
    {"No", 1.0f, false},
    {"GreenButton", 2.0f, false},
    {"Song", 10.0f, false},
    {"WashOut", 2.5f, false},
    {"Pick1", 1.0f, false},
    {"Pick2", 1.2f, false},
    {"Eat", 2.0f, true},
    {"Yes", 1.0f, true},
    {"Wash", 1.2f, true},
    {"Hospital", 2.0f, false},
    {"Happy", 2.0f, true},
    {"Attack", 1.0f, true},
    {"EndAttack", 2.0f, false},
    {"Puk", 1.5f, false},
    {"Otrizhka", 1.3f, false},
    {"Be", 1.4f, false},
    {"GetOut", 1.5f, false},
}};

// Other stands for names without a pose here, such as "Base" or "Cheeks".
enum class Part { Model, Bowl, Seat, Lid, Tank, TankLid, Button, Handle, EyeL, EyeR, Mouth, ArmL, ArmR, Other };

Part PartOf(std::string_view n) {
    static constexpr std::pair<std::string_view, Part> table[] = {
        {"Model", Part::Model}, {"Bowl", Part::Bowl},       {"Seat", Part::Seat},     {"Lid", Part::Lid},
        {"Tank", Part::Tank},   {"TankLid", Part::TankLid}, {"Button", Part::Button}, {"Handle", Part::Handle},
        {"EyeL", Part::EyeL},   {"EyeR", Part::EyeR},       {"Mouth", Part::Mouth},   {"ArmL", Part::ArmL},
        {"ArmR", Part::ArmR}};
    // Compares whole names, so "Tank" and "TankLid" stay apart. A name that isn't in the table is
    // no error; it becomes Other and gets the default pose.
    for (auto& [name, part] : table)
        if (name == n) return part;
    return Part::Other;
}

bool IsEye(Part p) { return p == Part::EyeL || p == Part::EyeR; }
bool IsArm(Part p) { return p == Part::ArmL || p == Part::ArmR; }
// +1 for the left-hand parts (at -X), -1 for the right.
float SideOf(Part p) { return p == Part::EyeL || p == Part::ArmL ? 1.0f : -1.0f; }

// Arms hang from the shoulders: raising swings them out and up, reaching swings them forward.
void Raise(PartPose& pose, Part part, float degrees) {
    // Adds to the angle, so several calls on one pose sum up. The arms turn opposite ways: 90
    // gives -90 for ArmL and +90 for ArmR, which takes a hanging arm straight out to its side.
    // Negative degrees, as in Sleep, pull the arms inwards.
    if (IsArm(part)) pose.rotation.z += part == Part::ArmL ? -degrees : degrees;
}
void Reach(PartPose& pose, Part part, float degrees) {
    // Both arms take the same sign, since a negative turn about x moves a hanging arm towards +Z.
    // This is a different axis from Raise, so the two can be called in either order.
    if (IsArm(part)) pose.rotation.x -= degrees;
}
void OpenLid(PartPose& pose, Part part, float degrees) {
    // Relies on the lid's origin being at its back hinge; a negative x turn then lifts the front
    // edge.
    if (part == Part::Lid) pose.rotation.x -= degrees;
}
void Squint(PartPose& pose, Part part, float open) {
    // Multiplies the height, with 1 as fully open, so squints and blinks stack: 0.5 and then 0.4
    // give 0.2. A pose that assigns pose.scale for the eyes must do so first, or the squint is
    // lost.
    if (IsEye(part)) pose.scale.y *= open;
}
void Mouth(PartPose& pose, Part part, float wide, float open) {
    // Scales what is already there and leaves the depth alone; 1 and 1 change nothing.
    if (part == Part::Mouth) pose.scale = {pose.scale.x * wide, pose.scale.y * open, pose.scale.z};
}
void Breathe(PartPose& pose, Part part, float w, float depth) {
    // Assigns the scale outright, so an earlier scale on the tank would be lost. At sin(w) = 1 and
    // depth 0.03 the tank is 1.03 wide and 1.039 tall.
    if (part == Part::Tank) {
        const float b = std::sin(w) * depth;
        pose.scale = {1 + b, 1 + b * 1.3f, 1 + b};
    }
}
void Blink(PartPose& pose, Part part, float p) {
    // Two blinks per clip, placed at p 0.38 and 0.84. max takes the stronger one instead of adding
    // them, and a Bump of 1 still leaves a tenth of the eye's height.
    Squint(pose, part, 1.0f - 0.9f * std::max(Bump(p, 0.38f, 0.08f), Bump(p, 0.84f, 0.07f)));
}

PartPose Idle(Part part, float p, float w) {
    PartPose pose;
    Breathe(pose, part, w, 0.015f);
    Blink(pose, part, p);
    if (part == Part::Model) pose.rotation.z = 1.5f * std::sin(w);
    // SideOf shifts the phase by one radian either way, so the arms sway out of step. The waves
    // run once per clip, so the end of the loop meets its start.
    Raise(pose, part, 4.0f * std::sin(w + SideOf(part)));
    return pose;
}

PartPose Sleep(Part part, float, float w) {
    PartPose pose;
    Breathe(pose, part, w, 0.03f);
    if (part == Part::Model) {
        pose.position.y = -0.02f;
        pose.rotation.z = 5.0f;
    }
    // A tenth of the height reads as shut; 0 would flatten the eye and its pupil completely.
    Squint(pose, part, 0.1f);
    Mouth(pose, part, 0.6f, 0.5f + 0.6f * Pulse(w));
    Raise(pose, part, -14.0f);
    return pose;
}

// Arms folded, a firm turn away to each side, a sulky squint.
PartPose NoWant(Part part, float, float w) {
    PartPose pose;
    const float env = Pulse(w);
    // Three full swings from side to side, with env setting how far they go.
    if (part == Part::Model) pose.rotation.y = 24.0f * std::sin(3 * w) * env;
    Squint(pose, part, 1.0f - 0.5f * env);
    Mouth(pose, part, 1.2f, 1.0f - 0.6f * env);
    Reach(pose, part, 70.0f * env);
    Raise(pose, part, -20.0f * env);
    return pose;
}

// A start of fright: jumps back, eyes and mouth wide, arms up and shaking.
PartPose OhNo(Part part, float p, float w) {
    PartPose pose;
    const float env = Bump(p, 0.4f, 0.8f);
    if (part == Part::Model) {
        pose.position.y = 0.04f * env;
        pose.rotation.x = -8.0f * env;
    }
    // The depth stays at 1, so the widened eyes don't push further out of the face.
    if (IsEye(part)) pose.scale = {1 + 0.25f * env, 1 + 0.25f * env, 1};
    Mouth(pose, part, 0.8f, 1 + 1.2f * env);
    // 110 degrees carries the arms above the shoulders. The shake of 10 rides on top and is scaled
    // by the same env, so it fades with the rest.
    Raise(pose, part, 110.0f * env + 10.0f * std::sin(12 * w) * env);
    return pose;
}

// The green button goes down and the creature lights up: a shiver, arms up, a big grin.
PartPose GreenButton(Part part, float p, float w) {
    PartPose pose;
    // The press is placed at p 0.12 and the joy at 0.6, so the button is down before the creature
    // is at its happiest.
    const float press = Bump(p, 0.12f, 0.2f);
    const float joy = Bump(p, 0.6f, 0.8f);
    if (part == Part::Button) pose.position.y = -0.025f * press;
    if (part == Part::Model) {
        pose.rotation.z = 4.0f * std::sin(30 * w) * joy;
        pose.position.y = 0.05f * Pulse(w, 2) * joy;
    }
    Squint(pose, part, 1.0f - 0.55f * joy);
    Mouth(pose, part, 1 + 0.5f * joy, 1 + 0.6f * joy);
    Raise(pose, part, 130.0f * joy + 15.0f * std::sin(8 * w + SideOf(part)) * joy);
    // Multiplies onto the squint above, so a blink closes the eyes further instead of replacing
    // the grin's squint.
    Blink(pose, part, p);
    return pose;
}

// Singing: the lid flaps on the beat, the body sways, the arms conduct.
PartPose Song(Part part, float p, float w) {
    PartPose pose;
    // Sixteen beats per clip, shared by the lid, the mouth and, through 16 * w, the tank.
    const float beat = Pulse(w, 16);
    OpenLid(pose, part, 10.0f + 16.0f * beat);
    Mouth(pose, part, 1.1f, 1 + 1.3f * beat);
    if (part == Part::Model) {
        pose.rotation.z = 6.0f * std::sin(4 * w);
        pose.position.x = 0.03f * std::sin(4 * w);
    }
    Breathe(pose, part, 16 * w, 0.025f);
    Squint(pose, part, 1.0f - 0.5f * std::max(Bump(p, 0.3f, 0.2f), Bump(p, 0.75f, 0.2f)));
    // The arms are half a turn of phase apart, so one is at 100 degrees while the other is at 20.
    Raise(pose, part, 60.0f + 40.0f * std::sin(8 * w + (part == Part::ArmL ? 0.0f : kPi)));
    return pose;
}

// The flush: the handle goes down, the lid lifts, and the creature whirls once round.
PartPose WashOut(Part part, float p, float w) {
    PartPose pose;
    // The whirl fills p 0.2 to 0.8 and is clamped outside it; the next line softens both ends. At
    // p 0.35 spin is 0.25, ease is 0.0625 * 2.5 = 0.156, and the body has turned 56 degrees.
    const float spin = std::clamp((p - 0.2f) / 0.6f, 0.0f, 1.0f);
    const float ease = spin * spin * (3 - 2 * spin);
    if (part == Part::Handle) pose.rotation.z = -35.0f * Bump(p, 0.12f, 0.24f);
    OpenLid(pose, part, 30.0f * Bump(p, 0.5f, 0.9f));
    if (part == Part::Model) {
        pose.rotation.y = 360.0f * ease;
        pose.position.y = 0.04f * std::sin(ease * kPi);
    }
    // sin(ease * kPi) is 0 before and after the whirl and 1 halfway round, so squint, arms and
    // height follow the turn and not the clock.
    Squint(pose, part, 1.0f - 0.7f * std::sin(ease * kPi));
    Raise(pose, part, 90.0f * std::sin(ease * kPi));
    (void)w;
    return pose;
}

// Tap one: a hop with a squash on landing.
PartPose Pick1(Part part, float p, float w) {
    PartPose pose;
    // One sine split in two: the positive half is the hop, the negative half the squash. At p 0.25
    // the body is 0.14 up; at p 0.75 it is down and scaled to 1.06 wide and 0.91 tall.
    const float air = std::max(0.0f, std::sin(w));
    const float squash = std::max(0.0f, -std::sin(w));
    if (part == Part::Model) {
        pose.position.y = 0.14f * air;
        pose.scale = {1 + 0.06f * squash, 1 - 0.09f * squash, 1 + 0.06f * squash};
    }
    OpenLid(pose, part, 20.0f * air);
    // Placed at p 0.75 to meet the deepest squash.
    Squint(pose, part, 1.0f - 0.6f * Bump(p, 0.75f, 0.4f));
    Mouth(pose, part, 1.2f, 1 + air);
    Raise(pose, part, 80.0f * air);
    return pose;
}

// Tap two: a giggle, wobbling on the spot and flapping the arms.
PartPose Pick2(Part part, float, float w) {
    PartPose pose;
    const float env = Pulse(w);
    if (part == Part::Model) pose.rotation.z = 8.0f * std::sin(6 * w) * env;
    // env scales the breathing, the wobble and the flapping together, while the mouth stays 1.3
    // wide for the whole clip.
    Breathe(pose, part, 12 * w, 0.03f * env);
    Squint(pose, part, 1.0f - 0.6f * env);
    Mouth(pose, part, 1.3f, 1 + 0.8f * env);
    Raise(pose, part, (40.0f + 30.0f * std::sin(12 * w)) * env);
    return pose;
}

// Munching: the lid chomps, a happy squint, the hands on the belly.
PartPose Eat(Part part, float, float w) {
    PartPose pose;
    // One wave moves lid, mouth and body, so the body dips lowest just as the lid is widest open.
    const float chomp = Pulse(w, 4);
    OpenLid(pose, part, 5.0f + 30.0f * chomp);
    Mouth(pose, part, 1.1f, 1 + 0.8f * chomp);
    if (part == Part::Model) pose.position.y = -0.015f * chomp;
    Squint(pose, part, 0.5f);
    Reach(pose, part, 40.0f);
    return pose;
}

// A food on its way: leaning in, lid up, hands out.
PartPose Yes(Part part, float, float w) {
    PartPose pose;
    // Stays between 20 and 30 degrees. Six whole waves fit in the clip, so the loop joins up.
    OpenLid(pose, part, 25.0f + 5.0f * std::sin(6 * w));
    if (part == Part::Model) pose.rotation.x = 6.0f;
    if (IsEye(part)) pose.scale = {1.2f, 1.2f, 1};
    Mouth(pose, part, 1, 1.6f);
    Reach(pose, part, 60.0f + 8.0f * std::sin(6 * w));
    return pose;
}

// Under the shower: eyes shut, a pleased shiver, scrubbing its head.
PartPose Wash(Part part, float, float w) {
    PartPose pose;
    if (part == Part::Model) pose.rotation.z = 2.0f * std::sin(20 * w);
    Squint(pose, part, 0.15f);
    Mouth(pose, part, 1.3f, 0.8f);
    // The arms move between 80 and 120 degrees, slightly out of phase, so the scrubbing isn't a
    // mirror image.
    Raise(pose, part, 100.0f + 20.0f * std::sin(10 * w + SideOf(part)));
    return pose;
}

// The injection: leaning away, trembling, eyes squeezed shut.
PartPose Hospital(Part part, float p, float w) {
    PartPose pose;
    // Placed at the middle of the clip, it drives the lean, the tremble, the squint and the arms
    // alike. The negative x turn below leans the body back, away from +Z.
    const float env = Bump(p, 0.5f, 1.0f);
    if (part == Part::Model) {
        pose.rotation.x = -10.0f * env;
        pose.rotation.z = 3.0f * std::sin(25 * w) * env;
    }
    Squint(pose, part, 1.0f - 0.8f * env);
    Mouth(pose, part, 1.3f, 1.0f - 0.5f * env);
    Raise(pose, part, 140.0f * env);
    return pose;
}

// Being stroked: eyes closed, a slow sway, the lid just ajar.
PartPose Happy(Part part, float, float w) {
    PartPose pose;
    Breathe(pose, part, w, 0.02f);
    if (part == Part::Model) pose.rotation.z = 5.0f * std::sin(w);
    OpenLid(pose, part, 8.0f);
    Squint(pose, part, 0.15f);
    Mouth(pose, part, 1.3f, 0.8f);
    // The arms stay lifted by 12 to 28 degrees, in time with the breathing and the sway.
    Raise(pose, part, 20.0f + 8.0f * std::sin(w));
    return pose;
}

// Under attack: crouched, trembling, guard up.
PartPose Attack(Part part, float, float w) {
    PartPose pose;
    if (part == Part::Model) {
        pose.position.y = -0.03f;
        pose.rotation.x = -6.0f;
        pose.rotation.z = 2.0f * std::sin(30 * w);
    }
    if (IsEye(part)) pose.scale = {1.3f, 1.3f, 1};
    Mouth(pose, part, 0.8f, 1.5f);
    // Reach and Raise act on different axes, so the guard is both forward and out. It is held for
    // the whole clip; only the tremble changes with time.
    Reach(pose, part, 70.0f);
    Raise(pose, part, 40.0f);
    return pose;
}

// The attack is over: two jumps for joy, arms high.
PartPose EndAttack(Part part, float, float w) {
    PartPose pose;
    // sin(2 * w) is positive twice per clip, for p 0 to 0.25 and 0.5 to 0.75. max turns the rest
    // into time on the ground.
    const float air = std::max(0.0f, std::sin(2 * w));
    if (part == Part::Model) pose.position.y = 0.12f * air;
    OpenLid(pose, part, 25.0f * air);
    Squint(pose, part, 0.5f);
    Mouth(pose, part, 1.4f, 1.5f);
    Raise(pose, part, 150.0f);
    return pose;
}

// A food that makes it break wind: a squash, then the lid bounces.
PartPose Puk(Part part, float p, float) {
    PartPose pose;
    // The squeeze is placed at p 0.3 and the pop at 0.45, so the squash leads into the bounce.
    // Both feed the mouth: squeeze narrows it and pop opens it.
    const float squeeze = Bump(p, 0.3f, 0.35f);
    const float pop = Bump(p, 0.45f, 0.25f);
    if (part == Part::Model) {
        pose.scale = {1 + 0.06f * squeeze, 1 - 0.08f * squeeze, 1 + 0.06f * squeeze};
        pose.rotation.x = 5.0f * squeeze;
        pose.position.y = 0.05f * pop;
    }
    OpenLid(pose, part, 25.0f * pop);
    Squint(pose, part, 1.0f - 0.8f * squeeze);
    Mouth(pose, part, 1.2f, 1.0f - 0.5f * squeeze + pop);
    return pose;
}

// A burp: the tank puffs up, the head goes back, the lid flips open.
PartPose Otrizhka(Part part, float p, float) {
    PartPose pose;
    // The puff is placed ahead of the burp. It assigns the tank's scale directly, so calling
    // Breathe afterwards would wipe it out.
    const float puff = Bump(p, 0.3f, 0.35f);
    const float burp = Bump(p, 0.5f, 0.35f);
    if (part == Part::Tank) pose.scale = {1 + 0.08f * puff, 1 + 0.06f * puff, 1 + 0.08f * puff};
    if (part == Part::Model) pose.rotation.x = -10.0f * burp;
    OpenLid(pose, part, 40.0f * burp);
    Mouth(pose, part, 1, 1 + 1.6f * burp);
    Squint(pose, part, 1.0f - 0.5f * burp);
    return pose;
}

// Yuck: a shudder, leaning away, hands up against the taste.
PartPose Be(Part part, float, float w) {
    PartPose pose;
    // Each term below is scaled by env, so the whole pose melts back to rest as env reaches 0.
    const float env = Pulse(w);
    if (part == Part::Model) {
        pose.rotation.z = 5.0f * std::sin(14 * w) * env;
        pose.rotation.x = -8.0f * env;
    }
    Mouth(pose, part, 1 + 0.6f * env, 1 + 0.4f * env);
    Squint(pose, part, 1.0f - 0.6f * env);
    Reach(pose, part, 50.0f * env);
    Raise(pose, part, 40.0f * env);
    return pose;
}

// Leaning out towards the player, lid up, curious.
PartPose GetOut(Part part, float p, float) {
    PartPose pose;
    // A single envelope placed at mid clip, so the lean, the lid, the eyes and the hands arrive
    // together.
    const float env = Bump(p, 0.5f, 1.0f);
    if (part == Part::Model) pose.rotation.x = 8.0f * env;
    OpenLid(pose, part, 20.0f * env);
    if (IsEye(part)) pose.scale = {1 + 0.15f * env, 1 + 0.15f * env, 1};
    Reach(pose, part, 45.0f * env);
    return pose;
}

// ---- the parasite

constexpr std::array<PoseClip, 10> kParasiteClips = {{
    {"Idle", 2.0f, true},
    {"WalkOut", 2.5f, false},
    {"Sleep", 3.0f, true},
    {"Eat", 0.6f, true},
    {"Wash", 0.5f, true},
    {"Song", 1.5f, true},
    {"Pick1", 0.8f, false},
    {"Pick2", 0.9f, false},
    {"Attack", 1.0f, true},
    {"EndAttack", 1.0f, false},
}};

// Where the parasite goes on its outing, from its place beside the creature.
constexpr float kOutingX = -0.55f;

// A separate enum from the creature's, since names such as "Model" and "Mouth" occur in both but
// move by different rules.
enum class Bug { Model, Body, Head, StalkL, StalkR, Mouth, Tail, Other };

Bug BugPart(std::string_view n) {
    static constexpr std::pair<std::string_view, Bug> table[] = {
        {"Model", Bug::Model},   {"Body", Bug::Body},   {"Head", Bug::Head}, {"StalkL", Bug::StalkL},
        {"StalkR", Bug::StalkR}, {"Mouth", Bug::Mouth}, {"Tail", Bug::Tail}};
    for (auto& [name, part] : table)
        if (name == n) return part;
    return Bug::Other;
}

bool IsStalk(Bug b) { return b == Bug::StalkL || b == Bug::StalkR; }
// Gives -1 for any part but StalkL, so the result only means something once IsStalk has passed.
float BugSide(Bug b) { return b == Bug::StalkL ? 1.0f : -1.0f; }

// Crawling: the body stretches and bunches, the tail wags, the stalks bob.
void Crawl(PartPose& pose, Bug part, float w) {
    // As the body grows longer and taller it gets narrower. w is a running angle chosen by the
    // caller, not necessarily the clip's own.
    const float inch = Pulse(w);
    if (part == Bug::Body) pose.scale = {1 - 0.1f * inch, 1 + 0.1f * inch, 1 + 0.2f * inch};
    if (part == Bug::Tail) pose.rotation.y = 25.0f * std::sin(w);
    if (IsStalk(part)) pose.rotation.x = 10.0f * std::sin(w + BugSide(part));
}

PartPose ParasiteIdle(Bug part, float, float w) {
    PartPose pose;
    if (part == Bug::Body) pose.scale = {1, 1 + 0.05f * std::sin(w), 1};
    if (IsStalk(part)) pose.rotation.z = BugSide(part) * 6.0f * std::sin(w + BugSide(part));
    if (part == Bug::Tail) pose.rotation.y = 10.0f * std::sin(2 * w);
    return pose;
}

// Out along the floor, turned to go, then turned back to look at the player.
PartPose ParasiteWalkOut(Bug part, float p, float) {
    PartPose pose;
    // The walk ends at p 0.8; the last fifth of the clip is spent standing.
    const float walk = std::clamp(p / 0.8f, 0.0f, 1.0f);
    if (part == Bug::Model) {
        // Eased at both ends: at p 0.4 walk is 0.5 and x is -0.275. The clip ends at -0.55 and not
        // at home, so the way back is left to the blend into the next state.
        pose.position.x = kOutingX * walk * walk * (3 - 2 * walk);
        // -90 degrees faces it along -X, the way it travels. Tripling the Bump and capping it at 1
        // holds the full turn for a while instead of just touching it at the peak.
        pose.rotation.y = -90.0f * std::min(1.0f, 3.0f * Bump(p, 0.4f, 0.8f));
    }
    // Uses its own angle, at a rate of six crawls per clip, of which 4.8 fit in before the walk
    // ends.
    if (p < 0.8f) Crawl(pose, part, p * 12 * kPi);
    return pose;
}

PartPose ParasiteSleep(Bug part, float, float w) {
    PartPose pose;
    // The height swings between 0.7 and 0.8 of normal; the lowered head and the folded stalks keep
    // still.
    if (part == Bug::Body) pose.scale = {1.1f, 0.75f + 0.05f * std::sin(w), 1.05f};
    if (part == Bug::Head) pose.position.y = -0.025f;
    if (IsStalk(part)) pose.rotation.x = 70.0f;
    return pose;
}

PartPose ParasiteEat(Bug part, float, float w) {
    PartPose pose;
    // Nod and mouth share the same Pulse, so the mouth is widest open at the deepest nod.
    if (part == Bug::Head) pose.rotation.x = 20.0f * Pulse(w);
    if (part == Bug::Mouth) pose.scale = {1, 1 + 2.0f * Pulse(w), 1};
    return pose;
}

PartPose ParasiteWash(Bug part, float, float w) {
    PartPose pose;
    if (part == Bug::Model) pose.rotation.z = 12.0f * std::sin(w * 3);
    // abs keeps the stalks leaning outwards, twice per swing of the body, and never crossing
    // inwards.
    if (IsStalk(part)) pose.rotation.z = BugSide(part) * 25.0f * std::abs(std::sin(w * 3));
    return pose;
}

PartPose ParasiteSong(Bug part, float, float w) {
    PartPose pose;
    if (part == Bug::Model) pose.rotation.z = 10.0f * std::sin(w);
    // Turns against the body and cancels most of its sway: 10 - 8 leaves 2 degrees.
    if (part == Bug::Head) pose.rotation.z = -8.0f * std::sin(w);
    if (IsStalk(part)) pose.rotation.z = BugSide(part) * (10.0f + 15.0f * std::sin(2 * w));
    if (part == Bug::Mouth) pose.scale = {1, 1 + Pulse(w, 4), 1};
    return pose;
}

// The squeak: a hop.
PartPose ParasitePick1(Bug part, float, float w) {
    PartPose pose;
    // max cuts off the second half of the sine, so the hop is over at p 0.5 and the rest is
    // stillness.
    const float air = std::max(0.0f, std::sin(w));
    if (part == Bug::Model) pose.position.y = 0.07f * air;
    if (IsStalk(part)) pose.rotation.z = BugSide(part) * 30.0f * air;
    return pose;
}

// The hiss: rearing up, stalks laid back, mouth wide.
PartPose ParasitePick2(Bug part, float p, float) {
    PartPose pose;
    const float rear = Bump(p, 0.45f, 0.9f);
    if (part == Bug::Model) pose.rotation.x = -25.0f * rear;
    if (IsStalk(part)) pose.rotation.x = -40.0f * rear;
    // The mouth is 1.5 wide from the first moment; its height alone follows rear.
    if (part == Bug::Mouth) pose.scale = {1.5f, 1 + 3.0f * rear, 1};
    return pose;
}

// Hiding from the attackers: flat, stalks pulled in, shaking.
PartPose ParasiteAttack(Bug part, float, float w) {
    PartPose pose;
    if (part == Bug::Model) pose.rotation.z = 3.0f * std::sin(w * 8);
    if (part == Bug::Body) pose.scale = {1.15f, 0.7f, 1};
    // Shrinks the stalk group along its length, which takes the rod and the eye with it.
    if (IsStalk(part)) pose.scale = {1, 0.4f, 1};
    return pose;
}

PartPose ParasiteEndAttack(Bug part, float p, float w) {
    // Borrows the hop, run on this clip's own w, and adds one spin. Setting just rotation.y leaves
    // the height and the stalks of the hop as they were.
    PartPose pose = ParasitePick1(part, p, w);
    if (part == Bug::Model) pose.rotation.y = 360.0f * p;
    return pose;
}

// Walking home from an outing takes its time; everything else eases in as usual.
float ParasiteBlend(std::string_view from, std::string_view) { return from == "WalkOut" ? 2.0f : 0.2f; }

float CreatureLength(std::string_view state) {
    // Gives 0 for an unknown state, although the evaluator would play "Idle" for it.
    const PoseClip* c = FindClip(kCreatureClips, state);
    return c ? c->length : 0.0f;
}

float ParasiteLength(std::string_view state) {
    const PoseClip* c = FindClip(kParasiteClips, state);
    return c ? c->length : 0.0f;
}

}  // namespace

// A view of an array with static storage, so it stays valid for the whole run.
std::span<const PoseClip> CreatureClips() { return kCreatureClips; }

PartPose EvaluateCreaturePose(std::string_view state, float time, float length, std::string_view partName) {
    const PoseClip* clip = FindClip(kCreatureClips, state);
    // An unknown state takes on the length and looping of "Idle" too, not just its motion.
    if (!clip) clip = &kCreatureClips[0];
    const float p = pose::Phase(time, length, clip->length, clip->loop);
    // One full turn per clip, so sin(n * w) makes n waves; p 0.25 gives w = kPi / 2.
    const float w = p * 2.0f * kPi;
    const Part part = PartOf(partName);
    if (part == Part::Other) return {};
    // Taken from the clip and not from the caller, so a fallback reads as "Idle" and drops through
    // to the last line.
    const std::string_view s = clip->state;
    if (s == "Sleep") return Sleep(part, p, w);
    if (s == "NoWant") return NoWant(part, p, w);
    if (s == "No") return OhNo(part, p, w);
    if (s == "GreenButton") return GreenButton(part, p, w);
    if (s == "Song") return Song(part, p, w);
    if (s == "WashOut") return WashOut(part, p, w);
    if (s == "Pick1") return Pick1(part, p, w);
    if (s == "Pick2") return Pick2(part, p, w);
    if (s == "Eat") return Eat(part, p, w);
    if (s == "Yes") return Yes(part, p, w);
    if (s == "Wash") return Wash(part, p, w);
    if (s == "Hospital") return Hospital(part, p, w);
    if (s == "Happy") return Happy(part, p, w);
    if (s == "Attack") return Attack(part, p, w);
    if (s == "EndAttack") return EndAttack(part, p, w);
    if (s == "Puk") return Puk(part, p, w);
    if (s == "Otrizhka") return Otrizhka(part, p, w);
    if (s == "Be") return Be(part, p, w);
    if (s == "GetOut") return GetOut(part, p, w);
    // Also where a clip ends up that is in the table but has no branch above: it would idle at its
    // own length.
    return Idle(part, p, w);
}

const PoseKit& CreaturePoseKit() {
    // The part names come from the model, so a part added there stays still until PartOf knows it
    // as well.
    static const PoseKit kit{&ToiletModel::PartNames, &EvaluateCreaturePose, &CreatureLength};
    return kit;
}

std::span<const PoseClip> ParasiteClips() { return kParasiteClips; }

PartPose EvaluateParasitePose(std::string_view state, float time, float length, std::string_view partName) {
    const PoseClip* clip = FindClip(kParasiteClips, state);
    // As for the creature, "Idle" must stay the first entry for this to work.
    if (!clip) clip = &kParasiteClips[0];
    const float p = pose::Phase(time, length, clip->length, clip->loop);
    const float w = p * 2.0f * kPi;
    const Bug part = BugPart(partName);
    if (part == Bug::Other) return {};
    const std::string_view s = clip->state;
    if (s == "WalkOut") return ParasiteWalkOut(part, p, w);
    if (s == "Sleep") return ParasiteSleep(part, p, w);
    if (s == "Eat") return ParasiteEat(part, p, w);
    if (s == "Wash") return ParasiteWash(part, p, w);
    if (s == "Song") return ParasiteSong(part, p, w);
    if (s == "Pick1") return ParasitePick1(part, p, w);
    if (s == "Pick2") return ParasitePick2(part, p, w);
    if (s == "Attack") return ParasiteAttack(part, p, w);
    if (s == "EndAttack") return ParasiteEndAttack(part, p, w);
    return ParasiteIdle(part, p, w);
}

const PoseKit& ParasitePoseKit() {
    // The fourth pointer is the blend function; the creature's kit leaves that member at its
    // default.
    static const PoseKit kit{&ParasiteModel::PartNames, &EvaluateParasitePose, &ParasiteLength, &ParasiteBlend};
    return kit;
}

}  // namespace wumple::content
