/*
 * Lets the player put hats on the pet from a drop-down, with the option pictures doubling as the
 * lock state. Start records the real pictures, UpdateLocksAge swaps some for lockImage according
 * to the stage, and PickHat refuses an option showing that image. OnValueChanged routes the chosen
 * option to PickHat or removes the hat. The hat_points helpers find the attachment point and put
 * hats on or off there.
 */
#include "rewards/GardrobeHats.h"

#include <algorithm>

#include "core/AgePlayer.h"
#include "pet/GameSound.h"
#include "pet/ReflectHelpers.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "rewards/HatPoints.h"

namespace wumple {

// The position here is the drop-down option and also the stage a hat needs to exceed, so
// reordering changes both. Sprites must keep the same order.
std::array<platform::GameObject*, GardrobeHats::kHats> GardrobeHats::Templates() const {
    return {crownTemplate, hatTemplate, clownHat, povarHat, snailHat, carlsonHat,
            indeecHat,     patrickHat,  vedmaHat, angelHat, vikinHat, partyHat};
}

std::array<platform::SpritePtr*, GardrobeHats::kHats> GardrobeHats::Sprites() {
    return {&crownSprite,  &hatSprite,     &clownSprite, &povarSprite, &snailSprite,  &carlsonSprite,
            &indeecSprite, &patrickSprite, &vedmaSprite, &angelSprite, &vikingSprite, &partySprite};
}

void GardrobeHats::Start() {
    hatPoints = hat_points::List(playerGeneral);
    if (!dropdown) dropdown = gameObject()->GetComponent<platform::Dropdown>();
    // Copied before any lock is drawn; recording later would save lockImage as an option's own
    // picture and the hat could not be shown unlocked.
    if (dropdown) spritesHats = dropdown->optionImages;
}

void GardrobeHats::Update() {
    // Checked every frame, so reaching the last stage needs no notification to close the list.
    if (dropdown && agePlayer && agePlayer->age == agePlayer->LastStage()) dropdown->interactable = false;
}

void GardrobeHats::RefreshPoint() { currentPointHat = hat_points::Current(hatPoints); }

void GardrobeHats::UpdateLocksAge() {
    RefreshPoint();
    if (!dropdown || !agePlayer) return;
    auto& images = dropdown->optionImages;
    // The smaller size bounds both arrays, and with nothing recorded no picture changes.
    const int options = static_cast<int>(std::min(images.size(), spritesHats.size()));
    // The last option, "no hat", is skipped so that it never gets a lock. At age 3 options 0 to 2
    // show their pictures and 3 to 11 the lock.
    for (int j = 0; j < options - 1; ++j)
        images[static_cast<std::size_t>(j)] = j < agePlayer->age ? spritesHats[static_cast<std::size_t>(j)] : lockImage;
}

void GardrobeHats::OnValueChanged() {
    if (!dropdown) return;
    const int v = value = dropdown->value();
    if (v >= 0 && v < kHats) {
        PickHat(Templates()[static_cast<std::size_t>(v)], v);
    } else if (v == kNoHat && currentPointHat) {
        hat_points::TakeOff(currentPointHat);
    }
}

void GardrobeHats::PickHat(platform::GameObject* hatObj, int indexdropdown) {
    // The range tests must precede the picture lookup. A missing drop-down counts as locked, which
    // also makes the dereference at the end of the method valid.
    const bool locked = !dropdown || indexdropdown < 0 ||
                        indexdropdown >= static_cast<int>(dropdown->optionImages.size()) ||
                        dropdown->optionImages[static_cast<std::size_t>(indexdropdown)] == lockImage;
    if (locked) {
        if (gameSound) gameSound->PlayOneShot(gameSound->cancel);
        return;
    }
    RefreshPoint();
    const platform::GameObject* worn = hat_points::Worn(currentPointHat);
    // Decided while the old hat is still on. Names are compared, not addresses, so a worn object
    // distinct from its template still matches.
    const bool again = worn && hatObj && worn->name() == hatObj->name();
    // Needed on both paths: a different hat replaces the old one, and the same hat simply comes
    // off.
    hat_points::TakeOff(currentPointHat);
    if (!again) {
        hat_points::PutOn(currentPointHat, hatObj);
        return;
    }
    // The worn hat chosen again comes off, and the list says so: choosing it later is a change.
    value = kNoHat;
    dropdown->SetValueWithoutNotify(kNoHat);
}

void GardrobeHats::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("agePlayer", agePlayer);
    r.Field("playerGeneral", playerGeneral);
    ReflectAsset(r, "lockImage", lockImage);
    r.Field("dropdown", dropdown);
    r.Field("value", value);
    r.Field("currentPointHat", currentPointHat);
    r.Field("gameSound", gameSound);
    ReflectAssets(r, "spritesHats", spritesHats);
    r.Field("hatPoints", hatPoints);
    r.Field("crownTemplate", crownTemplate);
    r.Field("hatTemplate", hatTemplate);
    r.Field("clownHat", clownHat);
    r.Field("povarHat", povarHat);
    r.Field("snailHat", snailHat);
    r.Field("carlsonHat", carlsonHat);
    r.Field("indeecHat", indeecHat);
    r.Field("patrickHat", patrickHat);
    r.Field("vedmaHat", vedmaHat);
    r.Field("angelHat", angelHat);
    r.Field("vikinHat", vikinHat);
    r.Field("partyHat", partyHat);
    ReflectAsset(r, "crownSprite", crownSprite);
    ReflectAsset(r, "hatSprite", hatSprite);
    ReflectAsset(r, "clownSprite", clownSprite);
    ReflectAsset(r, "povarSprite", povarSprite);
    ReflectAsset(r, "snailSprite", snailSprite);
    ReflectAsset(r, "carlsonSprite", carlsonSprite);
    ReflectAsset(r, "indeecSprite", indeecSprite);
    ReflectAsset(r, "patrickSprite", patrickSprite);
    ReflectAsset(r, "vedmaSprite", vedmaSprite);
    ReflectAsset(r, "angelSprite", angelSprite);
    ReflectAsset(r, "vikingSprite", vikingSprite);
    ReflectAsset(r, "partySprite", partySprite);
    r.Op("OnValueChanged", this, &GardrobeHats::OnValueChanged);
    r.Op("UpdateLocksAge", this, &GardrobeHats::UpdateLocksAge);
    r.Op("PickHat", 2, [this](const platform::OpArgs& a, std::string& error) -> std::string {
        int index = 0;
        // Only the index is parsed, and it alone decides whether the option is locked; the name in
        // the first argument selects the hat.
        if (!platform::detail::ParseArg(a[1], index)) {
            error = "argument 2 expects a whole number, got '" + a[1] + "'";
            return {};
        }
        // The hat by its template's name, as the scene binds it.
        platform::GameObject* tmpl = nullptr;
        // An unknown name leaves the template null, which PickHat never treats as the hat already
        // worn.
        for (platform::GameObject* t : Templates())
            if (t && t->name() == a[0]) tmpl = t;
        PickHat(tmpl, index);
        return {};
    });
}

}  // namespace wumple
