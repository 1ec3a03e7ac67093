#include <gtest/gtest.h>

#include "MemorySlot.h"
#include "platform/prefs/TextPrefsStore.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Notices.h"

namespace wumple::platform {
namespace {

class TextPrefsTest : public ::testing::Test {
protected:
    TextPrefsTest() { log.SetSink(capture.sink()); }
    LogCapture capture;
    Log log;
    Notices notices{&log};
    MemorySlot slot;
};

// Keys and texts with the characters the format uses survive a save and a fresh open, as do
// float bits and the int range.
TEST_F(TextPrefsTest, EverythingWrittenReadsBackAfterReopen) {
    {
        TextPrefsStore store(slot, &log, &notices);
        store.SetString("name\twith\ttabs", "line one\nline two \\ back\\slash");
        store.SetFloat("needs.hunger", 0.1f);
        store.SetFloat("tiny", 1e-38f);
        store.SetInt("min", std::numeric_limits<int>::min());
        store.SetInt("max", std::numeric_limits<int>::max());
        store.SetString("empty", "");
        ASSERT_TRUE(store.Save());
    }
    TextPrefsStore again(slot, &log, &notices);
    EXPECT_EQ(again.GetString("name\twith\ttabs"), "line one\nline two \\ back\\slash");
    EXPECT_EQ(again.GetFloat("needs.hunger"), 0.1f);
    EXPECT_EQ(again.GetFloat("tiny"), 1e-38f);
    EXPECT_EQ(again.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(again.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_TRUE(again.HasKey("empty"));
    EXPECT_TRUE(notices.empty());
    // Nothing changed: nothing is written.
    const int writes = slot.writes;
    EXPECT_TRUE(again.Save());
    EXPECT_EQ(slot.writes, writes);
}

// Text that is not ours, or ours but cut short or edited wrong, is set aside whole; the game
// starts empty with one message, and the first save writes a good text in its place.
TEST_F(TextPrefsTest, ForeignOrDamagedTextIsSetAsideWithAMessage) {
    const std::string good = std::string(TextPrefsStore::kHeader) + "\ni\tcoins\t5\n";
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"another program's value", "{\"score\": 12}"},
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 1)},
        {"int out of range", std::string(TextPrefsStore::kHeader) + "\ni\tcoins\t99999999999\n"},
        {"float not finite", std::string(TextPrefsStore::kHeader) + "\nf\tx\tinf\n"},
        {"unknown type", std::string(TextPrefsStore::kHeader) + "\nb\tx\t1\n"},
        {"bad escape", std::string(TextPrefsStore::kHeader) + "\nt\tx\ta\\q\n"},
        {"no value", std::string(TextPrefsStore::kHeader) + "\ni\tcoins\n"},
    };
    for (const Case& c : cases) {
        MemorySlot s;
        s.text = c.text;
        Notices n(&log);
        TextPrefsStore store(s, &log, &n);
        EXPECT_TRUE(store.Entries().empty()) << c.what;
        ASSERT_EQ(s.asideTexts.size(), 1u) << c.what;
        EXPECT_EQ(s.asideTexts[0], c.text) << c.what;
        ASSERT_EQ(n.showing().size(), 1u) << c.what;
        EXPECT_NE(n.showing()[0].find("wumple.save.damaged-1"), std::string::npos) << n.showing()[0];
        store.SetInt("coins", 1);
        ASSERT_TRUE(store.Save());
        ASSERT_TRUE(s.text);
        EXPECT_EQ(*s.text, std::string(TextPrefsStore::kHeader) + "\ni\tcoins\t1\n") << c.what;
    }
    slot.text = good;
    TextPrefsStore store(slot, &log, &notices);
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_TRUE(slot.asideTexts.empty());
}

// A full storage loses nothing: values stay, the player is told once, and a later save writes
// everything once there is room.
TEST_F(TextPrefsTest, FullStorageKeepsValuesAndRetries) {
    TextPrefsStore store(slot, &log, &notices);
    store.SetInt("coins", 7);
    slot.full = true;
    EXPECT_FALSE(store.Save());
    store.SetInt("age", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.failing());
    ASSERT_EQ(notices.showing().size(), 1u);
    EXPECT_NE(notices.showing()[0].find("storage is full"), std::string::npos);
    EXPECT_EQ(store.GetInt("coins"), 7);
    slot.full = false;
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.failing());
    TextPrefsStore again(slot, &log, &notices);
    EXPECT_EQ(again.GetInt("coins"), 7);
    EXPECT_EQ(again.GetInt("age"), 2);
}

TEST_F(TextPrefsTest, UnreadableStorageRunsInMemoryAndSaysSo) {
    slot.unreadable = true;
    slot.text = std::string(TextPrefsStore::kHeader) + "\ni\tcoins\t5\n";
    TextPrefsStore store(slot, &log, &notices);
    EXPECT_EQ(store.GetInt("coins"), 0);
    EXPECT_EQ(notices.showing().size(), 1u);
    // What it could not read is neither set aside nor written over.
    store.SetInt("coins", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(slot.asideTexts.empty());
    EXPECT_EQ(slot.writes, 0);
}

}  // namespace
}  // namespace wumple::platform
