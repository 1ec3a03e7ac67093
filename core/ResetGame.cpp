/*
 * Keeps one instance through KeepFirstInstance on waking and exposes IsEnd by name.
 */
#include "core/ResetGame.h"

#include "core/KeepFirstInstance.h"

namespace wumple {

void ResetGame::Awake() { KeepFirstInstance(*this); }

void ResetGame::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("IsEnd", IsEnd);
}

}  // namespace wumple
