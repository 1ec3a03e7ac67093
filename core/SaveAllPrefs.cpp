/*
 * Walks the routine list in order, either to run the saves or to make the owners read their keys.
 * A full save flushes the store once, after the last routine.
 */
#include "core/SaveAllPrefs.h"

#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Services.h"

namespace wumple {

namespace {

// Null also for a live owner that is no SavesOnLeave: it has no load state to check, so its
// routine runs.
SavesOnLeave* Persistent(platform::Component* owner) {
    return owner && !owner->isDestroyed() ? dynamic_cast<SavesOnLeave*>(owner) : nullptr;
}

}  // namespace

void SaveAllPrefs::SaveWithoutFlush() {
    for (const Routine& r : routines) {
        // A routine without an owner still runs.
        if (!r.save || (r.owner && r.owner->isDestroyed())) continue;
        if (SavesOnLeave* p = Persistent(r.owner); p && !p->keysLoaded()) continue;
        r.save();
    }
}

void SaveAllPrefs::SaveAllPrefsAll() {
    SaveWithoutFlush();
    services().prefs->Save();
}

void SaveAllPrefs::LoadKeys() {
    for (const Routine& r : routines)
        if (SavesOnLeave* p = Persistent(r.owner)) p->EnsureLoaded();
}

std::vector<std::string> SaveAllPrefs::RoutineNames() const {
    std::vector<std::string> out;
    for (const Routine& r : routines) out.push_back(r.name);
    return out;
}

void SaveAllPrefs::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    names_ = RoutineNames();
    r.Field("routines", names_);
    r.Op("SaveAllPrefsAll", this, &SaveAllPrefs::SaveAllPrefsAll);
}

}  // namespace wumple
