// Saves every persistent component of the main scene in one call and flushes, before the main
// scene is left and from its own save hooks.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/SavesOnLeave.h"

namespace wumple {

class SaveAllPrefs : public SavesOnLeave {
    WUMPLE_COMPONENT(SaveAllPrefs)
public:
    struct Routine {
        std::string name;  // "Type.Operation", for the console and the logs
        platform::Component* owner = nullptr;
        std::function<void()> save;
    };

    // The save routines, run in this order. The scene builder appends them.
    std::vector<Routine> routines;

    // Appends c->fn() under the name "Type.Operation" (fn may be a base class's).
    template <class T, class B>
        requires std::is_base_of_v<B, T>
    void Add(T* c, void (B::*fn)(), std::string_view operation) {
        routines.push_back({std::string(T::kTypeName) + "." + std::string(operation), c, [c, fn] { (c->*fn)(); }});
    }

    // Runs every routine whose component has read its keys, then flushes.
    void SaveAllPrefsAll();
    // The same without the flush, for a caller that writes more and flushes once.
    void SaveWithoutFlush();
    void Update() override { EnsureLoaded(); }
    // The routine names in order.
    std::vector<std::string> RoutineNames() const;

    void Reflect(platform::Reflector& r) override;

private:
    std::vector<std::string> names_;  // mirror of the routine names for the console

protected:
    void SaveForLeave() override { SaveAllPrefsAll(); }
    // On the first frame, after every shown component's start: whatever has not read its keys
    // yet (a slot of a menu that was never opened) reads them now.
    void LoadKeys() override;
};

}  // namespace wumple
