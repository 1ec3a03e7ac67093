#include "core/MoveEffects.h"

#include "core/AgePlayer.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void MoveEffects::Update() {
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
