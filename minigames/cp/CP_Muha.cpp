#include "minigames/cp/CP_Muha.h"

#include <algorithm>

#include "minigames/cp/CP_Arc.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflect.h"

namespace wumple {

void CP_Muha::Start() {
    if (muhaObj) alive_ = muhaObj->aliveFlag();
    RebuildFreePos();
}

// Swatted flies are switched off and freed: from then on there is nothing to move.
bool CP_Muha::Alive() {
    if (muhaObj && alive_ && *alive_ && muhaObj->activeSelf()) return true;
    if (muhaObj) {
        muhaObj = nullptr;
        loop = loopAway = false;
        Buzz(false);
    }
    return false;
}

// Only bubbles still there: one eaten this frame is already switched off.
void CP_Muha::RebuildFreePos() {
    freePos.clear();
    if (!pointsDonutParent) return;
    for (const auto& bubble : pointsDonutParent->children())
        if (bubble->activeSelf()) freePos.push_back(bubble.get());
}

void CP_Muha::Update() {
    const float dt = static_cast<float>(services().time->deltaTime);
    if (!Alive()) {
        RebuildFreePos();
        return;
    }
    timeGoAway += dt;
    time_ += dt;
    if (time_ >= timeForMove && !isGoAway && !b) {
        Move();
        time_ = 0;
    }
    if (timeGoAway >= lifeTimeMuha && !isGoAway && !b) {
        isGoAway = true;
        FlyAway();
    }
    if (isGoAway && !b) {
        timerWaitAfterGo += dt;
        if (timerWaitAfterGo >= waitAfterGo) {
            // The next move brings it back.
            timeGoAway = 0;
            isGoAway = false;
            timerWaitAfterGo = 0;
        }
    }
    // The first move waits only for its time.
    if (time_ >= startMoveTime && !a) {
        a = true;
        Move();
        time_ = 0;
    }
    if (freePos.size() <= kLeaveAt && !isGoAway && !b && !loopAway) {
        b = true;
        FlyAway();
    }
    // Every frame, down to none: a list kept from earlier could still name an eaten bubble.
    RebuildFreePos();
    Fly(dt);
}

void CP_Muha::Move() {
    // Drawn from the bubbles there now: one eaten since the last frame has been freed.
    RebuildFreePos();
    if (freePos.empty() || !Alive()) return;
    platform::Random* random = services().random;
    platform::GameObject* bubble = freePos[static_cast<std::size_t>(random ? random->Range(0, int(freePos.size())) : 0)];
    if (bubble && bubble->childCount() == 1) {
        if (B) B->transform().SetPosition(bubble->child(0)->transform().position());
        // It belongs to that bubble from the start of the flight.
        muhaObj->SetParent(bubble, true);
    }
    if (!loop && !loopAway) {
        loop = true;
        BeginFlight();
    }
}

void CP_Muha::FlyAway() {
    if (!Alive()) return;
    muhaObj->SetParent(nullptr, true);
    // The last point is never chosen.
    const int count = static_cast<int>(goAwayPos.size());
    platform::Random* random = services().random;
    randAwayPos = random ? random->Range(0, count - 1) : 0;
    if (randAwayPos < count && goAwayPos[static_cast<std::size_t>(randAwayPos)] && B)
        B->transform().SetPosition(goAwayPos[static_cast<std::size_t>(randAwayPos)]->transform().position());
    loop = false;
    loopAway = true;
    BeginFlight();
}

void CP_Muha::BeginFlight() {
    if (A) A->transform().SetPosition(muhaObj->transform().position());
    t_ = 0;
    if (animator) animator->SetBool("Fly", true);
    Buzz(true);
}

void CP_Muha::Fly(float dt) {
    if ((!loop && !loopAway) || !A || !B) return;
    const platform::Vec3 from = A->transform().position(), to = B->transform().position();
    muhaObj->transform().SetPosition(cp::ArcPoint(from, to, offset, offsetScale, std::min(t_, 1.0f)));
    const float length = (to - from).Length();
    // A flight to where the fly already is ends at once.
    t_ += length > 1e-5f ? dt / length * speed : 1.0f;
    if (t_ < 1) return;
    muhaObj->transform().SetPosition(to);
    A->transform().SetPosition(to);
    loop = loopAway = false;
    if (animator) animator->SetBool("Fly", false);
    Buzz(false);
}

void CP_Muha::Buzz(bool on) {
    if (!audioSource) return;
    if (on && !audioSource->isPlaying())
        audioSource->Play();
    else if (!on)
        audioSource->Stop();
}

void CP_Muha::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("freePos", freePos);
    r.Field("pointsDonutParent", pointsDonutParent);
    r.Field("time_", time_);
    r.Field("timeForMove", timeForMove);
    r.Field("startMoveTime", startMoveTime);
    r.Field("a", a);
    r.Field("timeGoAway", timeGoAway);
    r.Field("lifeTimeMuha", lifeTimeMuha);
    r.Field("isGoAway", isGoAway);
    r.Field("waitAfterGo", waitAfterGo);
    r.Field("timerWaitAfterGo", timerWaitAfterGo);
    r.Field("b", b);
    r.Field("goAwayPos", goAwayPos);
    r.Field("randAwayPos", randAwayPos);
    r.Field("A", A);
    r.Field("B", B);
    r.Field("offset", offset);
    r.Field("offsetScale", offsetScale);
    r.Field("loop", loop);
    r.Field("loopAway", loopAway);
    r.Field("muhaObj", muhaObj);
    r.Field("speed", speed);
    r.Field("audioSource", audioSource);
    r.Field("animator", animator);
    r.Op("Move", this, &CP_Muha::Move);
    r.Op("FlyAway", this, &CP_Muha::FlyAway);
}

}  // namespace wumple
