// The memories album: three slides per stage, made afresh each time the album opens, each
// unlocked once the pet has reached that stage. It stores nothing: the locks follow the stage.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "rewards/MemoryPictures.h"

namespace wumple {

class AgePlayer;

class PhotoAlbumOfMemories : public platform::Component {
    WUMPLE_COMPONENT(PhotoAlbumOfMemories)
public:
    platform::GameObject* slideTemplate = nullptr;
    platform::GameObject* contentParent = nullptr;
    AgePlayer* agePlayer = nullptr;
    std::vector<platform::SpritePtr> ageImages;  // one per slide, in order
    std::vector<platform::GameObject*> slidersList;
    platform::Color colorDisable = platform::Color(0.55f, 0.5f, 0.55f, 1);
    int n = 0, y = 0;  // read by nothing
    // The grid the slides are laid out in (canvas units).
    int columns = 4;
    platform::Vec2 cellSize{200, 176};
    // Where the pictures come from; drawn on the first rebuild.
    MemoryPicturesPtr pictures;

    // The number of slides for the stage count: 3 per stage, less the stages without three.
    int SlideCount() const;
    void ListUpdate();

    void Start() override;
    void Reflect(platform::Reflector& r) override;

private:
    void InstantiateSliders();
};

}  // namespace wumple
