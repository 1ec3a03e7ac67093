/*
 * An arrow press stores the scrollbar's present value in scroll, puts needValue one changeValue
 * away and starts Glide, which moves the bar between the two over the following frames. Both
 * fields are shared by all glides of the component, so a new press also redirects one already
 * running.
 */
#include "rooms/SwipeFoodMenu.h"

#include <algorithm>

#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Scrollbar.h"

namespace wumple {

void SwipeFoodMenu::ArrowLeft() {
    if (!scrollbar) return;
    scroll = scrollbar->value();
    needValue = scroll - changeValue;
    StartSequence(Glide());
}

void SwipeFoodMenu::ArrowRight() {
    if (!scrollbar) return;
    scroll = scrollbar->value();
    needValue = scroll + changeValue;
    StartSequence(Glide());
}

platform::Sequence SwipeFoodMenu::Glide() {
    float i = 0;
    while (true) {
        const float t = std::clamp(i, 0.0f, 1.0f);
        // From 0.5 with a changeValue of 0.3 the target is 0.8, and half-way the bar stands at
        // 0.65.
        if (scrollbar) scrollbar->SetValue(scroll + (needValue - scroll) * t);
        co_await platform::NextFrame();
        // Progress follows time, not frames: at speed 0.05 a full glide takes 20 seconds.
        i += static_cast<float>(services().time->deltaTime) * speed;
        if (i > 1) co_return;
    }
}

void SwipeFoodMenu::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("scrollbar", scrollbar);
    r.Field("changeValue", changeValue);
    r.Field("speed", speed);
    r.Field("scroll", scroll);
    r.Field("needValue", needValue);
    r.Op("ArrowLeft", this, &SwipeFoodMenu::ArrowLeft);
    r.Op("ArrowRight", this, &SwipeFoodMenu::ArrowRight);
}

}  // namespace wumple
