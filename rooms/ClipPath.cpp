/*
 * Moves an object by adding a path offset to the rest pose saved in Start. Each LateUpdate asks
 * Progress how far the clip has run and At for the matching offset; a negative progress means the
 * clip is not playing and the rest pose returns.
 */
#include "rooms/ClipPath.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

namespace wumple {

using platform::Vec3;

void ClipPath::Start() {
    restPosition_ = gameObject()->transform().localPosition;
    restRotation_ = gameObject()->transform().localRotation;
}

float ClipPath::Progress() const {
    if (player) {
        if (!player->IsPlaying(clip)) return -1;
        const float len = player->ClipLength(clip);
        return len > 0 ? std::clamp(player->clipTime() / len, 0.0f, 1.0f) : 1.0f;
    }
    if (animator && animator->currentState() == clip) {
        const float t = animator->normalizedTime();
        // A looping state goes round and round; a one-shot holds its end.
        const bool loop = std::any_of(animator->states().begin(), animator->states().end(),
                                      [this](const platform::Animator::State& s) { return s.name == clip && s.loop; });
        // A time of 2.25 gives 0.25 for a looping state and 1 for a one-shot.
        return loop ? t - std::floor(t) : std::min(t, 1.0f);
    }
    return -1;
}

Vec3 ClipPath::At(float t) const {
    if (points.empty()) return {};
    if (points.size() == 1) return points[0];
    float total = 0;
    for (std::size_t k = 1; k < points.size(); ++k) total += (points[k] - points[k - 1]).Length();
    float along = std::clamp(t, 0.0f, 1.0f) * total;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const float seg = (points[k] - points[k - 1]).Length();
        // Fractions go by length, not by point count, so long segments take longer. For points
        // (0,0,0), (3,0,0), (3,0,4) and t = 0.5, along is 3.5 of 7; the first segment uses 3, and
        // 0.5 of the next 4 gives (3,0,0.5).
        if (along <= seg || k + 1 == points.size())
            return seg > 0 ? Lerp(points[k - 1], points[k], std::min(along / seg, 1.0f)) : points[k];
        along -= seg;
    }
    return points.back();
}

void ClipPath::LateUpdate() {
    platform::Transform& tr = gameObject()->transform();
    const float p = Progress();
    if (p < 0) {
        // The rest pose is written once after the clip ends, leaving the object free to be moved
        // while idle.
        if (moved_) {
            tr.localPosition = restPosition_;
            tr.localRotation = restRotation_;
            moved_ = false;
        }
        return;
    }
    moved_ = true;
    const Vec3 here = At(p);
    tr.localPosition = restPosition_ + here;
    if (face) {
        const Vec3 ahead = At(std::min(p + 0.01f, 1.0f)) - here;
        const Vec3 flat{ahead.x, 0, ahead.z};
        // At p = 1 both samples coincide and give no direction, so the last rotation is kept.
        if (flat.Length() > 1e-5f) tr.localRotation = platform::Quat::LookRotation(flat) * restRotation_;
    }
}

void ClipPath::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("player", player);
    r.Field("animator", animator);
    r.Field("clip", clip);
    r.Field("face", face);
}

}  // namespace wumple
