/*
 * Describes the one-shot clips in a single table and sets up the looping sources apart from it.
 * The loading and reflecting of the table's fields are left to the ClipBank base, so the rows here
 * and the Clip members in the header must be kept in step.
 */
#include "creature/ZB_Sounds.h"

namespace wumple {

const std::vector<ZB_Sounds::ClipField>& ZB_Sounds::ClipFields() {
    // Built on the first call and shared by all instances, which works because each row holds a
    // pointer to a member, not to one object's clip.
    static const std::vector<ClipField> fields = {
        {"eat", &ZB_Sounds::eat, "ZB_eat"},
        {"pick1", &ZB_Sounds::pick1, "ZB_pick1"},
        {"pick2", &ZB_Sounds::pick2, "ZB_pick2"},
        {"washOut", &ZB_Sounds::washOut, "ZB_washOut"},
        {"getOut", &ZB_Sounds::getOut, "ZB_getOut"},
        {"otrizhka", &ZB_Sounds::otrizhka, "ZB_otrizhka"},
        {"puk", &ZB_Sounds::puk, "ZB_puk"},
        {"song", &ZB_Sounds::song, "ZB_song"},
        {"no", &ZB_Sounds::no, "ZB_no"},
        {"mmm", &ZB_Sounds::mmm, "ZB_mmm"},
        {"be", &ZB_Sounds::be, "ZB_be"},
        {"happyTouch", &ZB_Sounds::happyTouch, "ZB_happyTouch"},
        {"shpric", &ZB_Sounds::shpric, "ZB_shpric"},
        {"wow", &ZB_Sounds::wow, "ZB_wow"},
        {"shine", &ZB_Sounds::shine, "ZB_shine"},
        {"done", &ZB_Sounds::done, "ZB_done"},
        {"noWant", &ZB_Sounds::noWant, "ZB_noWant"},
    };
    return fields;
}

void ZB_Sounds::LoadClips(content::SoundBank& bank) {
    LoadFields(bank);
    // "ZB_happyTouch" is also a one-shot clip in the table above, so the same bank name serves
    // both uses.
    const std::pair<platform::AudioSource* ZB_Sounds::*, const char*> loops[] = {
        {&ZB_Sounds::audioSourceYes, "ZB_yes"},
        {&ZB_Sounds::audioSourceSleep, "ZB_snore"},
        {&ZB_Sounds::audioSourceHappyTouch, "ZB_happyTouch"},
        {&ZB_Sounds::audioSourceChpok, "ZB_chpok"},
    };
    for (auto [source, name] : loops)
        if (platform::AudioSource* s = this->*source) {
            // Only prepares the source: playing is left to others, as ZB_Sleep does with
            // audioSourceSleep. A null source is skipped.
            s->clip = bank.Get(name);
            s->loop = true;
        }
}

void ZB_Sounds::Reflect(platform::Reflector& r) {
    ReflectFields(r);
    r.Field("audioSourceYes", audioSourceYes);
    r.Field("audioSourceSleep", audioSourceSleep);
    r.Field("audioSourceHappyTouch", audioSourceHappyTouch);
    r.Field("audioSourceChpok", audioSourceChpok);
}

}  // namespace wumple
