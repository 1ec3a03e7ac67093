// A fresh directory under /tmp for one test, removed with everything in it afterwards.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace wumple::platform::testing {

struct TempDir {
    std::string path;
    TempDir() {
        char tmpl[] = "/tmp/wumple-prefs-XXXXXX";
        const char* p = mkdtemp(tmpl);
        EXPECT_NE(p, nullptr);
        path = p ? p : "/tmp";
    }
    ~TempDir() {
        std::error_code ec;
        // Make everything removable again in case a test locked permissions down.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path, ec);
    }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Stands in for someone editing the save with the sqlite3 tool.
inline void Sql(const std::string& dbPath, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "") << " in: " << sql;
    sqlite3_free(err);
    sqlite3_close(db);
}

// File modes bind only a user who is not root. Run as root (as in CI), the scope runs as `nobody`,
// with `dir` and everything in it handed over to that user; ok() is false if that is not possible.
class AsOrdinaryUser {
public:
    static constexpr uid_t kNobody = 65534;
    explicit AsOrdinaryUser(const std::string& dir) {
        if (geteuid() != 0) return;
        std::error_code ec;
        bool handed = lchown(dir.c_str(), kNobody, kNobody) == 0;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec))
            handed = handed && lchown(e.path().c_str(), kNobody, kNobody) == 0;
        switched_ = handed && !ec && setegid(kNobody) == 0 && seteuid(kNobody) == 0;
        if (!switched_) {
            (void)!setegid(0);
            ok_ = false;
        }
    }
    ~AsOrdinaryUser() {
        if (!switched_) return;
        (void)!seteuid(0);
        (void)!setegid(0);
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;
    bool ok() const { return ok_; }

private:
    bool switched_ = false;
    bool ok_ = true;
};

}  // namespace wumple::platform::testing
