#include "creature/ZB_AgeIcon.h"

#include <string>

#include "creature/Levels.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace wumple {

void ZB_AgeIcon::OpenAge() {
    if (openAge) openAge->SetActive(true);
}

void ZB_AgeIcon::CloseAge() {
    if (openAge) openAge->SetActive(false);
}

void ZB_AgeIcon::UpdateTextNumber() {
    const int level = levels ? levels->CurrentLevel() : 0;
    if (!textNumber || level == 0) return;
    const std::string number = std::to_string(level);
    if (textNumber->text != number) textNumber->text = number;
}

void ZB_AgeIcon::Start() {
    UpdateTextNumber();
    CloseAge();
}

void ZB_AgeIcon::Update() { UpdateTextNumber(); }

void ZB_AgeIcon::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("openAge", openAge);
    r.Field("textNumber", textNumber);
    r.Field("levels", levels);
    r.Op("OpenAge", this, &ZB_AgeIcon::OpenAge);
    r.Op("CloseAge", this, &ZB_AgeIcon::CloseAge);
    r.Op("UpdateTextNumber", this, &ZB_AgeIcon::UpdateTextNumber);
}

}  // namespace wumple
