/*
 * Checks the lock that keeps two games off one save directory, the choice of the default directory
 * and its creation. The lock has to be seen from another process, so these tests fork:
 * TryLockInChild makes one attempt in a child and brings back the result and the message, and
 * another test kills a child while it holds the lock. The directory tests need no second process.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "platform/prefs/SaveDirLock.h"

namespace wumple::platform {
namespace {

using testing::TempDir;
using testing::WriteFile;

// Runs Acquire in a fresh child process: 0 if it got the lock, 1 if refused (message on the pipe).
int TryLockInChild(const std::string& dir, std::string* message = nullptr) {
    int out[2];
    // -1 means that no answer was obtained, either here or because the child did not exit
    // normally; it cannot be mistaken for 0 or 1.
    if (pipe(out) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        SaveDirLock lock;
        std::string error;
        const bool ok = lock.Acquire(dir, error);
        (void)!write(out[1], error.data(), error.size());
        // _exit ends the child at once, without running the exit handlers and buffered output it
        // inherited from the test program.
        _exit(ok ? 0 : 1);
    }
    // The parent must close its own copy of the write end, or the read loop would never see the
    // end of the pipe.
    close(out[1]);
    std::string text;
    char buf[256];
    // The pipe is emptied before waitpid, so a child with a long message cannot block on a full
    // pipe while the parent waits for it.
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (message) *message = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SaveDirLock, SecondGameOnTheSameDirectoryIsRefusedUntilTheFirstEnds) {
    TempDir dir;
    {
        SaveDirLock lock;
        std::string error;
        ASSERT_TRUE(lock.Acquire(dir.path, error)) << error;
        EXPECT_TRUE(lock.held());
        std::string message;
        EXPECT_EQ(TryLockInChild(dir.path, &message), 1);
        EXPECT_EQ(message, "another Wumple is already running with save directory " + dir.path);

        TempDir other;  // other directories are not affected
        EXPECT_EQ(TryLockInChild(other.path), 0);

        SaveDirLock moved = std::move(lock);  // moving keeps it held
        // After the move the source no longer holds the lock, while the refused child below shows
        // that the new owner does.
        EXPECT_FALSE(lock.held());
        EXPECT_EQ(TryLockInChild(dir.path), 1);
    }
    // Both lock objects are gone with the scope above, so the directory is free again.
    EXPECT_EQ(TryLockInChild(dir.path), 0);
}

TEST(SaveDirLock, AKilledHolderNeverBlocksTheNextStart) {
    TempDir dir;
    // The child sends one byte once it has tried for the lock, so the parent does not make its own
    // attempt too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        SaveDirLock lock;
        std::string error;
        const char ok = lock.Acquire(dir.path, error) ? '1' : '0';
        (void)!write(ready[1], &ok, 1);
        // The holder stays alive with the lock until it is killed and never gets back into the
        // test code.
        for (;;) pause();
    }
    // With this end closed, a child that dies early makes the read return 0, which fails the
    // assertion instead of hanging.
    close(ready[1]);
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    close(ready[0]);
    ASSERT_EQ(ok, '1');

    SaveDirLock lock;
    std::string error;
    EXPECT_FALSE(lock.Acquire(dir.path, error));
    EXPECT_NE(error.find("already running"), std::string::npos);
    kill(holder, SIGKILL);
    // waitpid returns after the child has ended, and the system has closed its files by then. The
    // same lock object that was refused before must now succeed.
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(lock.Acquire(dir.path, error)) << error;
}

TEST(SaveDir, DefaultFollowsXdgDataHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // A trailing slash must not be doubled. An empty or relative XDG value is ignored, and the
    // path is built from the home directory.
    const Case cases[] = {
        {"/data", "/home/pat", "/data/wumple"},
        {"/data/", "/home/pat", "/data/wumple"},
        {"", "/home/pat", "/home/pat/.local/share/wumple"},
        {"relative/dir", "/home/pat/", "/home/pat/.local/share/wumple"},
    };
    for (const auto& c : cases) EXPECT_EQ(DefaultSaveDirFrom(c.xdg, c.home), c.expected) << c.xdg;
}

TEST(SaveDir, EnsureCreatesParentsOrExplains) {
    TempDir dir;
    std::string error;
    const std::string nested = dir / "a/b/wumple";
    EXPECT_TRUE(EnsureSaveDir(nested, error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(EnsureSaveDir(nested, error));  // already there

    // A plain file stands in the way, once as the directory itself and once as its parent. Both
    // must fail with a message that names the path.
    WriteFile(dir / "file", "x");
    EXPECT_FALSE(EnsureSaveDir(dir / "file", error));
    EXPECT_NE(error.find(dir / "file"), std::string::npos) << error;
    EXPECT_FALSE(EnsureSaveDir(dir / "file/below", error));
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(error.rfind("cannot create save directory " + (dir / "file/below"), 0), 0u) << error;

    SaveDirLock lock;
    EXPECT_FALSE(lock.Acquire(dir / "file", error));
    EXPECT_NE(error.find("cannot"), std::string::npos) << error;
}

}  // namespace
}  // namespace wumple::platform
