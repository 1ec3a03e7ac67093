#include "creature/CloudMessages.h"

#include "platform/scene/GameObject.h"

namespace wumple {

void CloudMessages::Update() {
    if (!isOn && cloudObj) cloudObj->SetActive(false);
}

void CloudMessages::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("isOn", isOn);
    r.Field("cloudObj", cloudObj);
}

}  // namespace wumple
