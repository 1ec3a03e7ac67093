// The web page's save backend: the save as text in the browser's local storage, the analytics
// log beside it and reminders through the Notification API. The page's script makes sure only
// one tab of the site runs the game at a time, so nothing here has to lock.
#pragma once

#include "app/SaveBackend.h"
#include "platform/backend/web/LocalStorageSlot.h"
#include "platform/backend/web/WebAnalytics.h"
#include "platform/backend/web/WebNotifications.h"
#include "platform/prefs/TextPrefsStore.h"

namespace wumple::app {

class WebSaveBackend : public SaveBackend {
public:
    // name: --save-dir, for a second save beside the player's (tests); empty for the usual one.
    WebSaveBackend(const std::string& name, const platform::Clock& clock, platform::Log& log,
                   platform::Notices& notices);

    bool Open(std::string& error) override;
    platform::PrefsStore& prefs() override { return *prefs_; }
    platform::Analytics& analytics() override { return analytics_; }
    platform::Notifications& notifications() override { return notifications_; }
    std::vector<std::string> TakeNotificationEvents() override;
    std::string where() const override { return key_; }

private:
    std::string key_;
    platform::Log& log_;
    platform::Notices& notices_;
    platform::LocalStorageSlot slot_;
    std::unique_ptr<platform::TextPrefsStore> prefs_;
    platform::WebAnalytics analytics_;
    platform::WebNotifications notifications_;
};

}  // namespace wumple::app
