// The save-hook pattern of every persistent component: when the app is paused, loses focus or
// quits, write this component's keys and flush the store; when it resumes (pause ended or
// focus regained), OnResumed runs. One interruption may deliver both the pause and the focus
// event; a save writes the current values, so running it twice stores the same state. A resume
// with no leave before it (a window shown with focus, a second focus event) has nothing to catch
// up: the values in memory are newer than the save, so it is ignored.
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

protected:
    // The component's own save routine.
    virtual void SaveForLeave() = 0;
    virtual void OnResumed() {}
    void SaveAndFlush() {
        SaveForLeave();
        if (platform::PrefsStore* prefs = services().prefs) prefs->Save();
    }

private:
    void Leave() {
        SaveAndFlush();
        left_ = true;
    }
    void Resume() {
        if (!left_) return;
        left_ = false;
        OnResumed();
    }
    bool left_ = false;
};

}  // namespace wumple
