#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/runtime/Log.h"

namespace wumple::platform {
namespace {

using testing::ReadFile;
using testing::Sql;
using testing::TempDir;
using testing::WriteFile;
namespace fs = std::filesystem;

class SqlitePrefsTest : public ::testing::Test {
protected:
    SqlitePrefsTest() { log.SetSink(capture.sink()); }
    std::string db() const { return dir / SqlitePrefsStore::kFileName; }
    SqlitePrefsStore Open() { return SqlitePrefsStore(dir.path, &log, SqlitePrefsStore::Options{20}); }
    size_t LinesWith(const std::string& text) const {
        size_t n = 0;
        for (const auto& l : capture.lines) n += l.find(text) != std::string::npos;
        return n;
    }
    TempDir dir;
    LogCapture capture;
    Log log;
};

TEST_F(SqlitePrefsTest, ValuesSurviveReopenExactly) {
    const std::string withNul("a\0b", 3);
    {
        SqlitePrefsStore s = Open();
        s.SetInt("min", INT_MIN);
        s.SetInt("max", INT_MAX);
        s.SetFloat("tenth", 0.1f);
        s.SetFloat("negzero", -0.0f);
        s.SetFloat("tiny", FLT_TRUE_MIN);
        s.SetFloat("huge", -FLT_MAX);
        s.SetString("name", "Püppi 🐷");
        s.SetString("empty", "");
        s.SetString("nul", withNul);
        s.SetInt("Case", 1);
        s.SetInt("case", 2);
        s.SetInt("gone", 5);
        ASSERT_TRUE(s.Save());
        s.DeleteKey("gone");
        ASSERT_TRUE(s.Save());
        s.SetInt("unsaved", 1);  // never flushed: lost on reopen
    }
    SqlitePrefsStore s = Open();
    EXPECT_EQ(s.GetInt("min"), INT_MIN);
    EXPECT_EQ(s.GetInt("max"), INT_MAX);
    EXPECT_EQ(s.GetFloat("tenth"), 0.1f);
    EXPECT_TRUE(std::signbit(s.GetFloat("negzero", 1.0f)));
    EXPECT_EQ(s.GetFloat("tiny"), FLT_TRUE_MIN);
    EXPECT_EQ(s.GetFloat("huge"), -FLT_MAX);
    EXPECT_EQ(s.GetString("name"), "Püppi 🐷");
    EXPECT_TRUE(s.HasKey("empty"));
    EXPECT_EQ(s.GetString("nul"), withNul);
    EXPECT_EQ(s.GetInt("Case"), 1);
    EXPECT_EQ(s.GetInt("case"), 2);
    EXPECT_FALSE(s.HasKey("gone"));
    EXPECT_FALSE(s.HasKey("unsaved"));
    EXPECT_TRUE(capture.lines.empty()) << capture.lines.front();

    // Delete-all reaches the file too, and what was set after it survives.
    s.DeleteAll();
    s.SetInt("after", 1);
    ASSERT_TRUE(s.Save());
    SqlitePrefsStore again = Open();
    ASSERT_EQ(again.Entries().size(), 1u);
    EXPECT_EQ(again.GetInt("after"), 1);
}

TEST_F(SqlitePrefsTest, FileIsAPlainWalTableThatSqliteToolsCanRead) {
    {
        SqlitePrefsStore s = Open();
        s.SetInt("coins", 3);
        s.SetFloat("hunger", 0.5f);
        s.SetString("name", "Pip");
        ASSERT_TRUE(s.Save());
        // Another program reads the committed rows while the game runs.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(db().c_str(), &other), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT key, type, typeof(value) FROM prefs ORDER BY key", -1, &st, nullptr),
                  SQLITE_OK);
        std::vector<std::string> rows;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < 3; ++c) row += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c))) + " ";
            rows.push_back(row);
        }
        sqlite3_finalize(st);
        std::string mode;
        sqlite3_prepare_v2(other, "PRAGMA journal_mode", -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW) mode = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        sqlite3_close(other);
        EXPECT_EQ(mode, "wal");
        EXPECT_EQ(rows, (std::vector<std::string>{"coins int integer ", "hunger float real ", "name text text "}));
    }
}

