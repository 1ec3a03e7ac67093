// A scene object: name, tag, own active flag, parent and children, transform and components.
// The scene owns root objects; an object owns its children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace wumple::platform {

class Scene;

class GameObject {
public:
    GameObject(Scene* scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t i) const { return children_[i].get(); }
    // Moves this object under newParent (null: to the scene root). keepWorld keeps its world pose.
    void SetParent(GameObject* newParent, bool keepWorld = false);
    std::size_t siblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    // Child by name, or a path of names separated by '/'.
    GameObject* Find(std::string_view path) const;
    bool IsChildOf(const GameObject* ancestor) const;
    // "Root/Child/Leaf".
    std::string Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) out.push_back(t);
        return out;
    }
    // This object's and its descendants' components of type T, depth first. includeInactive false
    // skips inactive objects.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto v = GetComponentsInChildren<T>(includeInactive);
        return v.empty() ? nullptr : v.front();
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Scene* scene() const { return scene_; }
    // Survives scene changes (moved into the next scene).
    void DontDestroyOnLoad() { persistent_ = true; }
    bool isPersistent() const { return persistent_; }
    bool isDestroyed() const { return destroyed_; }
    // An original that Instantiate copies, kept switched off; components elsewhere hold on to it,
    // so the scene will not destroy it and the console will not call operations on it. Copies are
    // not templates.
    void MarkTemplate() { template_ = true; }
    // This object or one of its parents is a template.
    bool isTemplate() const;
    uint64_t creationOrder() const { return order_; }
    // A flag that turns false when this object is freed, for holders that may outlive it (tweens).
    // Made on first request, so objects nobody watches pay nothing.
    std::shared_ptr<const bool> aliveFlag() const;

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> c);
    void RefreshActive(bool parentActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool template_ = false;
    bool destroyed_ = false;
    uint64_t order_ = 0;
    GameObject* parent_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::shared_ptr<bool> alive_;
};

}  // namespace wumple::platform
