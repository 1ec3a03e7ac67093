#include "core/FillAgeIcon.h"

#include "core/AgeFloat.h"
#include "core/AgePlayer.h"
#include "platform/ui/Slider.h"

namespace wumple {

void FillAgeIcon::Update() {
    if (!slider) return;
    const int age = agePlayer->age;
    const float timeNextAge = ageFloat->timeNextAge;
    // A stage without a length counts as full rather than dividing by zero.
    const bool full = age == 0 || age == 1 || age == agePlayer->LastStage() || timeNextAge <= 0;
    slider->SetValueWithoutNotify(full ? 1.0f : agePlayer->ageFloat / timeNextAge);
}

void FillAgeIcon::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("slider", slider);
    r.Field("agePlayer", agePlayer);
    r.Field("ageFloat", ageFloat);
}

}  // namespace wumple
