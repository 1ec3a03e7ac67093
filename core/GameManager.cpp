#include "core/GameManager.h"

#include "core/Wumple.h"
#include "platform/ui/Image.h"

namespace wumple {

void GameManager::Update() {
    if (!wumple) return;
    auto fill = [](platform::Image* icon, float need) {
        if (icon) icon->SetFillAmount(need / 100.0f);
    };
    fill(IconFullFood, wumple->hunger);
    fill(IconFullHappiness, wumple->happiness);
    fill(IconFullToilet, wumple->toilet);
    fill(IconFullSleep, wumple->sleep);
    fill(IconFullSick, wumple->sick);
}

void GameManager::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("IconFullFood", IconFullFood);
    r.Field("IconFullHappiness", IconFullHappiness);
    r.Field("IconFullToilet", IconFullToilet);
    r.Field("IconFullSleep", IconFullSleep);
    r.Field("IconFullSick", IconFullSick);
    r.Field("wumple", wumple);
}

}  // namespace wumple
