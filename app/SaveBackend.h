// Where one start of the game keeps what outlives it: the save, the analytics log and the
// reminders. The desktop and headless game keep them in the save folder, the web page in the
// browser's storage; each build links one kind (MakeSaveBackend).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace wumple::platform {
class Analytics;
class Clock;
class Log;
class Notices;
class Notifications;
class PrefsStore;
}  // namespace wumple::platform

namespace wumple::app {

class SaveBackend {
public:
    virtual ~SaveBackend() = default;
    // Takes the save for this process (no other game may write it meanwhile) and opens the
    // stores; false with a one-line message when the game cannot start.
    virtual bool Open(std::string& error) = 0;
    virtual platform::PrefsStore& prefs() = 0;
    virtual platform::Analytics& analytics() = 0;
    virtual platform::Notifications& notifications() = 0;
    // The reminders scheduled and cancelled since the last call, for scripts.
    virtual std::vector<std::string> TakeNotificationEvents() = 0;
    // Where the save lives, for messages.
    virtual std::string where() const = 0;
};

std::unique_ptr<SaveBackend> MakeSaveBackend(const AppOptions& options, const platform::Clock& clock,
                                             platform::Log& log, platform::Notices& notices);

}  // namespace wumple::app
