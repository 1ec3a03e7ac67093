/*
 * Fills the field once at the start: Make copies a template the given number of times, gives each
 * copy its own timings and look, and appends it to made. Pigs go first, then bombs, which is the
 * order made promises. The drawn timings keep the copies from changing holes in step.
 */
#include "minigames/hp/HP_Instantiate_Player.h"

#include "minigames/hp/HP_HoleMove.h"
#include "pet/TouchHelpers.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace wumple {

namespace {

float Between(platform::Random* random, float lo, float hi) { return random ? random->Range(lo, hi) : lo; }

}  // namespace

// The first renderer's material is the look; the model is made of parts, and every part that
// wore the same material (the skin of head, ears and legs) changes with it.
void HP_Instantiate_Player::Dress(platform::GameObject& o, const platform::MaterialPtr& look) {
    const auto renderers = o.GetComponentsInChildren<platform::MeshRenderer>(true);
    if (renderers.empty()) return;
    // Kept as a copy because the loop replaces the first renderer's own material; comparing with
    // that renderer directly would miss the other parts. Parts wearing A, A, B end up with the new
    // look, the new look, B.
    const platform::MaterialPtr old = renderers.front()->sharedMaterial;
    for (platform::MeshRenderer* r : renderers)
        if (r->sharedMaterial == old) r->sharedMaterial = look;
}

void HP_Instantiate_Player::Start() {
    Make(PlayerObj, countInstPlayers, anotherMaterial);
    Make(bomb, countBombs, anotherMaterialBomb);
}

void HP_Instantiate_Player::Make(const platform::GameObject* original, int count,
                                 const std::vector<platform::MaterialPtr>& looks) {
    // A missing template skips its kind without affecting the other.
    if (!original) return;
    platform::Random* random = services().random;
    for (int i = 0; i < count; ++i) {
        platform::GameObject* o = scene().Instantiate(*original);
        o->transform().SetPosition({});
        o->SetActive(true);
        // Found by the shared base class, so one branch serves pigs and bombs. With the default
        // ranges and a pig's default clip and pop-up delay, its moves come between 2.3 and 4.3
        // seconds apart.
        if (auto* cycle = o->GetComponent<HP_HoleMove>()) {
            cycle->time_change_pos = Between(random, min_time_change_pos, max_time_change_pos);
            cycle->time_new_pos = Between(random, min_time_new_pos, max_time_new_pos);
        }
        // With no looks listed the index is negative and the copy keeps the template's materials.
        const int look = touch::PickIndex(random, looks.size());
        if (look >= 0) Dress(*o, looks[static_cast<std::size_t>(look)]);
        made.push_back(o);
    }
}

void HP_Instantiate_Player::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("PlayerObj", PlayerObj);
    r.Field("countInstPlayers", countInstPlayers);
    r.Field("bomb", bomb);
    r.Field("countBombs", countBombs);
    r.Field("min_time_change_pos", min_time_change_pos);
    r.Field("max_time_change_pos", max_time_change_pos);
    r.Field("min_time_new_pos", min_time_new_pos);
    r.Field("max_time_new_pos", max_time_new_pos);
    r.Field("made", made);
}

}  // namespace wumple
