// The real main scene with a save that notes every write and flush in order, and the pointer
// presses that work the launcher's drop-down.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "core/MainSceneFixture.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/ui/Dropdown.h"

namespace wumple::testing {

class JournalPrefsStore : public platform::MemoryPrefsStore {
public:
    void SetInt(std::string_view key, int value) override {
        journal.emplace_back(key);
        MemoryPrefsStore::SetInt(key, value);
    }
    void SetFloat(std::string_view key, float value) override {
        journal.emplace_back(key);
        MemoryPrefsStore::SetFloat(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        journal.emplace_back(key);
        MemoryPrefsStore::SetString(key, value);
    }
    bool Save() override {
        journal.emplace_back("<flush>");
        return MemoryPrefsStore::Save();
    }
    std::vector<std::string> journal;  // keys written and "<flush>", in order
};

struct LaunchGame : MainGame {
    JournalPrefsStore* journal = nullptr;

    LaunchGame() {
        auto store = std::make_unique<JournalPrefsStore>();
        journal = store.get();
        prefs = std::move(store);
    }
    platform::Dropdown& launcher() {
        platform::GameObject* o = scene().Find("MiniGameDropDown");
        EXPECT_NE(o, nullptr);
        return *o->GetComponent<platform::Dropdown>();
    }
    // Opens the launcher's list and presses entry `index`, as a player does.
    void PickGame(int index) {
        platform::Vec2 box;
        ASSERT_TRUE(app::ScreenPositionOf(*launcher().gameObject(), box));
        Tap(box);
        ASSERT_TRUE(launcher().expanded());
        Tap(launcher().OptionScreenRect(index).Center());
    }
    // Index of the last write of `key` in the journal, or -1.
    long Last(const std::string& key) const {
        auto& j = journal->journal;
        auto it = std::find(j.rbegin(), j.rend(), key);
        return it == j.rend() ? -1 : long(j.rend() - it) - 1;
    }
};

}  // namespace wumple::testing
