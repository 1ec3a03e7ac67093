/*
 * Decides each frame which furniture is visible from the pet's stage and the open room. The steps
 * in Update overrule one another: the whole list is set first, then single items are hidden, and
 * the small bath is settled last.
 */
#include "rooms/HideFurniture.h"

#include "core/AgePlayer.h"
#include "platform/scene/GameObject.h"
#include "rooms/MoveBath.h"

namespace wumple {

void HideFurniture::ShowAll(bool shown) {
    for (platform::GameObject* o : FurnitesForHide)
        if (o) o->SetActive(shown);
}

void HideFurniture::Update() {
    if (!agePlayer) return;
    const auto& stages = agePlayer->PlayerStages;
    // When no model is active, currentAge keeps the one found before.
    for (platform::GameObject* model : stages)
        if (model && model->activeSelf()) currentAge = model;

    // The bounds test lets a list with fewer than two stages count as not shown.
    auto shown = [&](std::size_t i) { return i < stages.size() && stages[i] && stages[i]->activeSelf(); };
    ShowAll(!(shown(0) || shown(1) || (hospitalRoom && hospitalRoom->activeSelf())));

    platform::GameObject* baby = kBabyItem < FurnitesForHide.size() ? FurnitesForHide[kBabyItem] : nullptr;
    // Has to follow ShowAll, which would otherwise show the item again.
    if (baby && agePlayer->age > 5) baby->SetActive(false);
    if (baby && kitchenRoom && kitchenRoom->activeSelf()) baby->SetActive(false);

    if (agePlayer->age == agePlayer->LastStage()) ShowAll(false);

    // Last, so needSmallBath decides even if smallBath is also in FurnitesForHide.
    if (agePlayer->IsCareStage() && currentAge && smallBath)
        if (auto* bath = currentAge->GetComponentInChildren<MoveBath>(true)) smallBath->SetActive(bath->needSmallBath);
}

void HideFurniture::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("FurnitesForHide", FurnitesForHide);
    r.Field("agePlayer", agePlayer);
    r.Field("hospitalRoom", hospitalRoom);
    r.Field("smallBath", smallBath);
    r.Field("kitchenRoom", kitchenRoom);
    r.Field("currentAge", currentAge);
}

}  // namespace wumple
