/*
 * Opens the save folder and makes the store, analytics and notifications that work in it. Open
 * must succeed before they are used, since the accessors dereference pointers that are null until
 * then.
 */
#include "app/FolderSaveBackend.h"

#include "scenes/SceneRegistry.h"

namespace wumple::app {

using namespace wumple::platform;

std::unique_ptr<SaveBackend> MakeSaveBackend(const AppOptions& options, const Clock& clock, Log& log, Notices& notices) {
    return std::make_unique<FolderSaveBackend>(options.saveDir, SaveFileFor(options.scene), clock, log, notices);
}

// clock, log and notices are kept by reference and must outlive the backend.
FolderSaveBackend::FolderSaveBackend(std::string dir, std::string fileName, const Clock& clock, Log& log, Notices& notices)
    : dir_(dir.empty() ? DefaultSaveDir() : std::move(dir)), fileName_(std::move(fileName)), clock_(clock), log_(log),
      notices_(notices) {}

bool FolderSaveBackend::Open(std::string& error) {
    if (!EnsureSaveDir(dir_, error)) return false;
    // The lock is taken before the store is made, so a second process is turned away first; as a
    // member declared ahead of the store, it is released after the store is gone.
    if (!lock_.Acquire(dir_, error)) return false;
    SqlitePrefsStore::Options file;
    file.notices = &notices_;
    file.fileName = fileName_;
    prefs_ = std::make_unique<SqlitePrefsStore>(dir_, &log_, file);
    analytics_ = std::make_unique<JsonlAnalytics>(dir_, &clock_, &log_);
    notifications_ = std::make_unique<FileNotifications>(dir_, &log_, &notices_);
    return true;
}

std::vector<std::string> FolderSaveBackend::TakeNotificationEvents() {
    std::vector<std::string> out;
    for (auto& e : notifications_->TakeEvents()) out.push_back(e.ToString());
    return out;
}

}  // namespace wumple::app
