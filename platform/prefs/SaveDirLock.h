// One game per save directory: an OS advisory lock on <dir>/wumple.lock, held while the game runs.
// The OS drops it when the process ends, so a crash never blocks the next start.
#pragma once

#include <string>
#include <string_view>

namespace wumple::platform {

class SaveDirLock {
public:
    static constexpr const char* kFileName = "wumple.lock";

    SaveDirLock() = default;
    ~SaveDirLock() { Release(); }
    SaveDirLock(SaveDirLock&& other) noexcept : fd_(other.fd_), dir_(std::move(other.dir_)) { other.fd_ = -1; }
    SaveDirLock& operator=(SaveDirLock&& other) noexcept;
    SaveDirLock(const SaveDirLock&) = delete;
    SaveDirLock& operator=(const SaveDirLock&) = delete;

    // False with a message for the player in `error` if another game holds the directory or the
    // lock file cannot be made.
    bool Acquire(const std::string& dir, std::string& error);
    void Release();
    bool held() const { return fd_ >= 0; }
    const std::string& dir() const { return dir_; }

private:
    int fd_ = -1;
    std::string dir_;
};

// $XDG_DATA_HOME/wumple, else ~/.local/share/wumple.
std::string DefaultSaveDir();
// The same from given values (empty when unset); a relative XDG_DATA_HOME is ignored.
std::string DefaultSaveDirFrom(std::string_view xdgDataHome, std::string_view home);
// Creates `dir` with its parents; false with a message for the player in `error`.
bool EnsureSaveDir(const std::string& dir, std::string& error);

}  // namespace wumple::platform
