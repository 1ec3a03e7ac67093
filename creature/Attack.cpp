#include "creature/Attack.h"

namespace wumple {

void Attack::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("isAttack", isAttack);
}

}  // namespace wumple
