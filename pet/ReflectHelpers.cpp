#include "pet/ReflectHelpers.h"

namespace wumple {

namespace {
template <class T>
T ReadField(platform::Component* c, std::string_view field, platform::FieldKind kind, T fallback) {
    if (!c) return fallback;
    platform::Reflector r;
    c->Reflect(r);
    const platform::FieldInfo* f = r.FindField(field);
    if (!f || f->kind != kind || !f->value) return fallback;
    return *static_cast<const T*>(f->value);
}
}  // namespace

bool ReadBoolField(platform::Component* c, std::string_view field, bool fallback) {
    return ReadField<bool>(c, field, platform::FieldKind::Bool, fallback);
}

float ReadFloatField(platform::Component* c, std::string_view field, float fallback) {
    return ReadField<float>(c, field, platform::FieldKind::Float, fallback);
}

}  // namespace wumple
