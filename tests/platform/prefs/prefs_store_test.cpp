/*
 * Runs the same tests against three kinds of PrefsStore: one in memory, one on an SQLite file and
 * one that writes text to a slot. A specialisation of StoreUnderTest owns what its store needs,
 * such as a directory or a slot, and its Make builds the store. The fixture connects the log to a
 * capture, makes the store and hands it to the test, which uses the PrefsStore interface alone. A
 * rule checked here therefore holds for all three.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>

#include "TempDir.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/prefs/TextPrefsStore.h"
#include "MemorySlot.h"
#include "platform/runtime/Log.h"

namespace wumple::platform {
namespace {

using testing::TempDir;

// Both stores must behave the same from the game's side.
template <class Store>
struct StoreUnderTest;

template <>
struct StoreUnderTest<MemoryPrefsStore> {
    std::unique_ptr<PrefsStore> Make(Log* log) { return std::make_unique<MemoryPrefsStore>(log); }
};

// The directory belongs to the maker, so it is there before the store opens and is removed only
// after the store is gone.
template <>
struct StoreUnderTest<SqlitePrefsStore> {
    TempDir dir;
    std::unique_ptr<PrefsStore> Make(Log* log) { return std::make_unique<SqlitePrefsStore>(dir.path, log); }
};

template <>
struct StoreUnderTest<TextPrefsStore> {
    MemorySlot slot;
    std::unique_ptr<PrefsStore> Make(Log* log) { return std::make_unique<TextPrefsStore>(slot, log, nullptr); }
};

template <class Store>
class PrefsStoreTest : public ::testing::Test {
protected:
    // The sink is connected before the store is made, so lines logged while it opens are captured
    // too.
    PrefsStoreTest() {
        log.SetSink(capture.sink());
        store = maker.Make(&log);
    }
    // The order of these members matters. They are destroyed from last to first, so the store goes
    // while its log and its directory or slot still exist.
    LogCapture capture;
    Log log;
    StoreUnderTest<Store> maker;
    std::unique_ptr<PrefsStore> store;
};

using StoreTypes = ::testing::Types<MemoryPrefsStore, SqlitePrefsStore, TextPrefsStore>;
TYPED_TEST_SUITE(PrefsStoreTest, StoreTypes);

TYPED_TEST(PrefsStoreTest, TypedValuesMissingKeysAndOtherTypeReads) {
    // In a typed test the fixture is a dependent base class, so its members are found only through
    // this->.
    PrefsStore& s = *this->store;
    EXPECT_FALSE(s.HasKey("coins"));
    EXPECT_EQ(s.GetInt("coins"), 0);
    EXPECT_EQ(s.GetInt("coins", 7), 7);
    EXPECT_EQ(s.GetFloat("hunger", 0.5f), 0.5f);
    EXPECT_EQ(s.GetString("name", "Wumple"), "Wumple");

    s.SetInt("coins", -42);
    s.SetFloat("hunger", 0.25f);
    s.SetString("name", "Pip");
    EXPECT_EQ(s.GetInt("coins", 7), -42);
    EXPECT_EQ(s.GetFloat("hunger"), 0.25f);
    EXPECT_EQ(s.GetString("name"), "Pip");
    EXPECT_TRUE(s.HasKey("coins"));

    // Reading with another type gives that type's default, but the key is there.
    EXPECT_EQ(s.GetFloat("coins", 1.5f), 1.5f);
    EXPECT_EQ(s.GetString("coins", "x"), "x");
    EXPECT_EQ(s.GetInt("name", 3), 3);
    EXPECT_EQ(s.GetInt("hunger", 3), 3);

    // Keys are case-sensitive; writing another type replaces the value.
    EXPECT_FALSE(s.HasKey("Coins"));
    // The text replaces the number under the same key, so the int read that follows gives its
    // default and Entries lists the key once.
    s.SetString("coins", "many");
    EXPECT_EQ(s.GetInt("coins", 9), 9);
    EXPECT_EQ(s.GetString("coins"), "many");

    const auto entries = s.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "coins");
    EXPECT_EQ(entries[0].type, PrefsType::Text);
    EXPECT_EQ(entries[1].key, "hunger");
    EXPECT_EQ(entries[1].type, PrefsType::Float);
    // Entries gives values as text, whatever their type.
    EXPECT_EQ(entries[1].value, "0.25");
    EXPECT_EQ(entries[2].key, "name");
    EXPECT_TRUE(s.Save());
}

TYPED_TEST(PrefsStoreTest, DeleteKeyAndDeleteAll) {
    PrefsStore& s = *this->store;
    s.SetInt("a", 1);
    s.SetInt("b", 2);
    s.DeleteKey("a");
    // Deleting a key that was never set must leave the others alone.
    s.DeleteKey("never-there");
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetInt("a", -1), -1);
    EXPECT_EQ(s.GetInt("b"), 2);
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_TRUE(s.Entries().empty());
    // The store stays usable after DeleteAll: a key that was just wiped can be set again.
    s.SetInt("b", 3);
    EXPECT_EQ(s.GetInt("b"), 3);
    EXPECT_TRUE(s.Save());
}

TYPED_TEST(PrefsStoreTest, NonFiniteFloatsAreRefusedWithOneWarningPerKey) {
    PrefsStore& s = *this->store;
    s.SetFloat("energy", 0.75f);
    // A refused write keeps the earlier value, here 0.75, and a key that had none stays absent.
    // The two bad writes to "energy" share one warning, so three refusals give two lines.
    s.SetFloat("energy", std::numeric_limits<float>::quiet_NaN());
    s.SetFloat("energy", std::numeric_limits<float>::infinity());
    s.SetFloat("fresh", -std::numeric_limits<float>::infinity());
    EXPECT_EQ(s.GetFloat("energy"), 0.75f);
    EXPECT_FALSE(s.HasKey("fresh"));
    ASSERT_EQ(this->capture.lines.size(), 2u);
    EXPECT_NE(this->capture.lines[0].find("'energy'"), std::string::npos);
    EXPECT_NE(this->capture.lines[1].find("'fresh'"), std::string::npos);
    // The largest finite values are fine.
    s.SetFloat("big", FLT_MAX);
    EXPECT_EQ(s.GetFloat("big"), FLT_MAX);
}

}  // namespace
}  // namespace wumple::platform
