#include "platform/console/Console.h"

#include <charconv>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace wumple::platform {

bool Console::SplitPath(std::string_view path, std::string_view& target, std::string_view& member) {
    std::size_t from = path.rfind(':');
    from = from == std::string_view::npos ? 0 : from;
    std::size_t dot = path.find('.', from);
    if (dot == std::string_view::npos || dot == 0 || dot + 1 >= path.size()) return false;
    target = path.substr(0, dot);
    member = path.substr(dot + 1);
    return true;
}

Component* Console::Resolve(std::string_view target, std::string& error) const {
    if (auto colon = target.rfind(':'); colon != std::string_view::npos) {
        std::string_view objPath = target.substr(0, colon);
        std::string_view type = target.substr(colon + 1);
        GameObject* obj = scene_.Find(objPath);
        if (!obj) {
            error = "no object '" + std::string(objPath) + "'";
            return nullptr;
        }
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
bool Split(std::string_view path, std::string_view& target, std::string_view& member, std::string& error) {
    if (Console::SplitPath(path, target, member)) return true;
    error = "expected Type.name, got '" + std::string(path) + "'";
    return false;
}
}  // namespace

bool Console::Get(std::string_view path, std::string& value, std::string& error) const {
    std::string_view target, member;
    if (!Split(path, target, member, error)) return false;
    Component* c = Resolve(target, error);
    if (!c) return false;
    Reflector r;
    c->Reflect(r);
    if (const FieldInfo* f = r.FindField(member)) {
        value = FormatField(*f);
        return true;
    }
    error = std::string(c->TypeName()) + " has no field '" + std::string(member) + "'";
    return false;
}

bool Console::Set(std::string_view path, const std::string& value, std::string& error) const {
    std::string_view target, member;
    if (!Split(path, target, member, error)) return false;
    Component* c = Resolve(target, error);
    if (!c) return false;
    Reflector r;
    c->Reflect(r);
    const FieldInfo* f = r.FindField(member);
    if (!f) {
        error = std::string(c->TypeName()) + " has no field '" + std::string(member) + "'";
        return false;
    }
    // enabled goes through SetEnabled so OnEnable/OnDisable run.
    if (member == "enabled") {
        bool on = false;
        if (!detail::ParseArg(value, on)) {
            error = "bad value '" + value + "' for enabled";
            return false;
        }
        c->SetEnabled(on);
        return true;
    }
    return ParseField(*f, value, error);
}

bool Console::Call(std::string_view path, const std::vector<std::string>& args, std::string& result,
                   std::string& error) const {
    std::string_view target, member;
    if (!Split(path, target, member, error)) return false;
    Component* c = Resolve(target, error);
    if (!c) return false;
    Reflector r;
    c->Reflect(r);
    const OpInfo* op = r.FindOp(member);
    if (!op) {
        error = std::string(c->TypeName()) + " has no operation '" + std::string(member) + "'";
        return false;
    }
    std::string opError;
    result = op->call(args, opError);
    if (!opError.empty()) {
        error = std::string(c->TypeName()) + "." + std::string(member) + ": " + opError;
        return false;
    }
    return true;
}

}  // namespace wumple::platform
