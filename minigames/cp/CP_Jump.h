// The pet's jump: a tap sends it in towards the centre and back. Its upward ray, tested every
// frame until it hits (also between jumps), eats the donut of the first bubble it meets, or
// swats the fly sitting on it at a price; at most one bubble counts per jump.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
}

namespace wumple {

class Blink;
class CP_Coins;
class CP_GameSound;
class CP_LookAt_Move;
class CP_Score;

class CP_Jump : public platform::Component {
    WUMPLE_COMPONENT(CP_Jump)
public:
    static constexpr const char* kBubbleTag = "Bubble";

    platform::Vec3 vectorJump{0, 0, 1.5f};  // in the pet's own space: towards the centre
    float speed = 4;                        // of each half of the jump, per second
    bool a = false;                         // at the far end of a jump
    bool c = false;                         // "Jump2" plays next
    bool d = false;                         // a jump is running
    float rayLength = 2;
    bool is_hit_Bubble_coll = false;        // this jump has hit a bubble
    platform::GameObject* spriteMask = nullptr;  // the eaten-donut mark, copied where a donut went
    platform::GameObject* spriteMaskParent = nullptr;
    int addScoreEat = 5;
    int minusScoreMuha = 10;
    CP_LookAt_Move* cp_LookAt_Move = nullptr;
    platform::Animator* animator = nullptr;
    CP_GameSound* cp_GameSound = nullptr;
    CP_Score* cp_Score = nullptr;
    CP_Coins* cp_Coins = nullptr;
    Blink* blink = nullptr;

    void Jump();

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    enum class Phase { None, Out, Back };
    void Advance(float dt);
    void HitTest();
    void HitMuha(platform::GameObject* bubble);
    void EatDonut(platform::GameObject* bubble);
    platform::Sequence Disgust();
    void SetAnim(const char* name, bool value);

    Phase phase_ = Phase::None;
    float t_ = 0;
    platform::Vec3 start_{}, end_{};
};

}  // namespace wumple