TEST_F(SqlitePrefsTest, SaveWritesOnlyWhatChanged) {
    {
        SqlitePrefsStore s = Open();
        s.SetInt("a", 1);
        s.SetInt("b", 2);
        s.SetInt("c", 3);
        ASSERT_TRUE(s.Save());
        // Edited behind the game's back: a Save that rewrote every row would undo these.
        Sql(db(), "UPDATE prefs SET value = 20 WHERE key = 'b'; UPDATE prefs SET value = 30 WHERE key = 'c'");
        s.SetInt("a", 10);
        s.SetInt("c", 3);  // same value as before: not a change
        ASSERT_TRUE(s.Save());
    }
    SqlitePrefsStore s = Open();
    EXPECT_EQ(s.GetInt("a"), 10);
    EXPECT_EQ(s.GetInt("b"), 20);
    EXPECT_EQ(s.GetInt("c"), 30);
}

TEST_F(SqlitePrefsTest, RowsThatDoNotFitTheirTypeReadAsAbsentAndStayInTheFile) {
    { SqlitePrefsStore s = Open(); }
    Sql(db(),
        "PRAGMA ignore_check_constraints = 1;"
        "INSERT INTO prefs VALUES"
        " ('int_text', 'int', '12'), ('int_real', 'int', 1.5), ('int_big', 'int', 3000000000),"
        " ('float_text', 'float', 'x'), ('float_huge', 'float', 1e300), ('text_int', 'text', 5),"
        " ('text_blob', 'text', x'41'), ('odd_type', 'bool', 1), (x'6b', 'int', 1),"
        " ('float_int', 'float', 2), ('good', 'int', -3000)");
    SqlitePrefsStore s = Open();
    for (const char* key : {"int_text", "int_real", "int_big", "float_text", "float_huge", "text_int", "text_blob",
                            "odd_type", "k"}) {
        EXPECT_FALSE(s.HasKey(key)) << key;
        EXPECT_EQ(s.GetInt(key, -1), -1) << key;
        EXPECT_EQ(s.GetString(key, "d"), "d") << key;
    }
    EXPECT_EQ(s.GetFloat("float_int"), 2.0f);
    EXPECT_EQ(s.GetInt("good"), -3000);
    EXPECT_EQ(LinesWith("ignored 9 row"), 1u);

    s.SetInt("int_text", 12);  // overwriting fixes the row
    s.SetInt("good", 1);
    ASSERT_TRUE(s.Save());
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db().c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, "SELECT count(*), sum(key = 'int_text' AND typeof(value) = 'integer') FROM prefs", -1, &st,
                       nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 11);
    EXPECT_EQ(sqlite3_column_int(st, 1), 1);
    sqlite3_finalize(st);
    sqlite3_close(raw);
}

// A valid store whose second page (the prefs table) is overwritten with noise.
void CorruptTablePage(const std::string& db) {
    {
        sqlite3* raw = nullptr;
        sqlite3_open(db.c_str(), &raw);
        sqlite3_exec(raw,
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL);"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
                     " INSERT INTO prefs SELECT 'k' || i, 'int', i FROM n;",
                     nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
    std::string bytes = ReadFile(db);
    ASSERT_GT(bytes.size(), 8 * 4096u);
    for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
    WriteFile(db, bytes);
}

TEST_F(SqlitePrefsTest, DamagedFileIsMovedAsideAndTheGameStartsEmpty) {
    struct Damage {
        const char* what;
        void (*make)(const std::string& db);
    };
    const Damage damages[] = {
        {"garbage bytes", [](const std::string& p) { WriteFile(p, std::string(5000, '\x5a') + "not a database"); }},
        {"truncated header", [](const std::string& p) { WriteFile(p, std::string("SQLite format 3\0\x10", 18)); }},
        {"foreign table shape", [](const std::string& p) { Sql(p, "CREATE TABLE prefs(a, b)"); }},
        {"corrupted page", CorruptTablePage},
        {"a folder in its place", [](const std::string& p) { fs::create_directory(p); }},
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.what);
        TempDir fresh;
        dir.path.swap(fresh.path);  // each case in its own directory; `fresh` cleans up the last one
        d.make(db());
        const bool wasFile = fs::is_regular_file(db());
        const std::string original = wasFile ? ReadFile(db()) : "";
        WriteFile(db() + "-wal", "stale wal");
        capture.lines.clear();

        std::string moved;
        {
            SqlitePrefsStore s = Open();
            moved = s.movedAsidePath();
            EXPECT_TRUE(s.isOpen());
            EXPECT_TRUE(s.Entries().empty());
            s.SetInt("coins", 5);
            EXPECT_TRUE(s.Save());
        }
        ASSERT_EQ(capture.lines.size(), 1u);
        EXPECT_NE(capture.lines[0].find("save file was damaged"), std::string::npos) << capture.lines[0];
        EXPECT_NE(capture.lines[0].find(moved), std::string::npos);
        EXPECT_NE(capture.lines[0].find("starting with an empty save"), std::string::npos);

        // prefs.sqlite3.damaged-YYYYMMDD-HHMMSS, beside the new save, with the old bytes and journal.
        const std::string prefix = db() + ".damaged-";
        ASSERT_EQ(moved.rfind(prefix, 0), 0u) << moved;
        const std::string stamp = moved.substr(prefix.size());
        ASSERT_EQ(stamp.size(), 15u) << stamp;
        EXPECT_EQ(stamp[8], '-');
        if (wasFile) {
            EXPECT_EQ(ReadFile(moved), original);
        }
        EXPECT_TRUE(fs::exists(moved + "-wal"));

        SqlitePrefsStore reopened = Open();
        EXPECT_EQ(reopened.GetInt("coins"), 5);
        EXPECT_TRUE(reopened.movedAsidePath().empty());
    }
}

