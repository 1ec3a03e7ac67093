/*
 * Keeps a row of heart icons in step with a count of hearts. The list order is the screen order:
 * hearts are lost at the front and added at the back, and the row is laid out again after either,
 * so the icons close up towards x 0.
 */
#include "minigames/HeartRow.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Reflect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

namespace wumple {

platform::GameObject* HeartRow::NewIcon() {
    if (!heartTemplate || !heartsObjParent) return nullptr;
    platform::GameObject* icon = heartsObjParent->scene()->Instantiate(*heartTemplate, heartsObjParent);
    icon->SetActive(true);
    return icon;
}

void HeartRow::LayOut() {
    // With spacing 56 the icons stand at x 0, 56 and 112; a null entry still uses up its place.
    for (std::size_t i = 0; i < heartsList.size(); ++i)
        if (auto* rt = heartsList[i] ? heartsList[i]->GetComponent<platform::RectTransform>() : nullptr)
            rt->anchoredPosition.x = spacing * static_cast<float>(i);
}

void HeartRow::Create() {
    for (int i = 0; i < healthCount; ++i)
        if (platform::GameObject* icon = NewIcon()) heartsList.push_back(icon);
    LayOut();
}

bool HeartRow::LoseHeart() {
    if (!heartsList.empty()) {
        platform::GameObject* first = heartsList.front();
        // Off the list before it is destroyed, so LayOut and later calls never meet the dead icon.
        heartsList.erase(heartsList.begin());
        if (first) {
            first->SetActive(false);
            first->scene()->Destroy(first);
        }
        --healthCount;
        LayOut();
    }
    return heartsList.empty();
}

bool HeartRow::AddHeart() {
    // The limit is tested against the icons in the row, before anything changes.
    if (static_cast<int>(heartsList.size()) >= maxHealthCount) return false;
    ++healthCount;
    if (platform::GameObject* icon = NewIcon()) heartsList.push_back(icon);
    LayOut();
    return true;
}

void HeartRow::Reflect(platform::Reflector& r) {
    r.Field("healthCount", healthCount);
    r.Field("maxHealthCount", maxHealthCount);
    r.Field("heartsList", heartsList);
    r.Field("heartTemplate", heartTemplate);
    r.Field("heartsObjParent", heartsObjParent);
}

}  // namespace wumple
