#include "core/AgeFloat.h"

#include "core/AgePlayer.h"

namespace wumple {

float* AgeFloat::StageDuration(int stage) {
    float* fields[] = {&age2, &age3, &age4, &age5, &age6, &age7, &age8,
                       &age9, &age10, &age11, &age12, &age13, &age14};
    if (stage < 2 || stage > 14) return nullptr;
    return fields[stage - 2];
}

void AgeFloat::UpdateTimeNextAge() {
    if (!agePlayer) return;
    const int age = agePlayer->age;
    if (age >= agePlayer->LastStage()) {
        timeNextAge = 0;
    } else if (float* d = StageDuration(age)) {
        timeNextAge = *d;
    }
    // The gift box and the egg keep the previous value.
}

void AgeFloat::Awake() {
    for (int stage = 2; stage <= 14; ++stage) *StageDuration(stage) *= 60;
}

// Before the age component's first frame, so a restored stage is never judged against 0.
void AgeFloat::Start() { UpdateTimeNextAge(); }

void AgeFloat::Update() { UpdateTimeNextAge(); }

void AgeFloat::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    static constexpr const char* kNames[] = {"age2", "age3", "age4",  "age5",  "age6",  "age7", "age8",
                                             "age9", "age10", "age11", "age12", "age13", "age14"};
    for (int stage = 2; stage <= 14; ++stage) r.Field(kNames[stage - 2], *StageDuration(stage));
    r.Field("timeNextAge", timeNextAge);
    r.Field("agePlayer", agePlayer);
}

}  // namespace wumple
