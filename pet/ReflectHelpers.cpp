/*
 * Finds a flag by name by having the component list its fields into a temporary reflector, then
 * reading through the stored pointer.
 */
#include "pet/ReflectHelpers.h"

namespace wumple {

bool ReadBoolField(platform::Component* c, std::string_view field, bool fallback) {
    if (!c) return fallback;
    platform::Reflector r;
    c->Reflect(r);
    const platform::FieldInfo* f = r.FindField(field);
    if (!f || f->kind != platform::FieldKind::Bool || !f->value) return fallback;
    return *static_cast<const bool*>(f->value);
}

}  // namespace wumple
