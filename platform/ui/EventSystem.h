// Routes the pointer to the top-most UI target first and to 3D colliders second.
#pragma once

namespace wumple::platform {

class Scene;
class Input;
class GameObject;

class EventSystem {
public:
    explicit EventSystem(Scene& scene) : scene_(scene) {}
    void Process(const Input& input);
    GameObject* currentSelectedGameObject() const { return selected_; }
    void SetSelectedGameObject(GameObject* g) { selected_ = g; }
    bool IsPointerOverGameObject() const { return overUI_; }

private:
    Scene& scene_;
    GameObject* selected_ = nullptr;
    bool overUI_ = false;
};

}  // namespace wumple::platform
