// How long each age stage lasts, and the duration of the current stage.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class AgePlayer;

class AgeFloat : public platform::Component {
    WUMPLE_COMPONENT(AgeFloat)
public:
    // Duration of stage n in ageN: minutes as set in the scene, seconds once the component exists.
    float age2 = 1, age3 = 1, age4 = 1, age5 = 1, age6 = 1, age7 = 1, age8 = 1, age9 = 1, age10 = 1,
          age11 = 1, age12 = 1, age13 = 1, age14 = 1;
    float timeNextAge = 0;  // seconds: duration of the current stage (0 at the last stage)

    AgePlayer* agePlayer = nullptr;

    // The field for stage n (2..14), or null outside that range.
    float* StageDuration(int stage);
    void UpdateTimeNextAge();

    void Awake() override;
    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
