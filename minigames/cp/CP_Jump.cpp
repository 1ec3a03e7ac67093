/*
 * Drives the pet's jump and what it hits. Jump fixes the two end points, and Advance moves the pet
 * out and back frame by frame. After each step a ray along the pet's up direction looks for a
 * bubble; HitMuha or EatDonut then changes the score and sets a flag that stops further hits until
 * a jump has come back.
 */
#include "minigames/cp/CP_Jump.h"

#include "minigames/cp/CP_Coins.h"
#include "minigames/cp/CP_GameSound.h"
#include "minigames/cp/CP_LookAt_Move.h"
#include "minigames/cp/CP_Score.h"
#include "pet/Blink.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflect.h"
#include "platform/scene/Scene.h"

namespace wumple {

void CP_Jump::SetAnim(const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void CP_Jump::Jump() {
    // A jump under way ignores further calls, so start_ is not overwritten with a point in
    // mid-air.
    if (d) return;
    d = true;
    // Aiming is off until the pet is back, so nothing turns it in flight through that component.
    if (cp_LookAt_Move) cp_LookAt_Move->SetEnabled(false);
    platform::Transform& t = gameObject()->transform();
    start_ = t.localPosition;
    // The jump vector is turned by the pet's rotation as it is now, so the jump goes where the pet
    // faces at take-off.
    end_ = start_ + t.localRotation * vectorJump;
    // The two jump animations take turns: c picks one and is then flipped.
    SetAnim(c ? "Jump2" : "Jump", true);
    c = !c;
    phase_ = Phase::Out;
    t_ = 0;
}

// Each leg takes about 1 / speed seconds: at speed 2, half a second out and half a second back.
void CP_Jump::Advance(float dt) {
    platform::Transform& t = gameObject()->transform();
    if (phase_ == Phase::Out) {
        t.localPosition = platform::Lerp(start_, end_, t_);
        t_ += dt * speed;
        if (t_ < 1) return;
        // The last step usually stops short of the end, so the position is set exactly; what t_
        // has beyond 1 is dropped.
        t.localPosition = end_;
        a = true;
        t_ = 0;
        phase_ = Phase::Back;
    } else if (phase_ == Phase::Back) {
        t.localPosition = platform::Lerp(end_, start_, t_);
        t_ += dt * speed;
        if (t_ < 1) return;
        t.localPosition = start_;
        a = false;
        if (cp_LookAt_Move) cp_LookAt_Move->SetEnabled(true);
        SetAnim("Jump", false);
        SetAnim("Jump2", false);
        // Opens the way for the next hit; until here one jump can take a fly or a donut, not both.
        is_hit_Bubble_coll = false;
        d = false;
        phase_ = Phase::None;
    }
}

void CP_Jump::Update() {
    Advance(static_cast<float>(services().time->deltaTime));
    // Tested after the move, so the ray starts from this frame's position. It is cast at rest too,
    // as long as nothing has been hit.
    if (!is_hit_Bubble_coll) HitTest();
}

// The nearest collider on the ray decides: a bubble behind another thing is out of reach.
void CP_Jump::HitTest() {
    const platform::Transform& t = gameObject()->transform();
    platform::RaycastHit hit;
    if (!scene().physics().Raycast({t.position(), t.up()}, rayLength, hit) || !hit.collider) return;
    platform::GameObject* bubble = hit.collider->gameObject();
    if (!bubble || !bubble->CompareTag(kBubbleTag) || !bubble->activeInHierarchy()) return;
    // Two or more children mean a fly sits with the donut, one means the donut alone, and an empty
    // bubble is ignored. With a fly there, the donut needs another hit.
    if (bubble->childCount() > 1)
        HitMuha(bubble);
    else if (bubble->childCount() == 1)
        EatDonut(bubble);
}

void CP_Jump::HitMuha(platform::GameObject* bubble) {
    is_hit_Bubble_coll = true;
    // The fly is the bubble's last child, after its donut; it is out of the game for good.
    platform::GameObject* fly = bubble->child(bubble->childCount() - 1);
    // Hidden at once, since the object itself may last until the frame ends.
    fly->SetActive(false);
    scene().Destroy(fly);
    if (cp_GameSound) cp_GameSound->EatMuha();
    StartSequence(Disgust());
    if (cp_Score) {
        int& score = cp_Score->cp_score;
        if (score >= minusScoreMuha) score -= minusScoreMuha;
        // What is left below one fly's price is lost too: 15 - 10 gives 0, not 5.
        if (score < minusScoreMuha) score = 0;
    }
    if (blink) blink->StartBlink();
}

void CP_Jump::EatDonut(platform::GameObject* bubble) {
    is_hit_Bubble_coll = true;
    platform::GameObject* donut = bubble->child(0);
    if (spriteMask && spriteMaskParent) {
        platform::GameObject* mark = scene().Instantiate(*spriteMask, spriteMaskParent);
        // The mark takes the donut's place but hangs under spriteMaskParent, not under the bubble
        // that is destroyed below.
        mark->transform().SetPosition(donut->transform().position());
        mark->SetActive(true);
    }
    // Switched off at once, so nothing else counts it this frame; freed at the frame's end.
    bubble->SetActive(false);
    scene().Destroy(bubble);
    if (cp_GameSound) cp_GameSound->EatAudio();
    // The sum stops at the integer limit instead of overflowing.
    if (cp_Score) cp_Score->cp_score = platform::SaturatingAdd(cp_Score->cp_score, addScoreEat);
    if (cp_Coins) cp_Coins->CoinsStart(addScoreEat);
}

// Runs on its own clock of 0.4 s, whatever the jump is doing meanwhile.
platform::Sequence CP_Jump::Disgust() {
    SetAnim("Be", true);
    co_await platform::Wait(0.4f);
    SetAnim("Be", false);
}

void CP_Jump::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("vectorJump", vectorJump);
    r.Field("speed", speed);
    r.Field("a", a);
    r.Field("c", c);
    r.Field("d", d);
    r.Field("rayLength", rayLength);
    r.Field("is_hit_Bubble_coll", is_hit_Bubble_coll);
    r.Field("spriteMask", spriteMask);
    r.Field("spriteMaskParent", spriteMaskParent);
    r.Field("addScoreEat", addScoreEat);
    r.Field("minusScoreMuha", minusScoreMuha);
    r.Field("cp_LookAt_Move", cp_LookAt_Move);
    r.Field("animator", animator);
    r.Field("cp_GameSound", cp_GameSound);
    r.Field("cp_Score", cp_Score);
    r.Field("cp_Coins", cp_Coins);
    r.Field("blink", blink);
    r.Op("Jump", this, &CP_Jump::Jump);
}

}  // namespace wumple
