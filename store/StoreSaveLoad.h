// What the four store save components share: two int keys per item, the bought one and the
// selected one, each a category prefix followed by the item's index. Each room has its own
// class (StoreSaveLoad_Kitchen, ...) with its room's operation names.
#pragma once

#include <string_view>

#include "core/SavesOnLeave.h"

namespace wumple {

class RoomStore;
class StoreMain;

class StoreSaveLoad : public SavesOnLeave {
public:
    StoreMain* storeMain = nullptr;
    RoomStore* store = nullptr;  // shown under the room's name (storeKitchen, ...)

    // Reads the room's keys (a stored 1 sets a flag, 0 clears it, anything else or no key keeps
    // it), then puts every category into the rooms.
    void Load();
    // Writes every item's keys, category by category: the bought keys, then the selected ones.
    // No flush: the caller flushes once for all.
    void Save();

    void Start() override { EnsureLoaded(); }

protected:
    void SaveForLeave() override { Save(); }
    void LoadKeys() override;
    void ReflectAs(platform::Reflector& r, std::string_view storeField, std::string_view loadOp,
                   std::string_view saveOp);
};

}  // namespace wumple
