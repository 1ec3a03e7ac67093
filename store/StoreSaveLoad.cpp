/*
 * Moves one room's bought and selected flags between the int prefs and the room's RoomStore. Load
 * marks the keys as loaded, reads them, then has StoreMain redraw the rooms from the flags; Save
 * writes nothing while keysLoaded() is false, so flags that were never read can't replace stored
 * ones. Keys hold an item's position, so reordering a category's items hands saved flags to other
 * items.
 */
#include "store/StoreSaveLoad.h"

#include <string>

#include "platform/prefs/PrefsStore.h"
#include "store/RoomStore.h"
#include "store/StoreMain.h"

namespace wumple {

namespace {

void ReadFlag(platform::PrefsStore& prefs, const std::string& key, bool& flag) {
    if (!prefs.HasKey(key)) return;
    const int v = prefs.GetInt(key);
    if (v == 1) flag = true;
    else if (v == 0) flag = false;
}

}  // namespace

void StoreSaveLoad::Load() {
    MarkLoaded();
    LoadKeys();
}

void StoreSaveLoad::LoadKeys() {
    platform::PrefsStore* prefs = services().prefs;
    if (store && prefs)
        for (std::size_t c = 0; c < store->categories().size(); ++c) {
            const StoreCategory& info = *store->categories()[c].info;
            // A category without a bought prefix is skipped whole, its selected flags too. Save
            // skips by the same test, and the two must stay in step.
            if (info.keyBuyed.empty()) continue;
            for (std::size_t i = 0; i < store->ItemCount(static_cast<int>(c)); ++i) {
                StoreItem& item = store->Item(static_cast<int>(c), i);
                const std::string index = std::to_string(i);
                ReadFlag(*prefs, std::string(info.keyBuyed) + index, item.isBuyed);
                ReadFlag(*prefs, std::string(info.keySelect) + index, item.isSelect);
            }
        }
    // Runs even when store or prefs is null, and covers all four rooms, each with whatever flags
    // it holds by then.
    if (storeMain) storeMain->UpdateAfterLoadPrefs();
}

void StoreSaveLoad::Save() {
    platform::PrefsStore* prefs = services().prefs;
    if (!store || !prefs || !keysLoaded()) return;
    for (std::size_t c = 0; c < store->categories().size(); ++c) {
        const StoreCategory& info = *store->categories()[c].info;
        if (info.keyBuyed.empty()) continue;
        const int cat = static_cast<int>(c);
        const std::size_t n = store->ItemCount(cat);
        for (std::size_t i = 0; i < n; ++i)
            prefs->SetInt(std::string(info.keyBuyed) + std::to_string(i), store->Item(cat, i).isBuyed ? 1 : 0);
        for (std::size_t i = 0; i < n; ++i)
            prefs->SetInt(std::string(info.keySelect) + std::to_string(i), store->Item(cat, i).isSelect ? 1 : 0);
    }
}

void StoreSaveLoad::ReflectAs(platform::Reflector& r, std::string_view storeField, std::string_view loadOp,
                              std::string_view saveOp) {
    Component::Reflect(r);
    r.Field("storeMain", storeMain);
    r.Field(storeField, store);
    r.Op(loadOp, this, &StoreSaveLoad::Load);
    r.Op(saveOp, this, &StoreSaveLoad::Save);
}

}  // namespace wumple
