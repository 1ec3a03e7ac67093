// A scene: its objects, the creation order that fixes update order, the deferred destroy queue,
// and the per-scene physics world, event system and render settings.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/RenderSettings.h"
#include "platform/scene/GameObject.h"

namespace wumple::platform {

struct Services;
class SequenceRunner;
class PhysicsWorld;
class EventSystem;

class Scene {
public:
    Scene(std::string name, Services* services, SequenceRunner* sequences);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    Services& services() const { return *services_; }
    SequenceRunner& sequences() const { return *sequences_; }
    PhysicsWorld& physics() const { return *physics_; }
    EventSystem& eventSystem() const { return *eventSystem_; }
    RenderSettings& renderSettings() { return renderSettings_; }

    // While building, components are attached without lifecycle calls; FinishBuild then runs
    // Awake and OnEnable for every active component in creation order, so builders can wire
    // references first, as a loaded scene file would have them.
    void BeginBuild() { building_ = true; }
    void FinishBuild();
    bool isBuilding() const { return building_; }

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Deep copy of a template tree under parent (null: scene root). References between objects and
    // components inside the copied tree point at the copies; references outside stay as they are.
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Takes effect at the end of the frame in which delaySeconds of frame time have passed.
    // Templates (and what is in them) are not destroyed: a warning is logged instead.
    void Destroy(GameObject* obj, float delaySeconds = 0);
    void Destroy(Component* c);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // By path ("A/B/C") or, failing that, the first object in creation order with that name.
    GameObject* Find(std::string_view pathOrName) const;
    // Every object of that name, in creation order.
    std::vector<GameObject*> FindAll(std::string_view name) const;
    // First active object with the tag.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;

    // Components in creation order (the update order). Destroyed ones are skipped.
    const std::vector<Component*>& components() const { return components_; }
    template <class T>
    T* FindComponent(bool includeInactive = true) const {
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && !c->isDestroyed() &&
                                               (includeInactive || c->gameObject()->activeInHierarchy()))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = true) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && !c->isDestroyed() &&
                                               (includeInactive || c->gameObject()->activeInHierarchy()))
                out.push_back(t);
        return out;
    }
    Component* FindComponentByType(std::string_view typeName, int index = 0) const;

    // Frame phases, called by the engine in this order.
    void StartPending();
    void UpdateAll();
    void LateUpdateAll();
    void ProcessDestroyQueue(double sceneTime);
    // Delivers fn to every active, enabled component, in creation order.
    void Broadcast(const std::function<void(Component&)>& fn);

    uint64_t frame() const;
    double time() const;

    // Scene changes: objects that survive are handed to the next scene.
    std::vector<std::unique_ptr<GameObject>> TakePersistentRoots();
    void AdoptPersistentRoots(std::vector<std::unique_ptr<GameObject>> roots);
    // Tears everything down (OnDisable, OnDestroy) before the scene is dropped.
    void DestroyAll();

private:
    friend class GameObject;
    friend class Component;
    void Register(GameObject* obj);
    void Register(Component* c);
    void ActivateComponent(Component* c);  // awake + enable if due
    void DeactivateComponent(Component* c);
    void OnHierarchyActiveChanged(GameObject* obj);
    bool RefuseTemplateDestroy(const GameObject& obj) const;
    void DestroyNow(GameObject* obj);
    void DestroyComponentNow(Component* c);
    void CompactComponents();
    GameObject* CloneTree(const GameObject& src, GameObject* parent,
                          std::vector<std::pair<const void*, void*>>& map, std::vector<GameObject*>& created);

    std::string name_;
    Services* services_;
    SequenceRunner* sequences_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<EventSystem> eventSystem_;
    RenderSettings renderSettings_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;
    std::vector<GameObject*> objects_;  // creation order
    struct PendingDestroy {
        GameObject* obj;
        Component* comp;
        double at;
    };
    std::vector<PendingDestroy> destroyQueue_;
    uint64_t nextOrder_ = 1;
    bool building_ = false;
    bool componentsDirty_ = false;
    bool tearingDown_ = false;
};

}  // namespace wumple::platform
