/*
 * Swaps the need cloud for an emotion picture and back. The three emotion methods go through Show,
 * which turns the need cloud's isOn flag off; ReturnStartImage must follow at some point, or that
 * flag stays off.
 */
#include "pet/EmotionOnCloud.h"

#include "creature/CloudMessages.h"
#include "pet/ReflectHelpers.h"
#include "platform/scene/GameObject.h"

namespace wumple {

// Calling it again while a picture is up just replaces the sprite, so one ReturnStartImage undoes
// several calls.
void EmotionOnCloud::Show(const platform::SpritePtr& sprite) {
    if (cloudMessages) cloudMessages->isOn = false;
    if (emotionCloud) emotionCloud->SetActive(true);
    if (imageCloud) imageCloud->sprite = sprite;
}

void EmotionOnCloud::AngryCloud() { Show(angrySprite); }
void EmotionOnCloud::HappyCloud() { Show(happySprite); }
void EmotionOnCloud::HeartCloud() { Show(heartSprite); }

// Only the object is hidden; the last sprite stays set on the image.
void EmotionOnCloud::ReturnStartImage() {
    if (emotionCloud) emotionCloud->SetActive(false);
    if (cloudMessages) cloudMessages->isOn = true;
}

void EmotionOnCloud::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("cloudMessages", cloudMessages);
    r.Field("emotionCloud", emotionCloud);
    r.Field("imageCloud", imageCloud);
    ReflectAsset(r, "angrySprite", angrySprite);
    ReflectAsset(r, "happySprite", happySprite);
    ReflectAsset(r, "heartSprite", heartSprite);
    r.Op("AngryCloud", this, &EmotionOnCloud::AngryCloud);
    r.Op("HappyCloud", this, &EmotionOnCloud::HappyCloud);
    r.Op("HeartCloud", this, &EmotionOnCloud::HeartCloud);
    r.Op("ReturnStartImage", this, &EmotionOnCloud::ReturnStartImage);
}

}  // namespace wumple
