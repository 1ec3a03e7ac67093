#include "core/AgeIconProgressAge.h"

#include "core/AgeIconsProgressMenu.h"
#include "core/AgePlayer.h"
#include "platform/scene/GameObject.h"

namespace wumple {

// Runs only while its panel (the age screen) is shown: the component sits on the panel.
void AgeIconProgressAge::Update() {
    ShowStageTicks(icons, agePlayer->age);
    if (rewardMenu && rewardMenu->activeInHierarchy()) ShowStageTicks(rewardIcons, agePlayer->age);
}

void AgeIconProgressAge::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("icons", icons);
    r.Field("rewardMenu", rewardMenu);
    r.Field("rewardIcons", rewardIcons);
    r.Field("agePlayer", agePlayer);
}

}  // namespace wumple
