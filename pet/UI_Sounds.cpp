/*
 * Plays the interface's sounds through one source, with a single table of names and members behind
 * both loading and reflection. LoadClips fills the listed clips from the bank, and the named
 * methods hand theirs to PlayOneShot.
 */
#include "pet/UI_Sounds.h"

#include "content/sound/SoundBank.h"
#include "pet/ReflectHelpers.h"

namespace wumple {

// Each name is both the bank key and the reflected field name, so changing one affects both. A
// clip member left out of the table is neither loaded nor reflected.
const std::vector<UI_Sounds::ClipField>& UI_Sounds::ClipFields() {
    // Built on the first call and shared by every instance, as a member pointer holds no object.
    static const std::vector<ClipField> fields = {
        {"clickSound", &UI_Sounds::clickSound},
        {"openMenuSound", &UI_Sounds::openMenuSound},
        {"doneSound", &UI_Sounds::doneSound},
        {"kassa", &UI_Sounds::kassa},
        {"cancel", &UI_Sounds::cancel},
        {"foodBreak", &UI_Sounds::foodBreak},
        {"addCoin", &UI_Sounds::addCoin},
        {"startCoin", &UI_Sounds::startCoin},
        {"experience", &UI_Sounds::experience},
        {"startExperience", &UI_Sounds::startExperience},
        {"salut", &UI_Sounds::salut},
        {"applodismenti", &UI_Sounds::applodismenti},
        {"bomb", &UI_Sounds::bomb},
        {"nextLevel", &UI_Sounds::nextLevel},
        {"nextExpLev", &UI_Sounds::nextExpLev},
    };
    return fields;
}

void UI_Sounds::LoadClips(content::SoundBank& bank) {
    for (const ClipField& f : ClipFields()) this->*f.clip = bank.Get(f.name);
}

void UI_Sounds::PlayOneShot(const Clip& clip) {
    // A clip that is still null needs no check here: AudioSource::PlayOneShot ignores it.
    if (audioSource) audioSource->PlayOneShot(clip);
}

void UI_Sounds::ClickSound() { PlayOneShot(clickSound); }
void UI_Sounds::OpenMenuSound() { PlayOneShot(openMenuSound); }
void UI_Sounds::DoneSound() { PlayOneShot(doneSound); }
void UI_Sounds::Kassa() { PlayOneShot(kassa); }
void UI_Sounds::Cancel() { PlayOneShot(cancel); }

void UI_Sounds::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("audioSource", audioSource);
    for (const ClipField& f : ClipFields()) ReflectAsset(r, f.name, this->*f.clip);
    r.Op("ClickSound", this, &UI_Sounds::ClickSound);
    r.Op("OpenMenuSound", this, &UI_Sounds::OpenMenuSound);
    r.Op("DoneSound", this, &UI_Sounds::DoneSound);
    r.Op("Kassa", this, &UI_Sounds::Kassa);
    r.Op("Cancel", this, &UI_Sounds::Cancel);
}

}  // namespace wumple
