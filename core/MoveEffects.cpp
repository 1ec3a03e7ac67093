#include "core/MoveEffects.h"

#include "core/AgePlayer.h"
#include "platform/scene/GameObject.h"

namespace wumple {

// After the models have moved this frame (a walker has).
void MoveEffects::LateUpdate() {
    if (!agePlayer || agePlayer->age < 0 || agePlayer->age >= static_cast<int>(agePoints.size())) return;
    if (platform::GameObject* p = agePoints[static_cast<std::size_t>(agePlayer->age)])
        gameObject()->transform().SetPosition(p->transform().position());
}

void MoveEffects::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("agePoints", agePoints);
    r.Field("agePlayer", agePlayer);
}

}  // namespace wumple
