/*
 * Leaves a scene with the tutorial object that was created first, by letting a newer one destroy
 * itself on waking.
 */
#include "tutorial/DontDestroyTutorial.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace wumple {

void DontDestroyTutorial::Awake() {
    platform::Scene* scene = gameObject()->scene();
    // Comparing creation order means that of two objects just the later one goes, never both.
    for (DontDestroyTutorial* other : scene->FindComponents<DontDestroyTutorial>())
        if (other != this && other->gameObject()->creationOrder() < gameObject()->creationOrder()) {
            scene->Destroy(gameObject());
            return;
        }
}

}  // namespace wumple
