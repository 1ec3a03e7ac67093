// Saves and loads the bought and selected flags of the bathroom store.
#pragma once

#include "store/StoreSaveLoad.h"

namespace wumple {

class StoreSaveLoad_Bathroom : public StoreSaveLoad {
    WUMPLE_COMPONENT(StoreSaveLoad_Bathroom)
public:
    void LoadPrefsBathroom() { Load(); }
    void SavePrefsStoreBathroom() { Save(); }
    void Reflect(platform::Reflector& r) override { ReflectAs(r, "storeBathroom", "LoadPrefsBathroom", "SavePrefsStoreBathroom"); }
};

}  // namespace wumple
