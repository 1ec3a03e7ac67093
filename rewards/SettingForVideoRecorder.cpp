/*
 * Polls isDisabledObj and reacts when it changes. The flags aaa and bbb record that the hide or
 * show pass has run, and each branch clears the other's flag so that the next change triggers a
 * pass again. Between passes, other code may alter the listed objects without being overruled.
 */
#include "rewards/SettingForVideoRecorder.h"

#include "pet/BackGroundSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void SettingForVideoRecorder::ShowAll(bool shown) {
    for (platform::GameObject* o : disabledObjects)
        if (o) o->SetActive(shown);
    for (platform::Component* c : disabledScripts)
        if (c) c->SetEnabled(shown);
    for (platform::GameObject* o : disableUI)
        if (o) o->SetActive(shown);
}

void SettingForVideoRecorder::Update() {
    if (!isDisabledObj) {
        aaa = false;
        // Both flags start false, so with the switch clear the first update shows everything
        // listed, even objects that began hidden.
        if (!bbb) {
            bbb = true;
            ShowAll(true);
        }
        return;
    }
    bbb = false;
    if (!aaa) {
        aaa = true;
        ShowAll(false);
    }
    // The music would start again on its own (a new track, waking up): kept off every frame.
    if (backGroundSound) {
        backGroundSound->isPlaySound = false;
        backGroundSound->SetEnabled(false);
    }
    if (audioSource) {
        audioSource->Stop();
        audioSource->SetEnabled(false);
    }
}

void SettingForVideoRecorder::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("disabledObjects", disabledObjects);
    r.Field("disabledScripts", disabledScripts);
    r.Field("disableUI", disableUI);
    r.Field("isDisabledObj", isDisabledObj);
    r.Field("bbb", bbb);
    r.Field("aaa", aaa);
    r.Field("backGroundSound", backGroundSound);
    r.Field("audioSource", audioSource);
}

}  // namespace wumple
