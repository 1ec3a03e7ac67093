// Saves and loads the bought and selected flags of the bedroom store.
#pragma once

#include "store/StoreSaveLoad.h"

namespace wumple {

class StoreSaveLoad_bedroom : public StoreSaveLoad {
    WUMPLE_COMPONENT(StoreSaveLoad_bedroom)
public:
    void LoadPrefsBedroom() { Load(); }
    void SavePrefsStoreBedroom() { Save(); }
    void Reflect(platform::Reflector& r) override { ReflectAs(r, "storeBedroom", "LoadPrefsBedroom", "SavePrefsStoreBedroom"); }
};

}  // namespace wumple
