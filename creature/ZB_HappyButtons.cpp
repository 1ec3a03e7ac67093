/*
 * Forwards three button presses to the current creature's toilet animation component. The creature
 * is looked up through levels at each press, so a button follows a change of creature without
 * being wired again; with no current creature the press does nothing.
 */
#include "creature/ZB_HappyButtons.h"

#include "creature/Levels.h"
#include "creature/ZB_Animation_Toilet.h"

namespace wumple {

void ZB_HappyButtons::Button1() {
    if (levels && levels->cur_zb_animation_toilet) levels->cur_zb_animation_toilet->WashOut();
}

void ZB_HappyButtons::Button2() {
    if (levels && levels->cur_zb_animation_toilet) levels->cur_zb_animation_toilet->ZorboSong();
}

void ZB_HappyButtons::Button3() {
    if (levels && levels->cur_zb_animation_toilet) levels->cur_zb_animation_toilet->GreenButton();
}

void ZB_HappyButtons::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("levels", levels);
    r.Op("Button1", this, &ZB_HappyButtons::Button1);
    r.Op("Button2", this, &ZB_HappyButtons::Button2);
    r.Op("Button3", this, &ZB_HappyButtons::Button3);
}

}  // namespace wumple
