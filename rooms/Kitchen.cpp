/*
 * Routes the kitchen's taps to the parts that react: the shared sounds, the tap, the tableware and
 * the rail. Each part is a field set through Reflect, and one that is not set only drops its own
 * effect. The handlers are also operations, so a binding by name takes the same path as a direct
 * call.
 */
#include "rooms/Kitchen.h"

#include "pet/GameSound.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "rooms/Kran.h"
#include "rooms/Railing.h"
#include "rooms/Tableware.h"

namespace wumple {

void Kitchen::Door() {
    if (GameSound) GameSound->DoorOpen();
}

void Kitchen::Kran() {
    // Started on the tap's own component, so the running water belongs to the tap and not to the
    // kitchen.
    if (KranScript) KranScript->StartSequence(KranScript->Water());
    if (GameSound) GameSound->KranWater();
}

void Kitchen::TableWare(::wumple::Tableware* animation) {
    if (GameSound) GameSound->Tableware();
    if (animation) animation->PlayAnimation();
}

// Only moves the rail; the clink is a separate call to RailingSound.
void Kitchen::Railing(const std::string& strNameAnim) {
    if (!railing) return;
    if (auto* player = railing->GetComponent<platform::ClipPlayer>()) player->Play(strNameAnim);
}

void Kitchen::RailingSound(int indexAudioClip) {
    auto* rail = railing ? railing->GetComponent<::wumple::Railing>() : nullptr;
    if (!rail || !rail->audioSource) return;
    // A clip number the rail does not have plays nothing rather than reading past the list.
    if (indexAudioClip < 0 || indexAudioClip >= static_cast<int>(rail->audioClips.size())) return;
    // With three clips, 0 to 2 play, while -1 and 3 have already returned above.
    rail->audioSource->PlayOneShot(rail->audioClips[static_cast<std::size_t>(indexAudioClip)]);
}

void Kitchen::Mouse() {
    if (GameSound) GameSound->MousesAudioPlay();
}

void Kitchen::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("MuhaFly", MuhaFly);
    r.Field("KranScript", KranScript);
    r.Field("GameSound", GameSound);
    r.Field("railing", railing);
    r.Op("Door", this, &Kitchen::Door);
    r.Op("Kran", this, &Kitchen::Kran);
    // The tableware is named by its object (a path or a name), as a button's binding would name it.
    r.Op("TableWare", 1, [this](const platform::OpArgs& args, std::string& error) {
        platform::GameObject* o = scene().Find(args[0]);
        auto* tableware = o ? o->GetComponent<::wumple::Tableware>() : nullptr;
        // A name that finds no object and an object without a Tableware both end here, before the
        // sound is played.
        if (!tableware) {
            error = "no tableware on '" + args[0] + "'";
            return std::string();
        }
        TableWare(tableware);
        return std::string();
    });
    r.Op("Railing", this, &Kitchen::Railing);
    r.Op("RailingSound", this, &Kitchen::RailingSound);
    r.Op("Mouse", this, &Kitchen::Mouse);
}

}  // namespace wumple
