/*
 * Converts registered fields to text and back by switching on the field's kind and casting its
 * untyped pointer to the type that kind implies. The kind and the pointer must therefore agree,
 * which Reflector's Field overloads ensure. Vectors, colours, rotations and lists share one
 * comma-separated form, built by Join and taken apart by Split. These composite values are parsed
 * into temporaries and stored only after their parts have been accepted. References can be printed
 * but not set from text.
 */
#include "platform/scene/Reflect.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace wumple::platform {

namespace detail {
std::string FormatFloat(float v) {
    // Shortest text that reads back to the same float (at least 6 significant digits).
    char buf[48];
    // 0.1 already reads back at 6 digits, while 16777216 needs 8, because 6 digits give
    // 1.67772e+07, which is 16777200. Nine digits are enough for any finite float. NaN never
    // equals itself, so it runs through every precision and is still printed.
    for (int prec = 6; prec <= 9; ++prec) {
        std::snprintf(buf, sizeof buf, "%.*g", prec, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    return buf;
}
}  // namespace detail

namespace {

using detail::FormatFloat;

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += ",";
        out += parts[i];
    }
    return out;
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    // Without this, empty text would give one empty part instead of an empty list.
    if (text.empty()) return out;
    std::string cur;
    for (char ch : text) {
        if (ch == ',') {
            out.push_back(cur);
            // Spaces are dropped, so "1, 2" and "1,2" give the same parts.
            cur.clear();
        } else if (ch != ' ') {
            cur += ch;
        }
    }
    // The last part has no comma after it and is added even when empty: "1," gives "1" and "",
    // which the number lists then refuse.
    out.push_back(cur);
    return out;
}

// Needs exactly n parts. On failure some of out may already be written, so callers pass a scratch
// array and not the field itself.
bool ParseFloats(const std::string& text, float* out, std::size_t n) {
    auto parts = Split(text);
    if (parts.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (!detail::ParseArg(parts[i], out[i])) return false;
    return true;
}

std::string RefName(void* p, FieldKind kind) {
    if (!p) return "null";
    // The pointer must be cast back to the type it was stored as. Object kinds hold GameObject*,
    // and component kinds were converted to Component* before becoming void*.
    if (kind == FieldKind::ObjectRef || kind == FieldKind::ObjectRefList)
        return static_cast<GameObject*>(p)->Path();
    auto* c = static_cast<Component*>(p);
    // A component prints as its object's path and its type name, such as "Root/Child:Type"; one
    // without an owner prints as "null".
    return c->gameObject() ? c->gameObject()->Path() + ":" + std::string(c->TypeName()) : "null";
}

}  // namespace

std::string FormatField(const FieldInfo& f) {
    switch (f.kind) {
        case FieldKind::Bool: return *static_cast<bool*>(f.value) ? "1" : "0";
        case FieldKind::Int: return std::to_string(*static_cast<int*>(f.value));
        case FieldKind::Float: return FormatFloat(*static_cast<float*>(f.value));
        case FieldKind::Text: return *static_cast<std::string*>(f.value);
        case FieldKind::Vec2: {
            auto& v = *static_cast<Vec2*>(f.value);
            return Join({FormatFloat(v.x), FormatFloat(v.y)});
        }
        case FieldKind::Vec3: {
            auto& v = *static_cast<Vec3*>(f.value);
            return Join({FormatFloat(v.x), FormatFloat(v.y), FormatFloat(v.z)});
        }
        case FieldKind::Color: {
            auto& v = *static_cast<Color*>(f.value);
            return Join({FormatFloat(v.r), FormatFloat(v.g), FormatFloat(v.b), FormatFloat(v.a)});
        }
        case FieldKind::Quat: {
            // Rotations are shown as three Euler angles, the same form ParseField accepts, and not
            // as the four quaternion components.
            auto e = static_cast<Quat*>(f.value)->EulerAngles();
            return Join({FormatFloat(e.x), FormatFloat(e.y), FormatFloat(e.z)});
        }
        case FieldKind::IntList: {
            std::vector<std::string> p;
            for (int v : *static_cast<std::vector<int>*>(f.value)) p.push_back(std::to_string(v));
            return Join(p);
        }
        case FieldKind::FloatList: {
            std::vector<std::string> p;
            for (float v : *static_cast<std::vector<float>*>(f.value)) p.push_back(FormatFloat(v));
            return Join(p);
        }
        case FieldKind::BoolList: {
            std::vector<std::string> p;
            for (bool v : *static_cast<std::vector<bool>*>(f.value)) p.push_back(v ? "1" : "0");
            return Join(p);
        }
        case FieldKind::TextList: return Join(*static_cast<std::vector<std::string>*>(f.value));
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
        case FieldKind::ObjectRefList:
        case FieldKind::ComponentRefList: {
            std::vector<std::string> p;
            // Single references take this path too, since their getRefs returns one entry. A null
            // reference therefore prints "null", while an empty list prints nothing.
            for (void* r : f.getRefs()) p.push_back(RefName(r, f.kind));
            return Join(p);
        }
    }
    return {};
}

bool ParseField(const FieldInfo& f, const std::string& text, std::string& error) {
    // Sets the error and returns false, so a case can report failure in one expression with || or
    // return.
    auto bad = [&] {
        error = "bad value '" + text + "' for " + f.name;
        return false;
    };
    switch (f.kind) {
        case FieldKind::Bool: return detail::ParseArg(text, *static_cast<bool*>(f.value)) || bad();
        case FieldKind::Int: return detail::ParseArg(text, *static_cast<int*>(f.value)) || bad();
        case FieldKind::Float: {
            float v;
            // Parsed into a local because ParseArg writes its output even when it refuses the
            // text: "1e99" would otherwise leave infinity in the field.
            if (!detail::ParseArg(text, v)) return bad();
            *static_cast<float*>(f.value) = v;
            return true;
        }
        case FieldKind::Text: *static_cast<std::string*>(f.value) = text; return true;
        case FieldKind::Vec2: {
            float v[2];
            if (!ParseFloats(text, v, 2)) return bad();
            *static_cast<Vec2*>(f.value) = {v[0], v[1]};
            return true;
        }
        case FieldKind::Vec3: {
            float v[3];
            if (!ParseFloats(text, v, 3)) return bad();
            *static_cast<Vec3*>(f.value) = {v[0], v[1], v[2]};
            return true;
        }
        case FieldKind::Color: {
            float v[4];
            // All four channels are required; "1,0,0" is refused and does not get a default alpha.
            if (!ParseFloats(text, v, 4)) return bad();
            *static_cast<Color*>(f.value) = {v[0], v[1], v[2], v[3]};
            return true;
        }
        case FieldKind::Quat: {
            float v[3];
            // The angles are read in the x, y, z order that FormatField prints.
            if (!ParseFloats(text, v, 3)) return bad();
            *static_cast<Quat*>(f.value) = Quat::Euler(v[0], v[1], v[2]);
            return true;
        }
        case FieldKind::IntList: {
            std::vector<int> out;
            // Empty text yields no parts, so it clears the list and succeeds. One bad part refuses
            // the whole text and keeps the old list.
            for (auto& p : Split(text)) {
                int v;
                if (!detail::ParseArg(p, v)) return bad();
                out.push_back(v);
            }
            *static_cast<std::vector<int>*>(f.value) = out;
            return true;
        }
        case FieldKind::FloatList: {
            std::vector<float> out;
            for (auto& p : Split(text)) {
                float v;
                if (!detail::ParseArg(p, v)) return bad();
                out.push_back(v);
            }
            *static_cast<std::vector<float>*>(f.value) = out;
            return true;
        }
        case FieldKind::BoolList: {
            std::vector<bool> out;
            for (auto& p : Split(text)) {
                bool v;
                if (!detail::ParseArg(p, v)) return bad();
                out.push_back(v);
            }
            *static_cast<std::vector<bool>*>(f.value) = out;
            return true;
        }
        // Any part is valid text, so this case cannot fail.
        case FieldKind::TextList: *static_cast<std::vector<std::string>*>(f.value) = Split(text); return true;
        // The four reference kinds land here; their value pointer is null, and they are written
        // through setRefs.
        default: error = f.name + " is a reference and cannot be set from text"; return false;
    }
}

}  // namespace wumple::platform
