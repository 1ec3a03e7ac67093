/*
 * Passes animation events on: PukEffect and BeEffect go to the reactions component, which pairs
 * sound with particles, while Otrizhka plays its clip directly.
 */
#include "creature/ZB_Food_Anim_event.h"

#include "creature/ZB_FoodReactions.h"
#include "creature/ZB_Sounds.h"

namespace wumple {

void ZB_Food_Anim_event::PukEffect() {
    if (zb_food_reaction) zb_food_reaction->PukEffect();
}

void ZB_Food_Anim_event::BeEffect() {
    if (zb_food_reaction) zb_food_reaction->BeEffectStart();
}

void ZB_Food_Anim_event::Otrizhka() {
    // Calling ZB_FoodReactions::Otrizhka here would start another reaction sequence, and with it a
    // second MealEnd.
    if (zb_sounds) zb_sounds->PlayOneShot(zb_sounds->otrizhka);
}

void ZB_Food_Anim_event::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("zb_food_reaction", zb_food_reaction);
    r.Field("zb_sounds", zb_sounds);
    r.Op("PukEffect", this, &ZB_Food_Anim_event::PukEffect);
    r.Op("BeEffect", this, &ZB_Food_Anim_event::BeEffect);
    r.Op("Otrizhka", this, &ZB_Food_Anim_event::Otrizhka);
}

}  // namespace wumple
