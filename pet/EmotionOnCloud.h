// The emotion cloud: an angry, happy or heart picture shown in place of the need cloud while the
// pet reacts to touch.
#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace wumple {

class CloudMessages;

class EmotionOnCloud : public platform::Component {
    WUMPLE_COMPONENT(EmotionOnCloud)
public:
    CloudMessages* cloudMessages = nullptr;  // the need cloud
    platform::GameObject* emotionCloud = nullptr;
    platform::Image* imageCloud = nullptr;
    platform::SpritePtr angrySprite, happySprite, heartSprite;

    void AngryCloud();
    void HappyCloud();
    void HeartCloud();
    void ReturnStartImage();

    void Reflect(platform::Reflector& r) override;

private:
    void Show(const platform::SpritePtr& sprite);
};

}  // namespace wumple
