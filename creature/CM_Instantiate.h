// Brings the attackers in at the start of an attack: a random group standing at the standing
// points and another walking at the walking points; knows when every one of them is down.
#pragma once

#include <vector>

#include "platform/runtime/Random.h"
#include "platform/scene/Component.h"

namespace wumple {

class Attack;
class CM_Point;
class CameraMan;

class CM_Instantiate : public platform::Component {
    WUMPLE_COMPONENT(CM_Instantiate)
public:
    Attack* attack = nullptr;
    platform::GameObject* cm_template = nullptr;
    platform::GameObject* points_parent_idle = nullptr;
    platform::GameObject* points_parent_walk = nullptr;
    std::vector<CM_Point*> points_idle, points_walk;
    std::vector<CameraMan*> cm_list;
    bool isInstantiate = false;
    int cm_count_idle = 0, cm_count_walk = 0, need_cm_count_idle = 0, need_cm_count_walk = 0;
    bool allDie = false;
    platform::GameObject* cm_parent = nullptr;
    int cm_count = 0;

    void InstantiateIdle();
    void DestroyCM();

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    // One group: as many tries as points, each a random point and a random wanted count.
    void Spawn(std::vector<CM_Point*>& points, bool idle, int& count, int& need);
    platform::Random fallback_;  // a run without the game's random numbers (tests)
};

}  // namespace wumple
