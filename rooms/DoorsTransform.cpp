/*
 * Runs two independent phases, one for the swing and one for the slide. The request methods only
 * set a target and the requested state; Update then steps each phase towards its target and poses
 * the leaves from it. Once a phase equals its target, that part of the leaves' transforms is no
 * longer written.
 */
#include "rooms/DoorsTransform.h"

#include <algorithm>
#include <string>

#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace wumple {

namespace {

float MoveTowards(float current, float target, float maxStep) {
    if (current < target) return std::min(current + maxStep, target);
    return std::max(current - maxStep, target);
}

platform::Quat Nlerp(platform::Quat a, platform::Quat b, float t) {
    // The shorter way round, as a blend of two hinge angles should be.
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation, so this changes the path taken and not
    // the end pose.
    if (dot < 0) b = {-b.x, -b.y, -b.z, -b.w};
    // A straight blend of two unit quaternions falls short of unit length between the ends, hence
    // the normalizing.
    return platform::Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
}

}  // namespace

void DoorsTransform::AngleChangePhase() {
    // IsOpen still holds the previous request here, so the target has to be chosen before the
    // flip.
    TargetPhase = IsOpen ? 0.0f : 1.0f;
    IsOpen = !IsOpen;
}

void DoorsTransform::CloseDoors() {
    // Doors already closed or on their way there keep their target, so repeated calls change
    // nothing.
    if (!IsOpen) return;
    TargetPhase = 0;
    IsOpen = false;
}

void DoorsTransform::MoveChangePhase() {
    TargetPhaseMove = IsMove ? 0.0f : 1.0f;
    IsMove = !IsMove;
}

void DoorsTransform::Update() {
    // At the default Speed of 3 a full run takes a third of a second; a 0.02 s frame moves a phase
    // by 0.06.
    const float step = static_cast<float>(services().time->deltaTime) * Speed;
    if (CurrPhase != TargetPhase) {
        CurrPhase = MoveTowards(CurrPhase, TargetPhase, step);
        for (const DoorSetup& d : Doors) {
            if (!d.Door) continue;
            d.Door->transform().localRotation = Nlerp(platform::Quat::AngleAxis(d.StartAngle, d.Axis),
                                                      platform::Quat::AngleAxis(d.EndAngle, d.Axis), CurrPhase);
        }
    }
    if (CurrPhaseMove != TargetPhaseMove) {
        CurrPhaseMove = MoveTowards(CurrPhaseMove, TargetPhaseMove, step);
        const float t = platform::Clamp01(CurrPhaseMove);
        for (const DoorSetup& d : Doors)
            if (d.Door) d.Door->transform().localPosition = d.StartMove + (d.EndMove - d.StartMove) * t;
    }
}

void DoorsTransform::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Op("Doors", 0, [this](const platform::OpArgs&, std::string&) { return std::to_string(Doors.size()) + " leaf(s)"; });
    // Only leaves already in the list get fields, under names such as "Doors[0].Axis".
    for (std::size_t i = 0; i < Doors.size(); ++i) {
        const std::string p = "Doors[" + std::to_string(i) + "].";
        DoorSetup& d = Doors[i];
        r.Field(p + "Door", d.Door);
        r.Field(p + "Axis", d.Axis);
        r.Field(p + "StartAngle", d.StartAngle);
        r.Field(p + "EndAngle", d.EndAngle);
        r.Field(p + "StartMove", d.StartMove);
        r.Field(p + "EndMove", d.EndMove);
    }
    r.Field("IsOpen", IsOpen);
    r.Field("IsMove", IsMove);
    r.Field("CurrPhase", CurrPhase);
    r.Field("TargetPhase", TargetPhase);
    r.Field("CurrPhaseMove", CurrPhaseMove);
    r.Field("TargetPhaseMove", TargetPhaseMove);
    r.Field("Speed", Speed);
    r.Op("AngleChangePhase", this, &DoorsTransform::AngleChangePhase);
    r.Op("CloseDoors", this, &DoorsTransform::CloseDoors);
    r.Op("MoveChangePhase", this, &DoorsTransform::MoveChangePhase);
}

}  // namespace wumple
