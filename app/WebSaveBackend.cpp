/*
 * Builds the browser stores around one storage key. The prefs store is made only in Open, so
 * prefs() must not be called before it.
 */
#include "app/WebSaveBackend.h"

namespace wumple::app {

using namespace wumple::platform;

std::unique_ptr<SaveBackend> MakeSaveBackend(const AppOptions& options, const Clock& clock, Log& log,
                                             Notices& notices) {
    return std::make_unique<WebSaveBackend>(options.saveDir, clock, log, notices);
}

// slot_ is built from key_, so key_ must stay declared before it; the name "test" gives the key
// wumple.save.test.
WebSaveBackend::WebSaveBackend(const std::string& name, const Clock& clock, Log& log, Notices& notices)
    : key_(name.empty() ? "wumple.save" : "wumple.save." + name),
      log_(log),
      notices_(notices),
      slot_(key_),
      analytics_(&clock, &log),
      notifications_(&clock) {}

bool WebSaveBackend::Open(std::string&) {
    prefs_ = std::make_unique<TextPrefsStore>(slot_, &log_, &notices_);
    return true;
}

std::vector<std::string> WebSaveBackend::TakeNotificationEvents() {
    std::vector<std::string> out;
    for (auto& e : notifications_.TakeEvents()) out.push_back(e.ToString());
    return out;
}

}  // namespace wumple::app
