/*
 * Rebuilds the memories grid from slideTemplate, the pet's age and ageImages. ListUpdate first has
 * the shared pictures drawn, then InstantiateSliders hands their sprites to fresh slides. A
 * slide's picture, lock, position and name all follow from its index, and slidersList remembers
 * the slides so that the next rebuild can remove them.
 */
#include "rewards/PhotoAlbumOfMemories.h"

#include <string>

#include "core/AgePlayer.h"
#include "pet/ReflectHelpers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/SelectedPhoto.h"
#include "rewards/locks.h"

namespace wumple {

using platform::GameObject;

int PhotoAlbumOfMemories::SlideCount() const {
    const int stages = agePlayer ? static_cast<int>(agePlayer->PlayerStages.size()) : 0;
    // Ages 0 and 1 have one slide each and later ones three, with none for the last stage: 9
    // stages give 20 slides. The clamp covers 0 to 2 stages, where the formula is negative.
    return std::max(0, 3 * stages - 7);
}

void PhotoAlbumOfMemories::Start() { ListUpdate(); }

void PhotoAlbumOfMemories::ListUpdate() {
    if (pictures) {
        pictures->Develop();
        if (ageImages.empty()) ageImages = pictures->pictures;
    }
    InstantiateSliders();
}

void PhotoAlbumOfMemories::InstantiateSliders() {
    for (GameObject* old : slidersList)
        if (old && !old->isDestroyed()) {
            // Hidden and detached first, so an old slide cannot show among the new ones, whenever
            // Destroy takes effect.
            old->SetActive(false);
            old->SetParent(nullptr);
            old->scene()->Destroy(old);
        }
    slidersList.clear();
    if (!slideTemplate || !contentParent || !agePlayer) return;
    const int stage = agePlayer->age;
    const int count = SlideCount();
    for (int i = 0; i < count; ++i) {
        GameObject* slide = scene().Instantiate(*slideTemplate, contentParent);
        slide->SetActive(true);
        if (auto* rt = slide->GetComponent<platform::RectTransform>()) {
            const int col = i % std::max(1, columns), row = i / std::max(1, columns);
            rt->anchoredPosition = {cellSize.x * float(col), -cellSize.y * float(row)};
        }
        auto* photo = slide->GetComponentInChildren<SelectedPhoto>(true);
        auto* image = photo ? photo->gameObject()->GetComponent<platform::Image>() : nullptr;
        auto* lock = slide->GetComponentInChildren<locks>(true);
        if (image && i < static_cast<int>(ageImages.size())) image->sprite = ageImages[static_cast<std::size_t>(i)];
        // Stage 2 unlocks up to index 3 * 2 - 2 = 4: slides 0 and 1 plus its own three.
        const bool unlocked = stage <= 1 ? i <= stage : (i <= 1 || i <= 3 * stage - 2);
        if (image) image->color = unlocked ? platform::Color::White() : colorDisable;
        if (lock) lock->gameObject()->SetActive(!unlocked);
        // Slides 2 to 4 are all Age2 and slide 5 is the first Age3. The name doubles as the
        // caption.
        slide->SetName(i <= 1 ? "Age " + std::to_string(i) : "Age" + std::to_string((i - 2) / 3 + 2));
        if (auto* caption = slide->GetComponentInChildren<platform::Text>(true)) caption->text = slide->name();
        slidersList.push_back(slide);
    }
    if (auto* rt = contentParent->GetComponent<platform::RectTransform>()) {
        // Rounded up: 20 slides in 4 columns need 5 rows, 21 need 6.
        const int rows = (count + std::max(1, columns) - 1) / std::max(1, columns);
        rt->sizeDelta.y = cellSize.y * float(rows);
    }
}

void PhotoAlbumOfMemories::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("slideTemplate", slideTemplate);
    r.Field("contentParent", contentParent);
    r.Field("agePlayer", agePlayer);
    ReflectAssets(r, "ageImages", ageImages);
    r.Field("slidersList", slidersList);
    r.Field("colorDisable", colorDisable);
    r.Field("n", n);
    r.Field("y", y);
    r.Field("columns", columns);
    r.Field("cellSize", cellSize);
    r.Op("ListUpdate", this, &PhotoAlbumOfMemories::ListUpdate);
}

}  // namespace wumple
