/*
 * Scales the basket's width and depth to the player's age, again only when the age changes.
 */
#include "pet/BasketFit.h"

#include <algorithm>

#include "core/AgePlayer.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void BasketFit::Update() {
    if (!agePlayer || widthByAge.empty() || agePlayer->age == fittedAge_) return;
    fittedAge_ = agePlayer->age;
    // With four widths, age 6 uses index 3. The empty check above matters here, since clamp needs
    // an upper bound that isn't below 0.
    const size_t i = static_cast<size_t>(std::clamp(fittedAge_, 0, static_cast<int>(widthByAge.size()) - 1));
    const float w = widthByAge[i];
    gameObject()->transform().localScale = {w, 1, w};
}

void BasketFit::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("agePlayer", agePlayer);
    r.Field("widthByAge", widthByAge);
}

}  // namespace wumple
