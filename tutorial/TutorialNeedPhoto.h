// Step 5: the photo icon and a look into the album.
#pragma once

#include <string>

#include "platform/sequence/Sequence.h"
#include "tutorial/TutorialStep.h"

namespace wumple::platform {
class Button;
}  // namespace wumple::platform

namespace wumple {

class TutorialNeedPhoto : public TutorialStep {
    WUMPLE_COMPONENT(TutorialNeedPhoto)
public:
    bool finishIconPhoto = false;
    bool isPickIconPhoto = false;
    bool a = false;  // the done sound was played
    platform::GameObject* iconTarget = nullptr;
    platform::GameObject* album = nullptr;
    platform::GameObject* insideButton = nullptr;  // the tutorial button inside the album
    platform::Button* closePanel = nullptr;        // the album's own close button

    void ClickNeedPhoto();
    void ClosePhotoAlbum();

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
