// Named access to every component's registered fields and operations: `Type.field`,
// `Type#k.field` (the k-th of that type in scene order, counting from 0), and
// `Object/Path:Type.field`. Used by the script runner, the inspector and tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wumple::platform {

class Scene;
class Component;

class Console {
public:
    explicit Console(Scene& scene) : scene_(scene) {}

    // Component named by `Type`, `Type#k` or `Object/Path:Type`; null with error text if none.
    Component* Resolve(std::string_view target, std::string& error) const;

    // `target.field`: the printable value; false with error text on an unknown name.
    bool Get(std::string_view path, std::string& value, std::string& error) const;
    bool Set(std::string_view path, const std::string& value, std::string& error) const;
    // `target.Op` with arguments; result is the operation's printable result (may be empty).
    // Refused on a template object (see GameObject::MarkTemplate) and on a wrong argument count.
    bool Call(std::string_view path, const std::vector<std::string>& args, std::string& result,
              std::string& error) const;

    // Splits `target.member` at the member's dot (the last dot after any ':').
    static bool SplitPath(std::string_view path, std::string_view& target, std::string_view& member);

private:
    Scene& scene_;
};

}  // namespace wumple::platform
