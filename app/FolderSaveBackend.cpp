#include "app/FolderSaveBackend.h"

namespace wumple::app {

using namespace wumple::platform;

std::unique_ptr<SaveBackend> MakeSaveBackend(const AppOptions& options, const Clock& clock, Log& log, Notices&) {
    return std::make_unique<FolderSaveBackend>(options.saveDir, clock, log);
}

FolderSaveBackend::FolderSaveBackend(std::string dir, const Clock& clock, Log& log)
    : dir_(dir.empty() ? DefaultSaveDir() : std::move(dir)), clock_(clock), log_(log) {}

bool FolderSaveBackend::Open(std::string& error) {
    if (!EnsureSaveDir(dir_, error)) return false;
    if (!lock_.Acquire(dir_, error)) return false;
    prefs_ = std::make_unique<SqlitePrefsStore>(dir_, &log_);
    analytics_ = std::make_unique<JsonlAnalytics>(dir_, &clock_, &log_);
    notifications_ = std::make_unique<FileNotifications>(dir_, &log_);
    return true;
}

std::vector<std::string> FolderSaveBackend::TakeNotificationEvents() {
    std::vector<std::string> out;
    for (auto& e : notifications_->TakeEvents()) out.push_back(e.ToString());
    return out;
}

}  // namespace wumple::app
