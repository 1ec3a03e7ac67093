// The save-hook pattern of every persistent component: when the app is paused, loses focus or
// quits, write this component's keys and flush the store; when it resumes (pause ended or
// focus regained), OnResumed runs. One interruption may deliver both the pause and the focus
// event; a save writes the current values, so running it twice stores the same state. A resume
// with no leave before it (a window shown with focus, a second focus event) has nothing to catch
// up: the values in memory are newer than the save, so it is ignored.
//
// A component writes nothing before it has read its keys: until then its fields hold defaults,
// and saving them would replace the player's progress (a quit during start-up, a slot of a menu
// that was never shown). Each component loads through EnsureLoaded where it always did (Awake or
// Start); the main scene's SaveAllPrefs loads the rest, hidden ones included, on its first frame.
#pragma once

#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Services.h"
#include "platform/scene/Component.h"

namespace wumple {

class SavesOnLeave : public platform::Component {
public:
    void OnApplicationPause(bool paused) override { paused ? Leave() : Resume(); }
    void OnApplicationFocus(bool focused) override { focused ? Resume() : Leave(); }
    void OnApplicationQuit() override { SaveAndFlush(); }

    // True once the component's keys are read; until then none of its keys are written.
    bool keysLoaded() const { return keysLoaded_; }
    // Reads the keys unless that has happened already.
    void EnsureLoaded() {
        if (keysLoaded_) return;
        keysLoaded_ = true;
        LoadKeys();
    }

protected:
    // The component's own save routine.
    virtual void SaveForLeave() = 0;
    // Reads the component's keys (once per scene).
    virtual void LoadKeys() = 0;
    virtual void OnResumed() {}
    // For load operations called directly (the console, another component): they count as the load.
    void MarkLoaded() { keysLoaded_ = true; }
    void SaveAndFlush() {
        if (!keysLoaded_) return;
        SaveForLeave();
        if (platform::PrefsStore* prefs = services().prefs) prefs->Save();
    }

private:
    void Leave() {
        if (!keysLoaded_) return;  // nothing saved, so nothing to catch up on either
        SaveAndFlush();
        left_ = true;
    }
    void Resume() {
        if (!left_) return;
        left_ = false;
        OnResumed();
    }
    bool left_ = false;
    bool keysLoaded_ = false;
};

}  // namespace wumple
