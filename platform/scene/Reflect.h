// Field and operation registry of a component: what the console, the script runner, the
// inspector and Instantiate's reference re-pointing see of it.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/math/Math.h"

namespace wumple::platform {

class Component;
class GameObject;

enum class FieldKind {
    Bool, Int, Float, Text, Vec2, Vec3, Color, Quat,
    IntList, FloatList, BoolList, TextList,
    ObjectRef, ComponentRef, ObjectRefList, ComponentRefList,
};

struct FieldInfo {
    std::string name;
    FieldKind kind;
    void* value = nullptr;  // points at the member for value kinds
    // Reference kinds: read and write the pointer(s) in terms of the base types. A write of an
    // object of the wrong component type stores null.
    std::function<std::vector<void*>()> getRefs;
    std::function<void(const std::vector<void*>&)> setRefs;
};

using OpArgs = std::vector<std::string>;
// An operation returns its printable result (empty for void) or sets error.
using OpCall = std::function<std::string(const OpArgs& args, std::string& error)>;

struct OpInfo {
    std::string name;
    int arity = 0;
    OpCall call;
};

namespace detail {
template <class T> bool ParseArg(const std::string& s, T& out);
template <> inline bool ParseArg<std::string>(const std::string& s, std::string& out) { out = s; return true; }
template <> inline bool ParseArg<bool>(const std::string& s, bool& out) {
    if (s == "1" || s == "true") { out = true; return true; }
    if (s == "0" || s == "false") { out = false; return true; }
    return false;
}
template <> inline bool ParseArg<int>(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
// NaN and infinities (including out-of-range text such as 1e99) are refused: no field or
// operation of the game means anything by them.
template <> inline bool ParseArg<float>(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out);
}
// What an argument of type T must look like, for error messages.
template <class T> constexpr const char* ArgDescription() {
    if constexpr (std::is_same_v<T, bool>) return "true or false";
    else if constexpr (std::is_same_v<T, int>) return "a whole number";
    else if constexpr (std::is_same_v<T, float>) return "a finite number";
    else return "text";
}
std::string FormatFloat(float v);
template <class R> std::string FormatResult(const R& r) {
    if constexpr (std::is_same_v<R, bool>) return r ? "1" : "0";
    else if constexpr (std::is_same_v<R, float>) return FormatFloat(r);
    else if constexpr (std::is_integral_v<R>) return std::to_string(r);
    else if constexpr (std::is_convertible_v<R, std::string>) return std::string(r);
    else return "";
}
}  // namespace detail

class Reflector {
public:
    void Field(std::string_view name, bool& v) { Add(name, FieldKind::Bool, &v); }
    void Field(std::string_view name, int& v) { Add(name, FieldKind::Int, &v); }
    void Field(std::string_view name, float& v) { Add(name, FieldKind::Float, &v); }
    void Field(std::string_view name, std::string& v) { Add(name, FieldKind::Text, &v); }
    void Field(std::string_view name, Vec2& v) { Add(name, FieldKind::Vec2, &v); }
    void Field(std::string_view name, Vec3& v) { Add(name, FieldKind::Vec3, &v); }
    void Field(std::string_view name, Color& v) { Add(name, FieldKind::Color, &v); }
    void Field(std::string_view name, Quat& v) { Add(name, FieldKind::Quat, &v); }
    void Field(std::string_view name, std::vector<int>& v) { Add(name, FieldKind::IntList, &v); }
    void Field(std::string_view name, std::vector<float>& v) { Add(name, FieldKind::FloatList, &v); }
    void Field(std::string_view name, std::vector<bool>& v) { Add(name, FieldKind::BoolList, &v); }
    void Field(std::string_view name, std::vector<std::string>& v) { Add(name, FieldKind::TextList, &v); }

    void Field(std::string_view name, GameObject*& p) {
        FieldInfo f{std::string(name), FieldKind::ObjectRef, nullptr, {}, {}};
        f.getRefs = [&p] { return std::vector<void*>{p}; };
        f.setRefs = [&p](const std::vector<void*>& v) { p = v.empty() ? nullptr : static_cast<GameObject*>(v[0]); };
        fields.push_back(std::move(f));
    }
    void Field(std::string_view name, std::vector<GameObject*>& list) {
        FieldInfo f{std::string(name), FieldKind::ObjectRefList, nullptr, {}, {}};
        f.getRefs = [&list] { return std::vector<void*>(list.begin(), list.end()); };
        f.setRefs = [&list](const std::vector<void*>& v) {
            list.clear();
            for (void* p : v) list.push_back(static_cast<GameObject*>(p));
        };
        fields.push_back(std::move(f));
    }
    // References to components of a known type: stored and re-pointed through Component*.
    template <class T>
        requires std::is_base_of_v<Component, T>
    void Field(std::string_view name, T*& p);
    template <class T>
        requires std::is_base_of_v<Component, T>
    void Field(std::string_view name, std::vector<T*>& list);

    // Operations: a member function with int/float/bool/string parameters.
    template <class C, class R, class... A>
    void Op(std::string_view name, C* self, R (C::*fn)(A...)) {
        Op(name, static_cast<int>(sizeof...(A)), [self, fn](const OpArgs& args, std::string& error) -> std::string {
            return Invoke<C, R, std::decay_t<A>...>(self, fn, args, error, std::index_sequence_for<A...>{});
        });
    }
    // An operation written inline. Whoever calls it (console, inspector, a button's binding), the
    // body only runs with exactly `arity` arguments, so it may index them freely.
    void Op(std::string_view name, int arity, OpCall call) {
        OpCall checked = [arity, call = std::move(call)](const OpArgs& args, std::string& error) -> std::string {
            if (args.size() != static_cast<std::size_t>(arity)) {
                error = "expects " + std::to_string(arity) + " argument(s), got " + std::to_string(args.size());
                return {};
            }
            return call(args, error);
        };
        ops.push_back(OpInfo{std::string(name), arity, std::move(checked)});
    }

    const FieldInfo* FindField(std::string_view name) const {
        for (auto& f : fields)
            if (f.name == name) return &f;
        return nullptr;
    }
    const OpInfo* FindOp(std::string_view name) const {
        for (auto& o : ops)
            if (o.name == name) return &o;
        return nullptr;
    }

    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;

private:
    void Add(std::string_view name, FieldKind kind, void* p) {
        fields.push_back(FieldInfo{std::string(name), kind, p, {}, {}});
    }
    template <class C, class R, class... A, class Fn, std::size_t... I>
    static std::string Invoke(C* self, Fn fn, const OpArgs& args, std::string& error, std::index_sequence<I...>) {
        std::tuple<A...> parsed;
        [[maybe_unused]] auto parse = [&](std::size_t i, auto& out) {
            if (detail::ParseArg(args[i], out)) return true;
            error = "argument " + std::to_string(i + 1) + " expects " +
                    detail::ArgDescription<std::decay_t<decltype(out)>>() + ", got '" + args[i] + "'";
            return false;
        };
        if (!(parse(I, std::get<I>(parsed)) && ...)) return {};
        if constexpr (std::is_void_v<R>) {
            (self->*fn)(std::get<I>(parsed)...);
            return {};
        } else {
            return detail::FormatResult((self->*fn)(std::get<I>(parsed)...));
        }
    }
};

// Printable value of a field, as the console shows it.
std::string FormatField(const FieldInfo& f);
// Parse text into a field (value kinds only); false with error text on a bad value.
bool ParseField(const FieldInfo& f, const std::string& text, std::string& error);

}  // namespace wumple::platform
