/*
 * Keeps one drop in the works at a time. Update picks a template and hands it to Drop, which
 * waits, copies it to a random x under the origin and clears the shared flag a, so a later Update
 * can pick again.
 */
#include "minigames/apg/APG_General.h"

#include "minigames/apg/APG_Cloud.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace wumple {

void APG_General::Update() {
    // With no templates the flag stays false, so the list is looked at again on the next frame.
    if (a || InstantiateObjs.empty()) return;
    const int count = static_cast<int>(InstantiateObjs.size());
    const int pick = services().random ? services().random->Range(0, count) : 0;
    a = true;
    // The clamp keeps the index inside the list: with 4 templates, a pick of 4 would become 3.
    StartSequence(Drop(InstantiateObjs[static_cast<std::size_t>(std::clamp(pick, 0, count - 1))]));
}

platform::Sequence APG_General::Drop(platform::GameObject* what) {
    co_await platform::Wait(spawnTime);
    if (what && ParentInstantiate) {
        const float dx = services().random ? services().random->Range(randomInsX_a, randomInstX_b) : 0.0f;
        platform::GameObject* o = scene().Instantiate(*what);
        o->SetActive(true);
        o->transform().SetPosition(ParentInstantiate->transform().position() + platform::Vec3{dx, 0, 0});
        o->transform().SetRotation(platform::Quat{});
        if (o->CompareTag("Bomb") && apg_Cloud) apg_Cloud->BombSequenceStart();
        scene().Destroy(o, destroyInstTime);
    }
    // Cleared even when nothing was dropped; otherwise Update would not start another drop.
    a = false;
}

void APG_General::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("InstantiateObjs", InstantiateObjs);
    r.Field("ParentInstantiate", ParentInstantiate);
    r.Field("spawnTime", spawnTime);
    r.Field("destroyInstTime", destroyInstTime);
    r.Field("randomInsX_a", randomInsX_a);
    r.Field("randomInstX_b", randomInstX_b);
    r.Field("a", a);
    r.Field("apg_Cloud", apg_Cloud);
}

}  // namespace wumple
