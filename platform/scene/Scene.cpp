/*
 * Keeps a tree of game objects and drives their components through Awake, OnEnable, Start, the
 * updates, OnDisable and OnDestroy. Ownership runs through unique_ptr from roots_ down the
 * children, while objects_ and components_ are flat raw-pointer lists that fix lookup and update
 * order, so a removal has to clear those lists before the tree frees the memory. Creation goes
 * through Register, activation through ActivateComponent, and Destroy only queues work for
 * ProcessDestroyQueue. Flags on the component record which hooks were delivered, so hooks can call
 * back into the scene without being run twice.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>
#include <unordered_set>

#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/sequence/SequenceRunner.h"
#include "platform/ui/EventSystem.h"

namespace wumple::platform {

// services may be null, since its uses here test for it; sequences may not, because deactivating a
// component dereferences it unchecked.
Scene::Scene(std::string name, Services* services, SequenceRunner* sequences)
    : name_(std::move(name)), services_(services), sequences_(sequences) {
    physics_ = CreatePhysicsWorld(*this);
    eventSystem_ = std::make_unique<EventSystem>(*this);
}

Scene::~Scene() { DestroyAll(); }

uint64_t Scene::frame() const { return services_ && services_->time ? services_->time->frameCount : 0; }
double Scene::time() const { return services_ && services_->time ? services_->time->time : 0; }

// Clearing building_ first lets an Awake that switches objects on or off get its hooks through
// OnHierarchyActiveChanged. Components adopted from an earlier scene are in the list too, but
// their awoken_ and enableDelivered_ flags keep them from getting the hooks again.
void Scene::FinishBuild() {
    building_ = false;
    // Objects created by a component's Awake are appended and handled in the same pass.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c->destroyed_ && c->owner_->activeInHierarchy()) ActivateComponent(c);
    }
}

// The returned pointer is non-owning: the parent's children_ or roots_ holds the object. No hooks
// run here, as a new object has no components to activate yet.
GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(this, std::move(name));
    GameObject* raw = obj.get();
    Register(raw);
    if (parent) {
        raw->parent_ = parent;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    return raw;
}

// Objects and components draw from one counter, so their numbers are comparable: an object
// numbered 1 with two components added next gives them 2 and 3. Appending keeps both lists in
// creation order.
void Scene::Register(GameObject* obj) {
    obj->order_ = nextOrder_++;
    objects_.push_back(obj);
}

void Scene::Register(Component* c) {
    c->order_ = nextOrder_++;
    components_.push_back(c);
}

// Awake runs once in a component's life, even if the component is disabled, while OnEnable also
// needs enabled_ and an active hierarchy.
void Scene::ActivateComponent(Component* c) {
    if (c->destroyed_) return;
    if (!c->awoken_) {
        // Set before the call, so an Awake that toggles its own object does not enter Awake again.
        c->awoken_ = true;
        c->Awake();
    }
    // Awake may have disabled or destroyed the component or switched its object off, so the
    // conditions are tested afresh after it.
    if (c->enabled_ && !c->enableDelivered_ && !c->destroyed_ && c->owner_->activeInHierarchy()) {
        c->enableDelivered_ = true;
        c->OnEnable();
    }
}

void Scene::DeactivateComponent(Component* c) {
    if (c->enableDelivered_) {
        c->enableDelivered_ = false;
        c->OnDisable();
    }
    // Runs even when OnEnable was never delivered, and after OnDisable so that sequences started
    // in that hook end as well.
    sequences_->StopAll(c);
}

// Covers the components of obj alone; descendants need their own call, as Instantiate does for
// each copied object. While building, FinishBuild delivers the hooks later; during teardown
// OnDisable has already gone out.
void Scene::OnHierarchyActiveChanged(GameObject* obj) {
    if (building_ || tearingDown_) return;
    // Index loop: a hook may add components to this object.
    for (std::size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        // The state is read again for each component because a hook may flip it. If the first
        // Awake switches the object off, the remaining components take the deactivate branch and
        // get no Awake in this loop.
        if (obj->activeInHierarchy_)
            ActivateComponent(c);
        else
            DeactivateComponent(c);
        if (obj->destroyed_) return;
    }
}

// Copies depth first, parent before child, recording each original with its copy in map. An object
// numbered 10 with two components gets 11 and 12 for them, and its first child 13. References
// still hold whatever CloneComponent gave them; Instantiate re-points them afterwards.
GameObject* Scene::CloneTree(const GameObject& src, GameObject* parent,
                             std::vector<std::pair<const void*, void*>>& map, std::vector<GameObject*>& created) {
    GameObject* dst = CreateObject(src.name_, parent);
    map.emplace_back(&src, dst);
    created.push_back(dst);
    dst->tag_ = src.tag_;
    dst->activeSelf_ = src.activeSelf_;
    // CreateObject took over the parent's state alone, so the copy's own activeSelf_ is combined
    // here. Children are cloned later and read this final value.
    dst->activeInHierarchy_ = src.activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    dst->transform_.localPosition = src.transform_.localPosition;
    dst->transform_.localRotation = src.transform_.localRotation;
    dst->transform_.localScale = src.transform_.localScale;
    for (auto& c : src.components_) {
        if (c->destroyed_) continue;
        std::unique_ptr<Component> copy = c->CloneComponent();
        Component* raw = copy.get();
        // The owner must be set before any hook can run, since activation asks owner_ whether the
        // hierarchy is active.
        raw->owner_ = dst;
        dst->components_.push_back(std::move(copy));
        Register(raw);
        map.emplace_back(c.get(), raw);
    }
    for (auto& ch : src.children_)
        if (!ch->destroyed_) CloneTree(*ch, dst, map, created);
    return dst;
}

GameObject* Scene::Instantiate(const GameObject& original, GameObject* parent) {
    std::vector<std::pair<const void*, void*>> pairs;
    std::vector<GameObject*> created;
    GameObject* root = CloneTree(original, parent, pairs, created);
    std::unordered_map<const void*, void*> map(pairs.begin(), pairs.end());

    // Re-point references that lead into the copied tree.
    for (GameObject* obj : created) {
        for (auto& c : obj->components_) {
            Reflector r;
            c->Reflect(r);
            for (auto& f : r.fields) {
                // Fields without getRefs hold no object or component references and need no
                // re-pointing.
                if (!f.getRefs) continue;
                std::vector<void*> refs = f.getRefs();
                bool changed = false;
                for (void*& p : refs) {
                    if (!p) continue;
                    // If a component on A refers to A's child B, the map turns B into its copy; a
                    // target outside the tree is not found and stays.
                    if (auto it = map.find(p); it != map.end()) {
                        p = it->second;
                        changed = true;
                    }
                }
                if (changed) f.setRefs(refs);
            }
        }
    }
    // Hooks wait until the whole tree is copied and re-pointed, so an Awake never sees a
    // half-wired copy. Objects inactive in the hierarchy are passed over and get Awake when first
    // activated.
    if (!building_) {
        for (GameObject* obj : created)
            if (obj->activeInHierarchy_) OnHierarchyActiveChanged(obj);
    }
    return root;
}

bool Scene::RefuseTemplateDestroy(const GameObject& obj) const {
    if (!obj.isTemplate()) return false;
    // Whoever copies from it still points at it: freeing it would leave them dangling.
    if (services_ && services_->log) services_->log->Warning("not destroying '" + obj.Path() + "': it is a template");
    return true;
}

// Nothing is freed here, so callers may keep using obj for the rest of the frame. At time 10 a
// delay of 0.5 falls due at 10.5, and a negative delay counts as 0. Queuing an object twice in one
// frame is allowed: the second entry no longer finds it in objects_.
void Scene::Destroy(GameObject* obj, float delaySeconds) {
    if (!obj || obj->destroyed_ || RefuseTemplateDestroy(*obj)) return;
    destroyQueue_.push_back({obj, nullptr, time() + std::max(0.0f, delaySeconds)});
}

void Scene::Destroy(Component* c) {
    if (!c || c->destroyed_ || RefuseTemplateDestroy(*c->owner_)) return;
    destroyQueue_.push_back({nullptr, c, time()});
}

void Scene::ProcessDestroyQueue(double sceneTime) {
    // Destroying may queue more destroys; those due now go in the same pass.
    bool any = true;
    while (any) {
        any = false;
        // Due entries are moved out first because hooks may push to destroyQueue_, which would
        // invalidate iterators into it.
        std::vector<PendingDestroy> due;
        for (auto it = destroyQueue_.begin(); it != destroyQueue_.end();) {
            // The small tolerance lets an entry fall due in its intended frame despite
            // floating-point rounding.
            if (it->at <= sceneTime + 1e-9) {
                due.push_back(*it);
                it = destroyQueue_.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& d : due) {
            any = true;
            if (d.comp) {
                DestroyComponentNow(d.comp);
            } else {
                // The object may already be gone with an ancestor destroyed earlier in this pass.
                if (std::find(objects_.begin(), objects_.end(), d.obj) != objects_.end()) DestroyNow(d.obj);
            }
        }
    }
    CompactComponents();
}

void Scene::DestroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    if (std::find(components_.begin(), components_.end(), c) == components_.end()) return;
    DeactivateComponent(c);
    // OnDestroy is paired with Awake: a component that never awoke gets neither.
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    // Stops again, as OnDestroy may have started new sequences.
    sequences_->StopAll(c);
    GameObject* owner = c->owner_;
    componentsDirty_ = true;
    std::erase(components_, c);
    auto& list = owner->components_;
    // This frees the component, so c must not be used after it.
    list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
}

// Runs OnDisable over the whole subtree before the first OnDestroy, then drops the subtree from
// the flat lists and the queue, and frees it last.
void Scene::DestroyNow(GameObject* obj) {
    // Mark the whole subtree first so that hooks see it as going.
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{obj};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        subtree.push_back(o);
        for (auto& ch : o->children_) stack.push_back(ch.get());
    }
    for (GameObject* o : subtree) {
        for (auto& c : o->components_) {
            if (c->destroyed_) continue;
            DeactivateComponent(c.get());
        }
    }
    for (GameObject* o : subtree) {
        for (auto& c : o->components_) {
            if (c->destroyed_) continue;
            if (c->awoken_) c->OnDestroy();
            c->destroyed_ = true;
            sequences_->StopAll(c.get());
        }
        o->destroyed_ = true;
    }
    // One pass over each list, whatever the size of the subtree.
    std::unordered_set<const void*> gone;
    // The addresses are collected while the objects still exist; the hash set then lets each list
    // be filtered in a single scan.
    for (GameObject* o : subtree) {
        gone.insert(o);
        for (auto& c : o->components_) gone.insert(c.get());
    }
    std::erase_if(components_, [&](Component* c) { return gone.count(c) != 0; });
    std::erase_if(objects_, [&](GameObject* o) { return gone.count(o) != 0; });
    // A later destroy still waiting for what is gone now would otherwise take whatever the
    // allocator puts at the same address next.
    std::erase_if(destroyQueue_, [&](const PendingDestroy& d) { return gone.count(d.obj ? static_cast<const void*>(d.obj) : d.comp) != 0; });
    auto& from = obj->parent_ ? obj->parent_->children_ : roots_;
    auto it = std::find_if(from.begin(), from.end(), [obj](auto& p) { return p.get() == obj; });
    // Erasing the owning pointer frees obj and, through children_, all its descendants.
    if (it != from.end()) from.erase(it);
}

void Scene::CompactComponents() { componentsDirty_ = false; }

// "A/B/C" looks for roots named A and asks each in turn for "B/C", so a second root A is tried if
// the first has no match. Text with a slash never falls back to the name search. Inactive objects
// are found too.
GameObject* Scene::Find(std::string_view pathOrName) const {
    if (pathOrName.find('/') != std::string_view::npos) {
        std::string_view head = pathOrName.substr(0, pathOrName.find('/'));
        std::string_view rest = pathOrName.substr(pathOrName.find('/') + 1);
        for (auto& r : roots_)
            if (r->name_ == head && !r->destroyed_)
                if (GameObject* g = r->Find(rest)) return g;
        return nullptr;
    }
    for (GameObject* o : objects_)
        if (o->name_ == pathOrName && !o->destroyed_) return o;
    return nullptr;
}

std::vector<GameObject*> Scene::FindAll(std::string_view name) const {
    std::vector<GameObject*> out;
    for (GameObject* o : objects_)
        if (o->name_ == name && !o->destroyed_) out.push_back(o);
    return out;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (GameObject* o : objects_)
        if (o->tag_ == tag && o->activeInHierarchy_ && !o->destroyed_) return o;
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* o : objects_)
        if (o->tag_ == tag && o->activeInHierarchy_ && !o->destroyed_) out.push_back(o);
    return out;
}

// Compares the exact type name, so a base class name does not match derived types, unlike
// FindComponent. index counts from 0 among the matches; a negative or too large one gives null.
Component* Scene::FindComponentByType(std::string_view typeName, int index) const {
    int seen = 0;
    for (Component* c : components_) {
        if (c->destroyed_ || c->TypeName() != typeName) continue;
        if (seen++ == index) return c;
    }
    return nullptr;
}

void Scene::StartPending() {
    // The count is fixed up front, so components added by a Start wait for the next call. The
    // second bound in the loop covers a list that shrinks meanwhile.
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c->started_ && c->enableDelivered_ && !c->destroyed_) {
            // Never reset here, so disabling and enabling a component does not bring a second
            // Start.
            c->started_ = true;
            c->Start();
        }
    }
}

void Scene::UpdateAll() {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i];
        // Requiring started_ means a component created during this frame gets no Update before its
        // Start.
        if (c->started_ && c->enableDelivered_ && !c->destroyed_) c->Update();
    }
}

void Scene::LateUpdateAll() {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i];
        // Flags are read again here, so a component disabled during UpdateAll gets no LateUpdate
        // this frame.
        if (c->started_ && c->enableDelivered_ && !c->destroyed_) c->LateUpdate();
    }
}

void Scene::Broadcast(const std::function<void(Component&)>& fn) {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i];
        // Does not ask for started_, so fn can reach a component before its Start.
        if (c->enableDelivered_ && !c->destroyed_) fn(*c);
    }
}

std::vector<std::unique_ptr<GameObject>> Scene::TakePersistentRoots() {
    std::vector<std::unique_ptr<GameObject>> out;
    for (auto it = roots_.begin(); it != roots_.end();) {
        // Only roots are examined: a persistent object below a non-persistent root goes down with
        // that root.
        if ((*it)->persistent_ && !(*it)->destroyed_) {
            GameObject* root = it->get();
            std::vector<GameObject*> stack{root};
            while (!stack.empty()) {
                GameObject* o = stack.back();
                stack.pop_back();
                // Leaving the flat lists keeps survivors out of DestroyAll, so they get no
                // OnDisable or OnDestroy.
                std::erase(objects_, o);
                for (auto& c : o->components_) std::erase(components_, c.get());
                for (auto& ch : o->children_) stack.push_back(ch.get());
            }
            // Destroys still waiting for a survivor, its descendants or their components are
            // dropped, not carried into the next scene.
            std::erase_if(destroyQueue_, [root](const PendingDestroy& d) {
                GameObject* o = d.obj ? d.obj : d.comp->gameObject();
                return o == root || o->IsChildOf(root);
            });
            out.push_back(std::move(*it));
            it = roots_.erase(it);
        } else {
            ++it;
        }
    }
    return out;
}

void Scene::AdoptPersistentRoots(std::vector<std::unique_ptr<GameObject>> roots) {
    // Survivors were created before anything in this scene, so they keep the front of the order.
    std::vector<GameObject*> objs;
    std::vector<Component*> comps;
    for (auto& r : roots) {
        std::vector<GameObject*> stack{r.get()};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            // The old scene is about to be freed, so each object must point at this one.
            o->scene_ = this;
            objs.push_back(o);
            for (auto& c : o->components_) comps.push_back(c.get());
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
        }
        roots_.insert(roots_.begin(), std::move(r));
    }
    auto byOrder = [](auto* a, auto* b) { return a->creationOrder() < b->creationOrder(); };
    // The walk yields tree order, so sorting by creation number restores the update order
    // survivors had.
    std::sort(objs.begin(), objs.end(), byOrder);
    std::sort(comps.begin(), comps.end(), byOrder);
    objects_.insert(objects_.begin(), objs.begin(), objs.end());
    components_.insert(components_.begin(), comps.begin(), comps.end());
    // Called only once both lists are complete, so the hook can already look things up in this
    // scene.
    for (Component* c : comps)
        if (c->enableDelivered_ && !c->destroyed_) c->OnAdoptedByScene();
}

void Scene::DestroyAll() {
    // SceneManager calls this before dropping a scene and the destructor calls it again; the flag
    // turns the second call into a no-op.
    if (tearingDown_) return;
    // OnDisable then OnDestroy for everything, in creation order, as when a scene unloads.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c->destroyed_ && c->enableDelivered_) {
            c->enableDelivered_ = false;
            c->OnDisable();
        }
    }
    // Set between the two passes: activity changes made in OnDisable still deliver hooks, those
    // made in OnDestroy do not.
    tearingDown_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->destroyed_) continue;
        if (c->awoken_) c->OnDestroy();
        c->destroyed_ = true;
        sequences_->StopAll(c);
    }
    destroyQueue_.clear();
    components_.clear();
    objects_.clear();
    // Frees the objects last, after the raw pointers to them are gone and while the physics world
    // and event system still exist.
    roots_.clear();
}

}  // namespace wumple::platform
