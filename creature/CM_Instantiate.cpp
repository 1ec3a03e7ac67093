/*
 * Fills an attack with attackers and reports when they are all down. Start collects the spawn
 * points, and the first Update of a fight spawns a standing and a walking group, each attacker
 * under its point. Later Updates set allDie from the isDying flags, which Attack reads.
 * Attack::EndSteps calls DestroyCM, which must run before another attack can spawn its own group.
 */
#include "creature/CM_Instantiate.h"

#include "platform/scene/GameObject.h"

#include "creature/Attack.h"
#include "creature/CM_Move.h"
#include "creature/CM_Point.h"
#include "creature/CameraMan.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Services.h"
#include "platform/scene/Scene.h"

namespace wumple {

namespace {

void PointsOf(platform::GameObject* parent, std::vector<CM_Point*>& out) {
    // Only direct children holding a CM_Point count; clearing first keeps a refill from listing
    // points twice.
    out.clear();
    if (!parent) return;
    for (std::size_t i = 0; i < parent->childCount(); ++i)
        if (auto* p = parent->child(i)->GetComponent<CM_Point>()) out.push_back(p);
}

}  // namespace

void CM_Instantiate::Start() {
    PointsOf(points_parent_idle, points_idle);
    PointsOf(points_parent_walk, points_walk);
}

void CM_Instantiate::Update() {
    const bool fighting = attack && attack->isAttack;
    if (fighting && !isInstantiate) InstantiateIdle();
    // With no attackers the loop below would leave all true, and an attack with nobody in it would
    // count as won.
    if (!fighting || cm_list.empty()) return;
    bool all = true;
    for (CameraMan* cm : cm_list) all = all && cm && cm->isDying;
    allDie = all;
}

// With 5 points there are 5 tries, and need is drawn afresh as 3 or 4 on each. A try that lands on
// a taken point is lost, so the group can end up smaller than need: with 3 points, draws of 0, 0
// and 2 bring in two attackers.
void CM_Instantiate::Spawn(std::vector<CM_Point*>& points, bool idle, int& count, int& need) {
    const int n = static_cast<int>(points.size());
    platform::Random& rng = services().random ? *services().random : fallback_;
    for (int k = 0; k < n; ++k) {
        const int index = rng.Range(0, n);
        // Up to 3 points the range from 3 to n would be empty or reversed, so need is fixed at 3.
        need = n <= 3 ? 3 : rng.Range(3, n);
        CM_Point* point = points[static_cast<std::size_t>(index)];
        if (point->isPoint || count >= need || !cm_template) continue;
        platform::GameObject* o = scene().Instantiate(*cm_template, point->gameObject());
        o->transform().localPosition = {};
        o->transform().localRotation = {};
        o->SetActive(true);
        auto* cm = o->GetComponent<CameraMan>();
        if (!cm) continue;
        cm->isIdle = idle;
        if (!idle && cm->cm_move) {
            // Both ends must be set before CM_Move::Start runs, since it places the walker at the
            // right one.
            cm->cm_move->LeftTarget = point->leftTarget;
            cm->cm_move->RightTarget = point->rightTarget;
            cm->cm_move->Speed = static_cast<float>(rng.Range(3, 5));
        }
        cm_list.push_back(cm);
        ++count;
        point->isPoint = true;
    }
}

void CM_Instantiate::InstantiateIdle() {
    Spawn(points_idle, true, cm_count_idle, need_cm_count_idle);
    Spawn(points_walk, false, cm_count_walk, need_cm_count_walk);
    isInstantiate = true;
}

void CM_Instantiate::DestroyCM() {
    for (CameraMan* cm : cm_list)
        if (cm) scene().Destroy(cm->gameObject());
    // The pointers lead to destroyed objects from here on, so none may stay in the list.
    cm_list.clear();
    cm_count_idle = cm_count_walk = 0;
    isInstantiate = false;
    // Freed points can be drawn again; one left taken would be skipped in the next attack.
    for (auto* list : {&points_idle, &points_walk})
        for (CM_Point* p : *list) p->isPoint = false;
}

void CM_Instantiate::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("attack", attack);
    r.Field("cm_template", cm_template);
    r.Field("points_parent_idle", points_parent_idle);
    r.Field("points_parent_walk", points_parent_walk);
    r.Field("points_idle", points_idle);
    r.Field("points_walk", points_walk);
    r.Field("cm_list", cm_list);
    r.Field("isInstantiate", isInstantiate);
    r.Field("cm_count_idle", cm_count_idle);
    r.Field("cm_count_walk", cm_count_walk);
    r.Field("need_cm_count_idle", need_cm_count_idle);
    r.Field("need_cm_count_walk", need_cm_count_walk);
    r.Field("allDie", allDie);
    r.Field("cm_parent", cm_parent);
    r.Field("cm_count", cm_count);
    r.Op("InstantiateIdle", this, &CM_Instantiate::InstantiateIdle);
    r.Op("DestroyCM", this, &CM_Instantiate::DestroyCM);
}

}  // namespace wumple
