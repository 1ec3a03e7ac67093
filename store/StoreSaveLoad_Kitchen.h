// Saves and loads the bought and selected flags of the kitchen store.
#pragma once

#include "store/StoreSaveLoad.h"

namespace wumple {

class StoreSaveLoad_Kitchen : public StoreSaveLoad {
    WUMPLE_COMPONENT(StoreSaveLoad_Kitchen)
public:
    void LoadPrefsKitchen() { Load(); }
    void SavePrefsStoreKitchen() { Save(); }
    void Reflect(platform::Reflector& r) override { ReflectAs(r, "storeKitchen", "LoadPrefsKitchen", "SavePrefsStoreKitchen"); }
};

}  // namespace wumple
