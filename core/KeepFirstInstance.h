// One instance of a component across scene changes: the first marks its object to survive them,
// and the copy of a scene built while one survives removes its own object. Survivors join a new
// scene before anything of it, so the first one found is the one kept.
#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace wumple {

// Call from Awake; true for the instance that is kept.
template <class T>
bool KeepFirstInstance(T& self) {
    T* first = self.scene().template FindComponent<T>();
    if (first && first != &self) {
        self.scene().Destroy(self.gameObject());
        return false;
    }
    self.gameObject()->DontDestroyOnLoad();
    return true;
}

// The kept instance of the scene, or null.
template <class T>
T* KeptInstance(const platform::Scene& s) {
    return s.template FindComponent<T>();
}

}  // namespace wumple
