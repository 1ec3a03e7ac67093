/*
 * Recolours the whole level map every frame from the current level, so no event is needed when a
 * level is gained. The lists run in parallel: index k means the same level in each of them.
 */
#include "creature/ZB_OpenAgeMap.h"

#include "creature/Levels.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wumple {

void ZB_OpenAgeMap::Update() {
    // Doubles as the number of reached cards: level 2 marks indexes 0 and 1 and greys index 2.
    // Without levels it is 0 and nothing is reached. A negative level would turn into a huge
    // unsigned number here.
    const std::size_t level = levels ? static_cast<std::size_t>(levels->CurrentLevel()) : 0;
    // levelCircles sets how many levels are drawn, even where its entries are null; the other
    // lists may be shorter.
    for (std::size_t k = 0; k < levelCircles.size(); ++k) {
        const bool reached = k < level;
        platform::GameObject* circle = levelCircles[k];
        if (circle && circle->activeSelf() != reached) circle->SetActive(reached);
        if (k < imagesLevel.size() && imagesLevel[k]) imagesLevel[k]->color = reached ? enableColor : disableColor;
        if (k < stages.size() && stages[k]) stages[k]->color = reached ? enableStageColor : disableStageColor;
        if (k < text.size() && text[k]) text[k]->color = reached ? enableColorText : disableColorText;
    }
}

void ZB_OpenAgeMap::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("levels", levels);
    r.Field("levelsObj", levelsObj);
    r.Field("levelCircles", levelCircles);
    r.Field("imagesLevel", imagesLevel);
    r.Field("stages", stages);
    r.Field("text", text);
    r.Field("enableColor", enableColor);
    r.Field("disableColor", disableColor);
    r.Field("enableStageColor", enableStageColor);
    r.Field("disableStageColor", disableStageColor);
    r.Field("enableColorText", enableColorText);
    r.Field("disableColorText", disableColorText);
    r.Field("ageIconNextLevel", ageIconNextLevel);
}

}  // namespace wumple
