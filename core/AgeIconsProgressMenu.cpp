#include "core/AgeIconsProgressMenu.h"

#include "core/AgePlayer.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void ShowStageTicks(const std::vector<platform::GameObject*>& icons, int age) {
    for (std::size_t k = 0; k < icons.size(); ++k) {
        platform::GameObject* icon = icons[k];
        if (!icon || icon->childCount() < 2) continue;
        const bool reached = age >= static_cast<int>(k);
        icon->child(1)->SetActive(reached);
        icon->child(0)->SetActive(!reached);
    }
}

// Runs only while its panel is shown: the component sits on the panel.
void AgeIconsProgressMenu::Update() { ShowStageTicks(icons, agePlayer->age); }

void AgeIconsProgressMenu::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("icons", icons);
    r.Field("agePlayer", agePlayer);
}

}  // namespace wumple
