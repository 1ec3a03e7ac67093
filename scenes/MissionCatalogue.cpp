/*
 * Reads the [[missions]] entries in file order, so that an entry's place gives its mission number.
 * Every key of an entry is either rewardCoins or the target name of a goal in MissionGoals(), and
 * its value lands at that goal's index. The store's catalogue must be read beforehand, because
 * targets are checked against what it sells. The first fault ends the reading with its message.
 */
#include "scenes/MissionCatalogue.h"

#include "platform/data/DataFile.h"

namespace wumple {

namespace {

// Also the limit for rewardCoins. It fits an int, so the casts below lose nothing.
constexpr int64_t kMaxTarget = 1000000;

// A category that matches but lacks the item does not end the search; names must match exactly.
bool StoreSells(const StoreCatalogue& store, const MissionGoalInfo& goal) {
    for (const StoreCategory& cat : StoreCategories()) {
        if (cat.room != goal.room || cat.field != goal.category) continue;
        for (const CatalogueItem& item : store.Of(cat))
            if (item.name == goal.item) return true;
    }
    return false;
}

}  // namespace

std::optional<MissionCatalogue> ReadMissionCatalogue(const toml::table& root, const std::string& source,
                                                     const StoreCatalogue& store, std::string& error) {
    auto fail = [&](const toml::node* at, const std::string& message) {
        error = platform::DataErrorAt(source, at, message);
        return std::nullopt;
    };
    for (auto&& [k, node] : root)
        if (k.str() != "missions") return fail(&node, "unknown key " + std::string(k.str()));
    const toml::node* list = root.get("missions");
    if (!list) {
        error = source + ":1: no [[missions]] entries";
        return std::nullopt;
    }
    // This test is what lets as_array() and as_table() below be used without a null check.
    if (!list->is_array_of_tables()) return fail(list, "missions must be a list of [[missions]] entries");
    const toml::array& entries = *list->as_array();
    MissionCatalogue out;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const toml::table& t = *entries.get(i)->as_table();
        const std::string where = "mission " + std::to_string(i + 1);
        MissionData m;
        m.line = static_cast<int>(t.source().begin.line);
        bool hasReward = false;
        for (auto&& [k, node] : t) {
            const std::string key(k.str());
            // -1 means the key is no goal; rewardCoins then passes through the same number and
            // range checks as a target.
            int goal = -1;
            for (int g = 0; g < kMissionGoals; ++g)
                if (MissionGoals()[static_cast<std::size_t>(g)].target == key) goal = g;
            if (goal < 0 && key != "rewardCoins") return fail(&node, where + ": unknown goal " + key);
            if (!node.is_integer()) return fail(&node, where + "." + key + " must be a whole number");
            const int64_t v = *node.value<int64_t>();
            if (v < 0 || v > kMaxTarget)
                return fail(&node, where + "." + key + " must be from 0 to " + std::to_string(kMaxTarget) + ", got " +
                                       std::to_string(v));
            if (goal < 0) {
                m.rewardCoins = static_cast<int>(v);
                hasReward = true;
                continue;
            }
            // A target of 0 skips the store check, since it asks for nothing.
            const MissionGoalInfo& info = MissionGoals()[static_cast<std::size_t>(goal)];
            // A goal whose item the store does not sell could never be met: the chain would stop there.
            if (v > 0 && !info.item.empty() && !StoreSells(store, info))
                return fail(&node, where + "." + key + ": the " + std::string(StoreRoomKey(info.room)) +
                                       " store sells no \"" + std::string(info.item) + "\"");
            m.targets[static_cast<std::size_t>(goal)] = static_cast<int>(v);
        }
        // A written reward of 0 is accepted; only a missing one is refused, which the value alone
        // could not tell apart.
        if (!hasReward) return fail(&t, where + " has no rewardCoins");
        out.missions.push_back(m);
    }
    // BuildMissionsCore makes exactly kMissionCount missions, so the list must match. Faults
    // inside an entry are reported before this one.
    if (out.missions.size() != kMissionCount)
        return fail(list, "there must be " + std::to_string(kMissionCount) + " missions, got " +
                              std::to_string(out.missions.size()));
    return out;
}

}  // namespace wumple
