/*
 * The functions that take a name build a fresh Reflector, let the component describe itself into
 * it through Reflect, and look the name up there. Nothing is cached, so each call pays for a full
 * Reflect. A null component, an unknown name or a mismatch of kind or argument count gives false
 * before anything is run or written.
 */
#include "rooms/ReflectCalls.h"

#include "platform/scene/GameObject.h"

namespace wumple {

bool CallOperation(platform::Component* c, std::string_view op, const platform::OpArgs& args) {
    if (!c) return false;
    platform::Reflector r;
    c->Reflect(r);
    const platform::OpInfo* info = r.FindOp(op);
    // The count must match exactly: PickShampoo takes one float, so calling it with the default
    // empty args stops here.
    if (!info || info->arity != static_cast<int>(args.size())) return false;
    std::string error;
    info->call(args, error);
    // Unlike the earlier returns, false here means the operation was called and reported an error.
    return error.empty();
}

bool AddToIntField(platform::Component* c, std::string_view field, int delta) {
    if (!c) return false;
    platform::Reflector r;
    c->Reflect(r);
    const platform::FieldInfo* f = r.FindField(field);
    // The kind is checked first because the cast below is unchecked and would write an int over
    // whatever type the field really has.
    if (!f || f->kind != platform::FieldKind::Int || !f->value) return false;
    *static_cast<int*>(f->value) += delta;
    return true;
}

bool SetBoolField(platform::Component* c, std::string_view field, bool value) {
    if (!c) return false;
    platform::Reflector r;
    c->Reflect(r);
    const platform::FieldInfo* f = r.FindField(field);
    if (!f || f->kind != platform::FieldKind::Bool || !f->value) return false;
    *static_cast<bool*>(f->value) = value;
    return true;
}

platform::Component* ComponentOfType(const platform::GameObject* o, std::string_view typeName) {
    if (!o) return nullptr;
    for (const auto& c : o->components())
        if (!c->isDestroyed() && c->TypeName() == typeName) return c.get();
    return nullptr;
}

}  // namespace wumple
