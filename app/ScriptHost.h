// What the script runner drives: the running app, its clock and its recorders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wumple::platform {
class Engine;
class PrefsStore;
}  // namespace wumple::platform

namespace wumple::app {

class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual platform::Engine& engine() = 0;
    virtual platform::PrefsStore& prefs() = 0;
    virtual double frameTime() const = 0;
    virtual void RunFrames(int64_t n) = 0;
    // Moves the device clock (negative: set back). False with error text, the clock unmoved,
    // when that would put it more than 100 years from the real time.
    virtual bool ShiftClock(int64_t seconds, std::string& error) = 0;
    // Quit (every save hook runs), tear down, move the clock, start again on the same save.
    // False with error text if the app could not start again; a refused clock move refuses
    // the restart and the game runs on.
    virtual bool Restart(int64_t seconds, std::string& error) = 0;
    virtual void Quit() = 0;
    // What was sent, scheduled or played since the previous call, one line each.
    virtual std::vector<std::string> TakeAnalytics() = 0;
    virtual std::vector<std::string> TakeNotifications() = 0;
    virtual std::vector<std::string> TakeSounds() = 0;
};

}  // namespace wumple::app
