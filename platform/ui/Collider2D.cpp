/*
 * Keeps the collider registered with the scene's event system while it is enabled; subclasses that
 * override these hooks must call them.
 */
#include "platform/ui/Collider2D.h"

#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"

namespace wumple::platform {

void Collider2D::OnEnable() { scene().eventSystem().AddCollider2D(this); }
void Collider2D::OnDisable() { scene().eventSystem().RemoveCollider2D(this); }

void Collider2D::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("isTrigger", isTrigger);
}

}  // namespace wumple::platform
