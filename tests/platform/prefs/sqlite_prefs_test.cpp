/*
 * Drives SqlitePrefsStore on real files in temporary directories and checks the results by
 * reopening the store, through a separate sqlite3 connection, and byte by byte. WriteSave and
 * WriteLargeSave produce sound saves, which other helpers then damage; the kBrokenSaves table
 * feeds these to one long test that checks what is loaded, what the player is told and what is
 * left on disk. Further tests cover read-only folders, locked files, folding in the journal and a
 * process killed while it writes. Log lines and player notices are captured apart, and several
 * tests insist that both stay empty.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Notices.h"

namespace wumple::platform {
namespace {

using testing::AsOrdinaryUser;
using testing::ReadFile;
using testing::Sql;
using testing::TempDir;
using testing::WriteFile;
namespace fs = std::filesystem;

class SqlitePrefsTest : public ::testing::Test {
protected:
    SqlitePrefsTest() { log.SetSink(capture.sink()); }
    std::string db() const { return dir / SqlitePrefsStore::kFileName; }
    // The returned store is built directly in the caller's variable, so it need not be movable. It
    // shares the fixture's log and notices, which outlive the stores opened in a test.
    SqlitePrefsStore Open() { return SqlitePrefsStore(dir.path, &log, SqlitePrefsStore::Options{20, &notices}); }
    size_t LinesWith(const std::string& text) const {
        size_t n = 0;
        for (const auto& l : capture.lines) n += l.find(text) != std::string::npos;
        return n;
    }
    TempDir dir;
    LogCapture capture;
    Log log;
    Notices notices;
};

TEST_F(SqlitePrefsTest, ValuesSurviveReopenExactly) {
    // The length is given because the constructor would otherwise stop at the NUL and leave just
    // "a".
    const std::string withNul("a\0b", 3);
    {
        SqlitePrefsStore s = Open();
        s.SetInt("min", INT_MIN);
        s.SetInt("max", INT_MAX);
        s.SetFloat("tenth", 0.1f);
        s.SetFloat("negzero", -0.0f);
        // The smallest and largest finite floats would show any rounding or loss of range on the
        // way through the file.
        s.SetFloat("tiny", FLT_TRUE_MIN);
        s.SetFloat("huge", -FLT_MAX);
        s.SetString("name", "Püppi 🐷");
        s.SetString("empty", "");
        s.SetString("nul", withNul);
        s.SetInt("Case", 1);
        s.SetInt("case", 2);
        s.SetInt("gone", 5);
        ASSERT_TRUE(s.Save());
        // The key is already in the file by now, so the next Save has to remove a row and not
        // merely forget a pending change.
        s.DeleteKey("gone");
        ASSERT_TRUE(s.Save());
        s.SetInt("unsaved", 1);  // never flushed: lost on reopen
    }
    SqlitePrefsStore s = Open();
    EXPECT_EQ(s.GetInt("min"), INT_MIN);
    EXPECT_EQ(s.GetInt("max"), INT_MAX);
    EXPECT_EQ(s.GetFloat("tenth"), 0.1f);
    // -0.0 == 0.0 is true, so only the sign bit can tell them apart. The default of 1.0 makes a
    // missing key fail as well.
    EXPECT_TRUE(std::signbit(s.GetFloat("negzero", 1.0f)));
    EXPECT_EQ(s.GetFloat("tiny"), FLT_TRUE_MIN);
    EXPECT_EQ(s.GetFloat("huge"), -FLT_MAX);
    EXPECT_EQ(s.GetString("name"), "Püppi 🐷");
    // GetString would return an empty string for a missing key too, so HasKey is what proves that
    // the empty value was stored.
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
    // This opens while s is still open, so it sees what Save has committed and not what closing
    // might add.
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
        // typeof shows how SQLite really stored each value: ints as integer, floats as real, text
        // as text.
        ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT key, type, typeof(value) FROM prefs ORDER BY key", -1, &st, nullptr),
                  SQLITE_OK);
        std::vector<std::string> rows;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string row;
            // Each column is followed by a space, which is why the expected rows end in one.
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
        // Only "a" differs from what the store last saved, so the edits made to "b" and "c" must
        // survive.
        s.SetInt("a", 10);
        s.SetInt("c", 3);  // same value as before: not a change
        ASSERT_TRUE(s.Save());
    }
    SqlitePrefsStore s = Open();
    EXPECT_EQ(s.GetInt("a"), 10);
    EXPECT_EQ(s.GetInt("b"), 20);
    // The file held 30 when "c" was set to 3. The store compared 3 with its own value, found no
    // change and left the row alone.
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
    // The rows are reported together in one line and not one by one.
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
    // Still eleven rows: the two writes changed rows in place, and the unreadable ones were not
    // removed. In SQLite a comparison yields 0 or 1, so the sum counts the rows that match, here
    // the repaired one.
    EXPECT_EQ(sqlite3_column_int(st, 0), 11);
    EXPECT_EQ(sqlite3_column_int(st, 1), 1);
    sqlite3_finalize(st);
    sqlite3_close(raw);
}

// The first column of the first row of sql, read from the main file alone, creating nothing beside it.
sqlite3_int64 QueryInt(const std::string& db, const char* sql) {
    sqlite3* raw = nullptr;
    // -1 remains the result if opening, preparing or stepping fails.
    sqlite3_int64 v = -1;
    // With immutable=1 SQLite ignores a journal beside the file and takes no locks, so this sees
    // only what has been folded into the main file.
    const std::string uri = "file:" + db + "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(raw, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            v = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    // SQLite usually hands back a handle even when opening fails, and that one has to be closed as
    // well.
    sqlite3_close(raw);
    return v;
}

// The number after the prefix is also the stored value, so a loaded entry can be checked against
// its own key.
constexpr std::string_view kKeyPrefix = "saved.value.";
std::string Key(int i) { return std::string(kKeyPrefix) + std::to_string(i); }

// A save of ours, written by the game: Key(i) = i for i < n.
int WriteSave(const std::string& dir, int n) {
    // The store is closed on return, which leaves the caller free to change the files. The count
    // comes back so that it can serve directly as the number of values expected to load.
    SqlitePrefsStore s(dir, nullptr);
    for (int i = 0; i < n; ++i) s.SetInt(Key(i), i);
    EXPECT_TRUE(s.Save());
    return n;
}

// SQLite writes its page fields with the high byte first: the bytes 1 and 2 give 1 * 256 + 2 =
// 258. The cast to unsigned char keeps bytes from 0x80 up from turning negative and spoiling the
// result.
size_t BigEndian(const std::string& bytes, size_t at, int width) {
    size_t v = 0;
    for (int i = 0; i < width; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return v;
}

// A 427-value save as bytes, with where the b-tree of `name` starts (an interior page of `type`).
struct LargeSave {
    std::string db, bytes;
    size_t page = 0, root = 0;
    int values = 0;
    // SQLite numbers its pages from 1. With pages of 4096 bytes, page 3 starts at 2 * 4096 = 8192.
    size_t Offset(size_t pageNo) const { return (pageNo - 1) * page; }
};
LargeSave WriteLargeSave(const std::string& dir, const std::string& name, char type) {
    LargeSave s;
    s.db = dir + "/" + SqlitePrefsStore::kFileName;
    s.values = WriteSave(dir, 427);
    // SQLite's own schema table tells on which page the root of each table or index lies.
    const std::string sql = "SELECT rootpage FROM sqlite_schema WHERE name = '" + name + "'";
    s.page = static_cast<size_t>(QueryInt(s.db, "PRAGMA page_size"));
    s.root = static_cast<size_t>(QueryInt(s.db, sql.c_str()));
    s.bytes = ReadFile(s.db);
    // The first byte of a page gives its kind: 0x02 for an interior index page, 0x05 for an
    // interior table page. If the save were too small to need a second level, the root would be a
    // leaf, and the callers would read child pointers from the wrong place.
    EXPECT_EQ(s.bytes[s.Offset(s.root)], type) << "the root of " << name << " is not an interior page";
    return s;
}

// Two pages of the key index flipped in their headers: the file fails its check, yet every row reads.
int FlipTwoIndexPages(const std::string& dir) {
    // This is the name SQLite gives the index it creates by itself for the table's primary key.
    LargeSave s = WriteLargeSave(dir, "sqlite_autoindex_prefs_1", 0x02);
    // In the header of an interior page, the four bytes from offset 8 hold the page number of the
    // right-most child.
    const size_t child = BigEndian(s.bytes, s.Offset(s.root) + 8, 4);  // its right-most child
    // Offset 3 is the high byte of the page's cell count, so flipping it makes the count absurd.
    // The pages of the table itself are untouched, which is why all 427 values are still expected.
    for (size_t p : {s.root, child}) s.bytes[s.Offset(p) + 3] ^= '\xff';
    WriteFile(s.db, s.bytes);
    return s.values;
}

// The table's first leaf overwritten with noise: its rows are gone, the rest can be read.
int OverwriteFirstTableLeaf(const std::string& dir) {
    LargeSave s = WriteLargeSave(dir, "prefs", 0x05);
    // An interior page has a 12-byte header, followed by the two-byte offsets of its cells. The
    // first four bytes of a table cell are the page number of its left child, so the next line
    // arrives at the first leaf.
    const size_t firstCell = BigEndian(s.bytes, s.Offset(s.root) + 12, 2);
    const size_t leaf = BigEndian(s.bytes, s.Offset(s.root) + firstCell, 4);
    // The leaf's cell count is the number of rows that will be lost, and it has to be read before
    // the page is overwritten.
    const size_t lost = BigEndian(s.bytes, s.Offset(leaf) + 3, 2);
    // The pattern is the same on every run. Its first byte is 0, which is not a valid page kind.
    for (size_t i = 0; i < s.page; ++i) s.bytes[s.Offset(leaf) + i] = static_cast<char>(i * 7919 % 251);
    WriteFile(s.db, s.bytes);
    return s.values - static_cast<int>(lost);
}

// Another program's database journal (closed without folding it in), moved to `wal`.
void ForeignJournal(const std::string& dir, const std::string& wal) {
    const std::string other = dir + "/other.db";
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &raw), SQLITE_OK);
    sqlite3_exec(raw,
                 "PRAGMA journal_mode=WAL; CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT);"
                 "INSERT INTO notes(body) VALUES ('not a save')",
                 nullptr, nullptr, nullptr);
    // Closing the last connection normally folds the journal into the database and deletes it.
    // Switching that off leaves a journal that can be moved.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(raw);
    fs::rename(other + "-wal", wal);
    // What belonged to the other database is cleared away, so only its journal stays, under the
    // name the caller chose.
    fs::remove(other + "-shm");
    fs::remove(other);
}

// One way a save folder can hold something other than a sound save; `make` builds it and says
// how many saved values must load.
struct BrokenSave {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture and have to take the
    // folder as their argument.
    int (*make)(const std::string& dir);
    const char* told;    // a part of the one sentence the player is shown
    const char* keptAs;  // the word in the set-aside name; nullptr: the files are left as they are
    bool modes = false;  // file modes must bind (AsOrdinaryUser)
};

// The file names are written out in full, so they have to match SqlitePrefsStore::kFileName: the
// test looks for its files under that name.
const BrokenSave kBrokenSaves[] = {
    {"garbage bytes",
     [](const std::string& d) {
         WriteFile(d + "/prefs.sqlite3", std::string(5000, '\x5a') + "not a database");
         return 0;
     },
     "was damaged and nothing in it could be read", "damaged"},
    {"a cut-off header",
     [](const std::string& d) {
         // The length of 18 keeps the NUL that ends SQLite's 16-byte signature, plus the two bytes
         // of the page size. The start looks right, but the rest of the header is missing.
         WriteFile(d + "/prefs.sqlite3", std::string("SQLite format 3\0\x10", 18));
         return 0;
     },
     "was damaged and nothing in it could be read", "damaged"},
    {"two flipped index pages", FlipTwoIndexPages, "Your save file was damaged; the game kept 427 of", "damaged"},
    {"a table page overwritten", OverwriteFirstTableLeaf, "Your save file was damaged; the game kept", "damaged"},
    {"another program's database",
     [](const std::string& d) {
         Sql(d + "/prefs.sqlite3", "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes VALUES (1, 'x')");
         return 0;
     },
     "was not a save of this game", "foreign"},
    {"a prefs table of another shape",
     [](const std::string& d) {
         Sql(d + "/prefs.sqlite3", "CREATE TABLE prefs(a, b)");
         return 0;
     },
     "was not a save of this game", "foreign"},
    {"another program's stamp on a table like ours",
     [](const std::string& d) {
         // The table and its rows are what the game writes; the changed application id alone makes
         // the file foreign, and none of the three values may be loaded.
         WriteSave(d, 3);
         Sql(d + "/prefs.sqlite3", "PRAGMA application_id = 42");
         return 0;
     },
     "was not a save of this game", "foreign"},
    {"another database's journal beside our save",
     [](const std::string& d) {
         // The save itself is sound, so its 27 values must load even though the journal beside it
         // belongs to another database.
         const int n = WriteSave(d, 27);
         ForeignJournal(d, d + "/prefs.sqlite3-wal");
         return n;
     },
     "mixed with another program's data; the game kept 27 of", "foreign"},
    {"a folder in its place",
     [](const std::string& d) {
         fs::create_directory(d + "/prefs.sqlite3");
         WriteFile(d + "/prefs.sqlite3-wal", "stale journal");
         return 0;
     },
     "was not a save of this game", "foreign"},
    {"a journal without its save",
     [](const std::string& d) {
         ForeignJournal(d, d + "/prefs.sqlite3-wal");
         return 0;
     },
     "A leftover piece of an earlier save", "leftover"},
    {"a save from a newer version",
     [](const std::string& d) {
         WriteSave(d, 3);
         // One above the version this game writes. Such a file must stay in place, unread and
         // unwritten.
         Sql(d + "/prefs.sqlite3", "PRAGMA user_version = " + std::to_string(SqlitePrefsStore::kFormatVersion + 1));
         return 0;
     },
     "made by a newer version of the game", nullptr},
    {"a save the game may not read",
     [](const std::string& d) {
         WriteSave(d, 3);
         fs::permissions(d + "/prefs.sqlite3", fs::perms::none);
         return 0;
     },
     "not allowed to read your save file", nullptr, true},
    {"a save folder the game may not enter",
     [](const std::string& d) {
         WriteSave(d, 3);
         fs::permissions(d, fs::perms::none);
         return 0;
     },
     "not allowed to read your save file", nullptr, true},
};

// Each row is built in its own folder, recorded, opened once and then checked on disk. Rows with
// keptAs must be moved away and replaced by a working save; rows without it must leave the store
// detached and the files alone.
TEST_F(SqlitePrefsTest, BrokenSavesAreSetAsideWholeOrLeftAloneAndWhatCanBeReadIsKept) {
    std::string skipped;
    for (const BrokenSave& c : kBrokenSaves) {
        SCOPED_TRACE(c.what);
        TempDir row;
        const std::string db = row / SqlitePrefsStore::kFileName;
        const int expected = c.make(row.path);
        std::map<std::string, std::string> before;  // each file of the save as it was, by suffix
        // SQLite can keep up to three companions beside a database, named by these suffixes. The
        // empty suffix stands for the main file.
        for (const char* part : {"", "-wal", "-shm", "-journal"}) {
            if (fs::is_directory(db + part)) before[part] = "(a folder)";
            else if (fs::exists(db + part)) before[part] = ReadFile(db + part);
        }
        ASSERT_FALSE(before.empty());

        Notices told;
        std::string moved;
        std::vector<PrefsEntry> loaded;
        {
            // It is declared before the store and so destroyed after it: the store closes as the
            // ordinary user, and the checks below run with the original rights again.
            std::optional<AsOrdinaryUser> user;
            if (c.modes && !user.emplace(row.path).ok()) {
                // A row that cannot be tried is noted and passed over, so that the rest still run;
                // the names are reported at the end.
                skipped += std::string(skipped.empty() ? "" : ", ") + c.what;
                continue;
            }
            SqlitePrefsStore s(row.path, &log, SqlitePrefsStore::Options{20, &told});
            moved = s.movedAsidePath();
            loaded = s.Entries();
            EXPECT_EQ(s.isDetached(), c.keptAs == nullptr);
            s.SetInt("coins", 5);
            // After setting a file aside the store must be able to save at once. A detached store
            // must refuse.
            EXPECT_EQ(s.Save(), c.keptAs != nullptr);
        }
        ASSERT_EQ(told.showing().size(), 1u) << (told.empty() ? "" : told.showing().back());
        const std::string& sentence = told.showing()[0];
        EXPECT_NE(sentence.find(c.told), std::string::npos) << sentence;
        EXPECT_EQ(loaded.size(), static_cast<size_t>(expected));
        for (const PrefsEntry& e : loaded) {
            // The part after the prefix must equal the value, which shows that rescued values were
            // not attached to the wrong keys.
            EXPECT_EQ(e.key.substr(kKeyPrefix.size()), e.value) << e.key;
        }
        if (expected > 0) {
            // The number told to the player must match what was loaded, also for the overwritten
            // page, where the table row leaves the number out.
            EXPECT_NE(sentence.find("kept " + std::to_string(expected) + " of the saved values"), std::string::npos)
                << sentence;
        }

        // Set aside: every file of it, under one name, byte for byte. Left alone: nothing changed.
        std::string keptBase = db;
        if (c.keptAs) {
            EXPECT_EQ(moved.rfind(db + "." + c.keptAs + "-", 0), 0u) << moved;
            EXPECT_NE(sentence.find(moved), std::string::npos) << sentence;
            // movedAsidePath names the main file, or the journal if there was no main file. In
            // that case the four characters of "-wal" are cut off to get the name the other
            // suffixes are added to.
            keptBase = moved.substr(0, moved.size() - (before.count("") ? 0 : std::string("-wal").size()));
        } else {
            EXPECT_TRUE(moved.empty());
            // Opening a file that is to be left alone must not even create a journal beside it.
            EXPECT_EQ(fs::exists(db + "-wal"), before.count("-wal") != 0);
        }
        for (const auto& [part, bytes] : before) {
            const std::string now = keptBase + part;
            if (bytes == "(a folder)") {
                EXPECT_TRUE(fs::is_directory(now)) << now;
            } else {
                EXPECT_TRUE(fs::is_regular_file(now) && ReadFile(now) == bytes) << now << " is not as it was";
            }
        }
        if (!c.keptAs) continue;
        // The new save holds what was kept and what came after, and is sound.
        Notices again;
        SqlitePrefsStore reopened(row.path, &log, SqlitePrefsStore::Options{20, &again});
        EXPECT_TRUE(again.empty()) << again.showing().front();
        // One more than was rescued, for the "coins" set above.
        EXPECT_EQ(reopened.Entries().size(), static_cast<size_t>(expected) + 1);
        EXPECT_EQ(reopened.GetInt("coins"), 5);
    }
    if (!skipped.empty()) GTEST_SKIP() << "running as root without a way to drop to an ordinary user, so file modes "
                                       << "do not bind; not tried: " << skipped;
}

// A player's progress; with `inJournal` its last change is still only in the journal (as after a
// crash) and the journal's index file is gone.
void WriteProgress(const std::string& dir, bool inJournal) {
    {
        SqlitePrefsStore s(dir, nullptr);
        s.SetInt("_age", 3);
        // Both variants end at a score of 123. With inJournal the main file says 100, so reading
        // it without the journal would show an outdated score.
        s.SetInt("MainScore", inJournal ? 100 : 123);
        s.SetInt("FINISH_tutoial", 1);
        ASSERT_TRUE(s.Save());
    }
    if (!inJournal) return;
    const std::string db = dir + "/" + SqlitePrefsStore::kFileName;
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    // As in ForeignJournal, this keeps the update in the journal when the connection closes.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(raw, "UPDATE prefs SET value = 123 WHERE key = 'MainScore'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    // Without this index a reader has to rebuild it from the journal, which needs write access to
    // the folder.
    fs::remove(db + "-shm");
}

TEST_F(SqlitePrefsTest, ASaveInAFolderThatCannotBeWrittenIsNeverWrittenOverUnread) {
    struct Case {
        const char* what;
        bool inJournal;
        bool otherWritesFirst;  // another program writes the file once the folder takes writes
        const char* toldFirst;
        const char* toldLast;
        int mainScore;  // in the file afterwards
    };
    const char* readOnly = "cannot be saved right now (the save folder is read-only)";
    const char* unread = "could not be read (the save folder is read-only)";
    // The last number is what the file holds in the end: 124 if the session's value got through,
    // 123 if the session was kept away from the file, 999 if the other program's write was
    // respected.
    const Case cases[] = {
        {"all in the file", false, false, readOnly, "Your progress is being saved again.", 124},
        // The journal cannot be read without writing beside it, so the save is not loaded, and the
        // session never writes it, even once it could.
        {"last change in the journal", true, false, unread, unread, 123},
        {"changed by another program first", false, true, readOnly, "changed by another program", 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir row;
        const std::string save = row / "save";
        fs::create_directory(save);
        WriteProgress(save, c.inJournal);
        {
            AsOrdinaryUser user(row.path);
            if (!user.ok()) GTEST_SKIP() << "running as root without a way to drop to an ordinary user";
            // Mode 0555 lets the files be read and the folder be entered, but nothing can be
            // created in it, neither a journal nor its index.
            fs::permissions(save, fs::perms(0555));
            Notices told;
            SqlitePrefsStore s(save, &log, SqlitePrefsStore::Options{20, &told});
            ASSERT_EQ(told.showing().size(), 1u);
            EXPECT_NE(told.showing()[0].find(c.toldFirst), std::string::npos) << told.showing()[0];
            EXPECT_EQ(s.isDetached(), c.inJournal);
            EXPECT_EQ(s.GetInt("MainScore"), c.inJournal ? 0 : 123);
            // The zeros stand for a game that found no progress and started over. They must not
            // reach the file, which still holds the real values.
            s.SetInt("MainScore", c.inJournal ? 0 : 124);
            if (c.inJournal) {
                s.SetInt("_age", 0);
                s.SetInt("FINISH_tutoial", 0);
            }
            EXPECT_FALSE(s.Save());
            fs::permissions(save, fs::perms(0755));
            if (c.otherWritesFirst)
                Sql(save + "/" + SqlitePrefsStore::kFileName, "UPDATE prefs SET value = 999 WHERE key = 'MainScore'");
            const bool saved = !c.inJournal && !c.otherWritesFirst;
            EXPECT_EQ(s.Save(), saved);
            // The second attempt must give the same answer, so a refusal does not wear off on a
            // retry.
            EXPECT_EQ(s.Save(), saved);
            // One sentence is left showing: the problem, or that it is over; the first was taken down.
            ASSERT_EQ(told.showing().size(), 1u);
            EXPECT_NE(told.showing()[0].find(c.toldLast), std::string::npos) << told.showing()[0];
            // The unread save keeps its one notice. In the other cases a second one follows,
            // saying either that saving works again or that another program changed the file.
            EXPECT_EQ(told.postedCount(), c.inJournal ? 1u : 2u);
        }
        Notices again;
        SqlitePrefsStore reopened(save, &log, SqlitePrefsStore::Options{20, &again});
        EXPECT_TRUE(again.empty());
        EXPECT_EQ(reopened.GetInt("_age"), 3);
        EXPECT_EQ(reopened.GetInt("MainScore"), c.mainScore);
        EXPECT_EQ(reopened.GetInt("FINISH_tutoial"), 1);
    }
}

TEST_F(SqlitePrefsTest, ASaveFromBeforeTheStampIsAdoptedAndStampedOnItsNextWrite) {
    // A table made by hand, with neither application_id nor user_version set, so SQLite reports 0
    // for both.
    Sql(db(),
        "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL "
        "CHECK(type IN ('int','float','text')), value NOT NULL);"
        "INSERT INTO prefs VALUES ('coins', 'int', 7), ('name', 'text', 'Pip')");
    {
        SqlitePrefsStore s = Open();
        EXPECT_EQ(s.GetInt("coins"), 7);
        EXPECT_EQ(s.GetString("name"), "Pip");
        s.SetInt("coins", 8);
        ASSERT_TRUE(s.Save());
    }
    EXPECT_TRUE(notices.empty());
    // The store is closed by now, so the stamp has to be in the main file, the only one QueryInt
    // reads.
    EXPECT_EQ(QueryInt(db(), "PRAGMA application_id"), SqlitePrefsStore::kApplicationId);
    EXPECT_EQ(QueryInt(db(), "PRAGMA user_version"), SqlitePrefsStore::kFormatVersion);
    SqlitePrefsStore s = Open();
    EXPECT_EQ(s.GetInt("coins"), 8);
    EXPECT_EQ(s.GetString("name"), "Pip");

    // A new save carries the stamp from the start, written or not.
    TempDir fresh;
    { SqlitePrefsStore created(fresh.path, &log); }
    EXPECT_EQ(QueryInt(fresh / SqlitePrefsStore::kFileName, "PRAGMA application_id"), SqlitePrefsStore::kApplicationId);
}

TEST_F(SqlitePrefsTest, TheSaveFolderNameIsTakenLiterally) {
    // SQLite reads names starting with "file:" as URIs; a folder name must not add parameters.
    const std::string cwd = fs::current_path();
    // The first name is relative, so the working directory is moved to have it created inside the
    // temporary one.
    fs::current_path(dir.path);
    // Read as a URI, mode=memory would open a database that exists only in memory: there would be
    // no file and no coins after reopening. The second name adds '#' and '%41', which a URI would
    // also interpret.
    for (const std::string& name : {std::string("file:odd?mode=memory"), dir / "a?mode=memory#b%41"}) {
        SCOPED_TRACE(name);
        fs::create_directory(name);
        {
            SqlitePrefsStore s(name, &log);
            s.SetInt("coins", 1);
            EXPECT_TRUE(s.Save());
        }
        EXPECT_TRUE(fs::is_regular_file(name + "/" + SqlitePrefsStore::kFileName));
        SqlitePrefsStore s(name, &log);
        EXPECT_EQ(s.GetInt("coins"), 1);
    }
    fs::current_path(cwd);
}

TEST_F(SqlitePrefsTest, FlushBlockedByAnotherProgramKeepsValuesAndRetries) {
    SqlitePrefsStore s = Open();
    s.SetInt("coins", 1);
    ASSERT_TRUE(s.Save());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db().c_str(), &other), SQLITE_OK);
    // In WAL mode this holds the write lock, so the store cannot commit until the other connection
    // ends its transaction.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    s.SetInt("coins", 2);
    s.SetString("name", "Pip");
    // The order of the waiting changes matters: the name set before DeleteAll must vanish, and the
    // coins set after it must stay.
    s.DeleteAll();
    s.SetInt("coins", 3);
    EXPECT_FALSE(s.Save());
    // Changes made after a failed Save join the ones still waiting, and all of them are written by
    // the first Save that succeeds.
    s.SetFloat("hunger", 0.5f);
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(s.GetInt("coins"), 3);
    EXPECT_EQ(s.GetFloat("hunger"), 0.5f);
    ASSERT_EQ(notices.postedCount(), 1u);  // once for the whole streak
    EXPECT_NE(notices.showing()[0].find("(another program is using the save file)"), std::string::npos)
        << notices.showing()[0];
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(s.Save());
    EXPECT_EQ(notices.showing(), std::vector<std::string>{"Your progress is being saved again."});
    SqlitePrefsStore reopened = Open();
    const auto entries = reopened.Entries();
    // Two entries: coins and hunger. The name was wiped before it ever reached the file.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(reopened.GetInt("coins"), 3);
    EXPECT_EQ(reopened.GetFloat("hunger"), 0.5f);
}

TEST_F(SqlitePrefsTest, UnopenableSaveDirectoryKeepsValuesUntilItWorks) {
    // A plain file where the save directory should be: nothing can be created inside, even as root.
    const std::string saveDir = dir / "save";
    WriteFile(saveDir, "");
    SqlitePrefsStore s(saveDir, &log, SqlitePrefsStore::Options{20, &notices});
    EXPECT_FALSE(s.isOpen());
    ASSERT_EQ(notices.showing().size(), 1u);
    EXPECT_NE(notices.showing()[0].find("cannot be saved right now (the save folder is missing)"), std::string::npos)
        << notices.showing()[0];
    s.SetInt("coins", 9);
    EXPECT_FALSE(s.Save());
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(s.GetInt("coins"), 9);
    EXPECT_EQ(notices.postedCount(), 1u);  // told once, at open

    // The obstacle is replaced by a real directory. The store has no open file yet, so Save itself
    // has to open one before it can write the waiting value.
    fs::remove(saveDir);
    fs::create_directory(saveDir);
    EXPECT_TRUE(s.Save());
    EXPECT_EQ(notices.showing(), std::vector<std::string>{"Your progress is being saved again."});
    SqlitePrefsStore reopened(saveDir, &log);
    EXPECT_EQ(reopened.GetInt("coins"), 9);
}

// A flush only appends to the log; past the mark the log is folded into the file by the
// checkpointer's own connection, and what is read back is the last flush, whole.
TEST_F(SqlitePrefsTest, TheLogIsFoldedInOffTheGameThread) {
    const std::string filler(200, 'x');
    int gen = 0;
    {
        SqlitePrefsStore s = Open();
        s.SetInt("gen", 0);
        ASSERT_TRUE(s.Save());
        ASSERT_NE(s.checkpointer(), nullptr);
        // One small save is not enough to start a checkpoint, so those counted later come from the
        // loop.
        EXPECT_EQ(s.checkpointer()->completed(), 0);
        // Each of the 399 rounds rewrites 300 texts of over 200 bytes, at least 60 KB, so the log
        // grows far beyond a single flush. The loop ends with gen at 400, one more than the last
        // value written, hence gen - 1 below.
        while (++gen < 400) {
            for (int i = 0; i < 300; ++i) s.SetString("k" + std::to_string(i), filler + std::to_string(gen));
            s.SetInt("gen", gen);
            ASSERT_TRUE(s.Save());
        }
        // Checkpoints run beside the test, so the count is read only after the work in progress
        // has finished.
        s.checkpointer()->WaitIdle();
        EXPECT_GE(s.checkpointer()->completed(), 1);
    }
    SqlitePrefsStore s = Open();
    EXPECT_EQ(s.GetInt("gen"), gen - 1);
    EXPECT_EQ(s.GetString("k299"), filler + std::to_string(gen - 1));
    EXPECT_TRUE(capture.lines.empty());
}

TEST_F(SqlitePrefsTest, KilledMidFlushLeavesOneWholeGeneration) {
    constexpr int kKeys = 300;
    // Adding 1000 gives the keys one length, from k1000 to k1299.
    auto key = [](int i) { return "k" + std::to_string(1000 + i); };
    std::random_device seedSource;
    const unsigned seed = seedSource();
    // The delays are random, so a failure shows the seed needed to repeat them.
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
            // Each child carries on from what the last one left on disk, starting at 1 in an empty
            // folder, so the generations rise across the rounds.
            for (int gen = s.GetInt(key(0)) + 1;; ++gen) {
                for (int i = 0; i < kKeys; ++i) s.SetInt(key(i), gen);
                // A failed Save ends the child with an exit code. The parent expects a death by
                // signal and so notices the difference.
                if (!s.Save()) _exit(3);
                // The signal is sent once, after the first complete Save; setting the descriptor
                // to -1 prevents a second one.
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
        // A wait of 0 to 40 milliseconds lets the kill land at varying points within the endless
        // writing.
        usleep(std::uniform_int_distribution<useconds_t>(0, 40000)(rng));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

        SqlitePrefsStore s = Open();
        const int gen = s.GetInt(key(0), -1);
        // The byte from the child proved that at least one new generation was committed, so the
        // number must have grown.
        EXPECT_GT(gen, lastGen);
        int same = 0;
        for (int i = 0; i < kKeys; ++i) same += s.GetInt(key(i), -1) == gen;
        // Every key must carry the same generation. A mixture would mean that part of an
        // interrupted flush had reached the file.
        EXPECT_EQ(same, kKeys) << "round " << round << " gen " << gen;
        EXPECT_EQ(s.Entries().size(), static_cast<size_t>(kKeys));
        lastGen = gen;
    }
    // Recovering from the kills is routine, so it must neither write a log line nor tell the
    // player anything.
    EXPECT_TRUE(capture.lines.empty());
    EXPECT_TRUE(notices.empty());
}

}  // namespace
}  // namespace wumple::platform
