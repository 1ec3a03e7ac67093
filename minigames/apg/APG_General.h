// The gift-catching game's spawner: one object falls from under the cloud every spawnTime
// seconds, chosen evenly among the templates (the mix is in how many of each there are).
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wumple {

class APG_Cloud;

class APG_General : public platform::Component {
    WUMPLE_COMPONENT(APG_General)
public:
    std::vector<platform::GameObject*> InstantiateObjs;
    platform::GameObject* ParentInstantiate = nullptr;  // the drop origin
    float spawnTime = 1;
    float destroyInstTime = 6;
    float randomInsX_a = -3;
    float randomInstX_b = 3;
    bool a = false;  // a drop is pending
    APG_Cloud* apg_Cloud = nullptr;

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence Drop(platform::GameObject* what);
};

}  // namespace wumple
