#include "minigames/cp/CP_Muha_LookAt.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Reflect.h"

namespace wumple {

// In the game's plane: the target at the fly's own depth, "up" the world's -Z.
void CP_Muha_LookAt::Update() {
    if (!B) return;
    platform::Transform& t = gameObject()->transform();
    const platform::Vec3 at = t.position(), to = B->transform().position();
    const platform::Vec3 target{to.x, to.y, at.z};
    if ((target - at).Length() > 1e-4f) t.LookAt(target, -platform::Vec3::Forward());
}

void CP_Muha_LookAt::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("B", B);
}

}  // namespace wumple
