/*
 * Finds the objects that can hold a hat and puts hats on or takes them off. A worn hat is simply a
 * child of its point, so Worn, TakeOff and PutOn need no record of their own. List is a snapshot;
 * Current picks from it by what is active now.
 */
#include "rewards/HatPoints.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "rewards/hat.h"

namespace wumple::hat_points {

using platform::GameObject;

namespace {
void Collect(GameObject* o, std::vector<GameObject*>& out) {
    if (o->GetComponent<hat>()) out.push_back(o);
    for (const auto& c : o->children()) Collect(c.get(), out);
}
}  // namespace

std::vector<GameObject*> List(GameObject* root) {
    std::vector<GameObject*> out;
    if (root) Collect(root, out);
    return out;
}

GameObject* Current(const std::vector<GameObject*>& points) {
    GameObject* current = nullptr;
    for (GameObject* p : points)
        if (p && !p->isDestroyed() && p->activeInHierarchy()) current = p;
    return current;
}

GameObject* Worn(const GameObject* point) {
    if (!point) return nullptr;
    // A child already destroyed is passed over, so it does not count as worn.
    for (const auto& c : point->children())
        if (!c->isDestroyed()) return c.get();
    return nullptr;
}

void TakeOff(GameObject* point) { Remove(Worn(point)); }

void Remove(GameObject* worn) {
    if (!worn || worn->isDestroyed()) return;
    // Off the point now, so a hat put on in the same frame is the only one there.
    worn->SetActive(false);
    worn->SetParent(nullptr);
    worn->scene()->Destroy(worn);
}

GameObject* PutOn(GameObject* point, const GameObject* hatTemplate) {
    if (!point || !hatTemplate) return nullptr;
    GameObject* copy = point->scene()->Instantiate(*hatTemplate, point);
    // Cleared after parenting, so the template's own offset does not shift the hat.
    copy->transform().localPosition = {};
    copy->transform().localRotation = {};
    copy->SetActive(true);
    return copy;
}

}  // namespace wumple::hat_points
