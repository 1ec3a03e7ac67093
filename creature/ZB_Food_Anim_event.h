// Receives the creature's meal-reaction animation events: the moment of the puff, the yuck and
// the burp.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class ZB_FoodReactions;
class ZB_Sounds;

class ZB_Food_Anim_event : public platform::Component {
    WUMPLE_COMPONENT(ZB_Food_Anim_event)
public:
    ZB_FoodReactions* zb_food_reaction = nullptr;
    ZB_Sounds* zb_sounds = nullptr;

    void PukEffect();
    void BeEffect();
    void Otrizhka();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
