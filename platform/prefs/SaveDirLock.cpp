/*
 * Works out where saves live, creates that folder and holds an flock on a file inside it so that
 * two games cannot share it. EnsureSaveDir has to succeed before Acquire, since opening the lock
 * file creates the file but not its folder. The open descriptor is the lock: whichever SaveDirLock
 * owns it keeps the folder until Release.
 */
#include "platform/prefs/SaveDirLock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace wumple::platform {

SaveDirLock& SaveDirLock::operator=(SaveDirLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = other.fd_;
        dir_ = std::move(other.dir_);
        // Ownership moves with the descriptor; otherwise the destructor of `other` would close it
        // and drop the lock held here.
        other.fd_ = -1;
    }
    return *this;
}

bool SaveDirLock::Acquire(const std::string& dir, std::string& error) {
    // flock treats a second open of the same file as a rival even within one process, so the old
    // lock must go first. A failed Acquire therefore leaves nothing held.
    Release();
    const std::string path = dir + (dir.empty() || dir.back() == '/' ? "" : "/") + kFileName;
    // Close-on-exec: a program we launch must not keep our save locked after we exit.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot use save directory " + dir + ": cannot create " + path + " (" + std::strerror(errno) + ")";
        return false;
    }
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved first because close may overwrite errno.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            error = "another Wumple is already running with save directory " + dir;
        else
            error = "cannot lock save directory " + dir + " (" + std::strerror(err) + ")";
        return false;
    }
    fd_ = fd;
    dir_ = dir;
    return true;
}

void SaveDirLock::Release() {
    if (fd_ < 0) return;
    // Closing drops the lock; the file stays so a rival starting now locks the same inode.
    ::close(fd_);
    fd_ = -1;
}

std::string DefaultSaveDirFrom(std::string_view xdgDataHome, std::string_view home) {
    // An empty or relative value falls through to the home folder.
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/') {
        std::string d(xdgDataHome);
        if (d.back() != '/') d += '/';
        return d + "wumple";
    }
    std::string h(home);
    // "/home/a/" and "/home/a" both give "/home/a/.local/share/wumple".
    if (!h.empty() && h.back() == '/') h.pop_back();
    return h + "/.local/share/wumple";
}

std::string DefaultSaveDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string homeDir = home ? home : "";
    if (homeDir.empty()) {
        // No $HOME (a bare service environment): ask the password database.
        std::vector<char> buf(16384);
        passwd pw{};
        passwd* found = nullptr;
        // A user without an entry yields 0 with `found` null, so both are checked. pw_dir points
        // into `buf`, hence the copy.
        if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
            homeDir = found->pw_dir;
    }
    return DefaultSaveDirFrom(xdg ? xdg : "", homeDir);
}

bool EnsureSaveDir(const std::string& dir, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    // A folder that already exists is not an error here.
    if (ec) {
        error = "cannot create save directory " + dir + " (" + ec.message() + ")";
        return false;
    }
    if (!fs::is_directory(dir, ec)) {
        error = "cannot use save directory " + dir + ": it is not a directory";
        return false;
    }
    return true;
}

}  // namespace wumple::platform
