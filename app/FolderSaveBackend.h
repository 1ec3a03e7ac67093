// The save folder of the desktop and headless game: a lock against a second game process,
// the save file (prefs.sqlite3, or the creature mode's creature.sqlite3), analytics.jsonl and
// notifications.json.
#pragma once

#include "app/SaveBackend.h"
#include "platform/prefs/SaveDirLock.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/services/FileNotifications.h"
#include "platform/services/JsonlAnalytics.h"

namespace wumple::app {

class FolderSaveBackend : public SaveBackend {
public:
    // dir empty: the default save folder. fileName: the save file in it (each mode has its own).
    FolderSaveBackend(std::string dir, std::string fileName, const platform::Clock& clock, platform::Log& log,
                      platform::Notices& notices);

    bool Open(std::string& error) override;
    platform::PrefsStore& prefs() override { return *prefs_; }
    platform::Analytics& analytics() override { return *analytics_; }
    platform::Notifications& notifications() override { return *notifications_; }
    std::vector<std::string> TakeNotificationEvents() override;
    std::string where() const override { return dir_; }

private:
    std::string dir_;
    std::string fileName_;
    const platform::Clock& clock_;
    platform::Log& log_;
    platform::Notices& notices_;
    platform::SaveDirLock lock_;
    std::unique_ptr<platform::SqlitePrefsStore> prefs_;
    std::unique_ptr<platform::JsonlAnalytics> analytics_;
    std::unique_ptr<platform::FileNotifications> notifications_;
};

}  // namespace wumple::app
