// Saves and loads the bought and selected flags of the living room store.
#pragma once

#include "store/StoreSaveLoad.h"

namespace wumple {

class StoreSaveLoad_livRoom : public StoreSaveLoad {
    WUMPLE_COMPONENT(StoreSaveLoad_livRoom)
public:
    void LoadPrefsLivRoom() { Load(); }
    void SavePrefsStoreLivRoom() { Save(); }
    void Reflect(platform::Reflector& r) override { ReflectAs(r, "storeLivingRoom", "LoadPrefsLivRoom", "SavePrefsStoreLivRoom"); }
};

}  // namespace wumple