TEST_F(SqlitePrefsTest, FlushBlockedByAnotherProgramKeepsValuesAndRetries) {
    SqlitePrefsStore s = Open();
    s.SetInt("coins", 1);
    ASSERT_TRUE(s.Save());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    s.SetInt("coins", 2);
    s.SetString("name", "Pip");
    s.DeleteAll();
    s.SetInt("coins", 3);
    EXPECT_FALSE(s.Save());
    s.SetFloat("hunger", 0.5f);
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(s.GetInt("coins"), 3);
    EXPECT_EQ(s.GetFloat("hunger"), 0.5f);
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_EQ(capture.lines[0].rfind("could not save: ", 0), 0u) << capture.lines[0];
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(s.Save());
    EXPECT_EQ(LinesWith("saving works again"), 1u);
    SqlitePrefsStore reopened = Open();
    const auto entries = reopened.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(reopened.GetInt("coins"), 3);
    EXPECT_EQ(reopened.GetFloat("hunger"), 0.5f);
}

TEST_F(SqlitePrefsTest, UnopenableSaveDirectoryKeepsValuesUntilItWorks) {
    // A plain file where the save directory should be: nothing can be created inside, even as root.
    const std::string saveDir = dir / "save";
    WriteFile(saveDir, "");
    SqlitePrefsStore s(saveDir, &log, SqlitePrefsStore::Options{20});
    EXPECT_FALSE(s.isOpen());
    EXPECT_EQ(LinesWith("could not open the save file"), 1u);
    s.SetInt("coins", 9);
    EXPECT_FALSE(s.Save());
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(s.GetInt("coins"), 9);
    EXPECT_EQ(capture.lines.size(), 1u);  // reported once, at open

    fs::remove(saveDir);
    fs::create_directory(saveDir);
    EXPECT_TRUE(s.Save());
    EXPECT_EQ(LinesWith("saving works again"), 1u);
    SqlitePrefsStore reopened(saveDir, &log);
    EXPECT_EQ(reopened.GetInt("coins"), 9);
}

TEST_F(SqlitePrefsTest, KilledMidFlushLeavesOneWholeGeneration) {
    constexpr int kKeys = 300;
    auto key = [](int i) { return "k" + std::to_string(1000 + i); };
    std::random_device seedSource;
    const unsigned seed = seedSource();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    int lastGen = 0;
    for (int round = 0; round < 5; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            SqlitePrefsStore s(dir.path, nullptr);
            for (int gen = s.GetInt(key(0)) + 1;; ++gen) {
                for (int i = 0; i < kKeys; ++i) s.SetInt(key(i), gen);
                if (!s.Save()) _exit(3);
                if (ready[1] >= 0) {
                    (void)!write(ready[1], "x", 1);
                    close(ready[1]);
                    ready[1] = -1;
                }
            }
        }
        close(ready[1]);
        char c;
        ASSERT_EQ(read(ready[0], &c, 1), 1);  // at least one new generation is on disk
        close(ready[0]);
        usleep(std::uniform_int_distribution<useconds_t>(0, 40000)(rng));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

        SqlitePrefsStore s = Open();
        const int gen = s.GetInt(key(0), -1);
        EXPECT_GT(gen, lastGen);
        int same = 0;
        for (int i = 0; i < kKeys; ++i) same += s.GetInt(key(i), -1) == gen;
        EXPECT_EQ(same, kKeys) << "round " << round << " gen " << gen;
        EXPECT_EQ(s.Entries().size(), static_cast<size_t>(kKeys));
        lastGen = gen;
    }
    EXPECT_TRUE(capture.lines.empty());
}

}  // namespace
}  // namespace wumple::platform
