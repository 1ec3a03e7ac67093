/*
 * Keeps the object tree and each object's cached active state in step as objects are switched,
 * moved, reordered and given components. An object is owned by its parent's child list, or by the
 * scene's root list when it has no parent, so a move hands a unique_ptr from one list to the
 * other. Activity flows down from parent to children through RefreshActive, which tells the scene
 * about changes.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cassert>

#include "platform/scene/Scene.h"

namespace wumple::platform {

GameObject::GameObject(Scene* scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() {
    // Holders share the flag and can outlive this object, so they read false instead of touching
    // freed memory.
    if (alive_) *alive_ = false;
}

std::shared_ptr<const bool> GameObject::aliveFlag() const {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    bool changed = now != activeInHierarchy_;
    activeInHierarchy_ = now;
    // The new state is stored first, so code run by the scene already sees it. Under an inactive
    // parent, switching a child on changes only activeSelf_ and the scene hears nothing.
    if (changed && !destroyed_) scene_->OnHierarchyActiveChanged(this);
    // A callback above may have changed this object again; children follow what it is now.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

void GameObject::SetParent(GameObject* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    // Moving an object below itself would form a cycle that no root list owns.
    assert(newParent != this && (!newParent || !newParent->IsChildOf(this)));
    Vec3 worldPos = transform_.position();
    Quat worldRot = transform_.rotation();
    Vec3 worldScale = transform_.lossyScale();

    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    assert(it != from.end());
    // Ownership is held here between the two lists; erasing a slot that still owned this object
    // would delete it.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    parent_ = newParent;
    auto& to = parent_ ? parent_->children_ : scene_->roots_;
    to.push_back(std::move(self));

    if (keepWorld) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        // World scale 6 under a parent scaled 3 gives local scale 2. A zero parent axis gives 0
        // instead of a division by zero.
        Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3::One();
        transform_.localScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                                 ps.z != 0 ? worldScale.z / ps.z : 0};
    }
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

std::size_t GameObject::siblingIndex() const {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    std::size_t cur = siblingIndex();
    auto self = std::move(list[cur]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(cur));
    // The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C. Larger
    // values mean last.
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    SetSiblingIndex(list.size());
}

GameObject* GameObject::Find(std::string_view path) const {
    std::string_view head = path, rest;
    if (auto slash = path.find('/'); slash != std::string_view::npos) {
        head = path.substr(0, slash);
        rest = path.substr(slash + 1);
    }
    for (auto& c : children_) {
        if (c->name_ != head || c->destroyed_) continue;
        if (rest.empty()) return c.get();
        // Names may repeat among siblings, so a match that lacks the rest of the path does not end
        // the search.
        if (GameObject* g = c->Find(rest)) return g;
    }
    return nullptr;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

bool GameObject::isTemplate() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->template_) return true;
    return false;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    scene_->Register(raw);
    // Registration comes first in both cases; during a build, activation does not happen here.
    if (!scene_->isBuilding() && activeInHierarchy_) scene_->ActivateComponent(raw);
}

}  // namespace wumple::platform
