/*
 * Turns a text path into a live component and one of its registered members, then reads, writes or
 * calls that member. Get, Set and Call share the same route: split the path at the member's dot,
 * resolve the target in the scene, let the component fill a fresh Reflector, and look the member
 * up there. A failure at any of these steps returns false with a message in error.
 */
#include "platform/console/Console.h"

#include <charconv>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace wumple::platform {

bool Console::SplitPath(std::string_view path, std::string_view& target, std::string_view& member) {
    // The dot search starts at the last colon, so dots in an object's name do not split the path:
    // "Shop/Item.1:Button.label" gives target "Shop/Item.1:Button" and member "label".
    std::size_t from = path.rfind(':');
    from = from == std::string_view::npos ? 0 : from;
    std::size_t dot = path.find('.', from);
    // Both sides must have text: ".name" and "Type." are refused.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 >= path.size()) return false;
    target = path.substr(0, dot);
    member = path.substr(dot + 1);
    return true;
}

// A colon selects the object form; without one the target is a type, with an optional index over
// the whole scene. On failure the result is null and error says which part did not match.
Component* Console::Resolve(std::string_view target, std::string& error) const {
    if (auto colon = target.rfind(':'); colon != std::string_view::npos) {
        std::string_view objPath = target.substr(0, colon);
        std::string_view type = target.substr(colon + 1);
        // A bare name may be shared (a store button and the piece it sells): the first object of
        // that name that has the type answers.
        std::vector<GameObject*> objects;
        if (objPath.find('/') == std::string_view::npos) objects = scene_.FindAll(objPath);
        // Paths with a slash, and bare names that FindAll did not match, fall back to a single
        // Find.
        if (GameObject* byPath = objects.empty() ? scene_.Find(objPath) : nullptr) objects.push_back(byPath);
        if (objects.empty()) {
            error = "no object '" + std::string(objPath) + "'";
            return nullptr;
        }
        // Destroyed components are passed over, so the answer is the first live one of that exact
        // type name.
        for (GameObject* obj : objects)
            for (auto& c : obj->components())
                if (!c->isDestroyed() && c->TypeName() == type) return c.get();
        error = "object '" + std::string(objPath) + "' has no " + std::string(type);
        return nullptr;
    }
    std::string_view type = target;
    int index = 0;
    if (auto hash = target.find('#'); hash != std::string_view::npos) {
        type = target.substr(0, hash);
        std::string_view num = target.substr(hash + 1);
        auto r = std::from_chars(num.data(), num.data() + num.size(), index);
        // The number must use up all the text after '#': "Type#2x", "Type#" and "Type#-1" are
        // errors instead of quietly meaning some other component.
        if (r.ec != std::errc() || r.ptr != num.data() + num.size() || index < 0) {
            error = "bad index in '" + std::string(target) + "'";
            return nullptr;
        }
    }
    if (Component* c = scene_.FindComponentByType(type, index)) return c;
    error = index == 0 ? "no component of type '" + std::string(type) + "'"
                       : "no component '" + std::string(target) + "'";
    return nullptr;
}

namespace {

// The component and the registry behind `target.member`.
struct Lookup {
    Component* component = nullptr;
    Reflector reflector;
    // A view into the path given to Find, so that text must outlive the Lookup.
    std::string_view member;
};

// The shared first half of Get, Set and Call. It leaves out ready for a field or operation lookup,
// or returns false with the reason in error.
bool Find(const Console& console, std::string_view path, Lookup& out, std::string& error) {
    std::string_view target;
    if (!Console::SplitPath(path, target, out.member)) {
        error = "expected Type.name, got '" + std::string(path) + "'";
        return false;
    }
    out.component = console.Resolve(target, error);
    if (!out.component) return false;
    out.component->Reflect(out.reflector);
    return true;
}

const FieldInfo* FindField(const Lookup& l, std::string& error) {
    const FieldInfo* f = l.reflector.FindField(l.member);
    if (!f) error = std::string(l.component->TypeName()) + " has no field '" + std::string(l.member) + "'";
    return f;
}

}  // namespace

bool Console::Get(std::string_view path, std::string& value, std::string& error) const {
    Lookup l;
    if (!Find(*this, path, l, error)) return false;
    const FieldInfo* f = FindField(l, error);
    if (!f) return false;
    value = FormatField(*f);
    return true;
}

bool Console::Set(std::string_view path, const std::string& value, std::string& error) const {
    Lookup l;
    if (!Find(*this, path, l, error)) return false;
    const FieldInfo* f = FindField(l, error);
    if (!f) return false;
    // enabled goes through SetEnabled so OnEnable/OnDisable run.
    if (l.member == "enabled") {
        bool on = false;
        // The text is parsed before the component is touched, so a bad value leaves its enabled
        // state as it was.
        if (!detail::ParseArg(value, on)) {
            error = "bad value '" + value + "' for enabled";
            return false;
        }
        l.component->SetEnabled(on);
        return true;
    }
    return ParseField(*f, value, error);
}

bool Console::Call(std::string_view path, const std::vector<std::string>& args, std::string& result,
                   std::string& error) const {
    Lookup l;
    if (!Find(*this, path, l, error)) return false;
    const OpInfo* op = l.reflector.FindOp(l.member);
    if (!op) {
        error = std::string(l.component->TypeName()) + " has no operation '" + std::string(l.member) + "'";
        return false;
    }
    // An operation acts as if on a live object (shows it, destroys it); on the original its copies
    // are made from, that would break every later copy. Its fields can still be read and set.
    if (const GameObject* obj = l.component->gameObject(); obj && obj->isTemplate()) {
        error = std::string(l.component->TypeName()) + " on '" + obj->Path() + "' is a template";
        return false;
    }
    std::string opError;
    // An operation reports failure by filling opError. By then result has been assigned, so
    // callers must go by the return value and not by result.
    result = op->call(args, opError);
    if (!opError.empty()) {
        error = std::string(l.component->TypeName()) + "." + std::string(l.member) + ": " + opError;
        return false;
    }
    return true;
}

}  // namespace wumple::platform
