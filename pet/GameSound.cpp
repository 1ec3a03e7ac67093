/*
 * Holds the game's sound clips and audio sources and plays them on request. LoadClips fills the
 * clip fields from the sound bank by way of two name tables, which Reflect uses as well, so
 * loading and reflection cover the same fields. Short sounds go as one-shots through the general
 * source, while longer ones have a source of their own that is started and stopped. LoadClips
 * should run after the source pointers are set, because it passes over null ones.
 */
#include "pet/GameSound.h"

#include <string>

#include "content/sound/SoundBank.h"
#include "pet/ReflectHelpers.h"

namespace wumple {

using platform::Sequence;

// The table pairs a name with a pointer to member, so one static copy, built on the first call,
// serves all instances. The name is at once the key in the bank, the reflected field name and the
// argument of the PlayOneShot op, so renaming an entry changes all three.
const std::vector<GameSound::ClipField>& GameSound::ClipFields() {
    static const std::vector<ClipField> fields = {
        {"PickEgg", &GameSound::PickEgg},
        {"DoorOpenAudio", &GameSound::DoorOpenAudio},
        {"ClosedDoor", &GameSound::ClosedDoor},
        {"Kran", &GameSound::Kran},
        {"SaucepanAudio", &GameSound::SaucepanAudio},
        {"CerealAudio", &GameSound::CerealAudio},
        {"PlatesAudio", &GameSound::PlatesAudio},
        {"LampShelkAudio", &GameSound::LampShelkAudio},
        {"HelloFlowerAudio", &GameSound::HelloFlowerAudio},
        {"KupanieAudio", &GameSound::KupanieAudio},
        {"ToiletAudio", &GameSound::ToiletAudio},
        {"VantuzAudio", &GameSound::VantuzAudio},
        {"KakaAudio", &GameSound::KakaAudio},
        {"JumpFishAudio", &GameSound::JumpFishAudio},
        {"CircleFishAudio", &GameSound::CircleFishAudio},
        {"Paint", &GameSound::Paint},
        {"kassa", &GameSound::kassa},
        {"cancel", &GameSound::cancel},
        {"salutAudio", &GameSound::salutAudio},
        {"triumfAudio", &GameSound::triumfAudio},
        {"AgeStageMagic", &GameSound::AgeStageMagic},
        {"EatAudio", &GameSound::EatAudio},
        {"CryAudioClip", &GameSound::CryAudioClip},
        {"pigNo", &GameSound::pigNo},
        {"Oh", &GameSound::Oh},
        {"hru_hru_hru", &GameSound::hru_hru_hru},
        {"sickAudio", &GameSound::sickAudio},
        {"OneClickPick", &GameSound::OneClickPick},
        {"pigGoodTouchAge3", &GameSound::pigGoodTouchAge3},
        {"pigGoodTouchAge5", &GameSound::pigGoodTouchAge5},
        {"pigGoodTouchAge67", &GameSound::pigGoodTouchAge67},
        {"pigTouchDance", &GameSound::pigTouchDance},
        {"GoodOneClickTouch5", &GameSound::GoodOneClickTouch5},
        {"goodTouchSeatOneClick", &GameSound::goodTouchSeatOneClick},
        {"badTouch", &GameSound::badTouch},
        {"badTouchAge5", &GameSound::badTouchAge5},
        {"badTouchAge3", &GameSound::badTouchAge3},
        {"otrizhka", &GameSound::otrizhka},
        {"puk", &GameSound::puk},
        {"be", &GameSound::be},
        {"Mmm", &GameSound::Mmm},
    };
    return fields;
}

// Lists carry two names: the first is the reflected field, the second the prefix of the numbered
// sounds in the bank. TablewareAudio, for instance, is filled from Tableware1, Tableware2 and so
// on.
const std::vector<GameSound::ListField>& GameSound::ListFields() {
    static const std::vector<ListField> fields = {
        {"TablewareAudio", "Tableware", &GameSound::TablewareAudio},
        {"MouseAudio", "Mouse", &GameSound::MouseAudio},
        {"HappyAudio", "Happy", &GameSound::HappyAudio},
        {"pigTouchDances", "pigTouchDance", &GameSound::pigTouchDances},
        {"soundPig8Touch", "soundPig8Touch", &GameSound::soundPig8Touch},
    };
    return fields;
}

// An exact, case-sensitive search through the single clips; clips inside the lists are not found.
// The result points at the field itself, so it is non-null for a known name even if that field
// holds no clip.
GameSound::Clip* GameSound::ClipByName(std::string_view name) {
    for (const ClipField& f : ClipFields())
        if (name == f.name) return &(this->*f.clip);
    return nullptr;
}

// May be called again: single clips are overwritten and lists are cleared before they are
// refilled. The play counters are left alone, and PickNext copes if a list has become shorter than
// its counter.
void GameSound::LoadClips(content::SoundBank& bank) {
    for (const ClipField& f : ClipFields()) this->*f.clip = bank.Get(f.name);
    for (const ListField& f : ListFields()) {
        Clips& list = this->*f.list;
        list.clear();
        // Numbering starts at 1 and ends at the first gap: with Mouse1, Mouse2 and Mouse4 in the
        // bank, the list gets two clips.
        for (int n = 1; bank.Has(f.bankPrefix + std::to_string(n)); ++n) list.push_back(bank.Get(f.bankPrefix + std::to_string(n)));
    }
    // The sources that play their own clip get the bank's sound of that name, looping as made.
    const std::pair<platform::AudioSource* GameSound::*, const char*> sourceClips[] = {
        {&GameSound::EatAudioSource, "EatAudio"},
        {&GameSound::CryAudioSource, "CryAudioClip"},
        {&GameSound::SleepAudioSource, "SleepAudio"},
        {&GameSound::SleepHrap, "SleepHrap"},
        {&GameSound::LusterBedroomAudioS, "LusterBedroom"},
        {&GameSound::TeddyPigAudioSource, "TeddyPig"},
        {&GameSound::MechanicalToySource, "MechanicalToy"},
        {&GameSound::KupanieAudioSource, "KupanieAudio"},
        {&GameSound::SaucepanAudioSource, "Saucepan"},
        {&GameSound::CerealAudioSource, "Cereal"},
        {&GameSound::UFOAudioSource, "UFO"},
        {&GameSound::TvAudioSource, "Tv"},
        {&GameSound::CarouselSourse, "Carousel"},
        {&GameSound::HospitalAudioSource, "Hospital"},
        {&GameSound::FoodsAdsAudioSource, "FoodsAds"},
        {&GameSound::audioSourcePig8, "Pig8"},
    };
    for (const auto& [source, name] : sourceClips) {
        platform::AudioSource* src = this->*source;
        // A source whose sound is not in the bank keeps the clip and loop flag it already has.
        if (!src || !bank.Has(name)) continue;
        src->clip = bank.Get(name);
        src->loop = bank.IsLoop(name);
    }
    // Only the length is kept, as the time UFOSequence waits before it stops its source. If the
    // bank lacks the sound, the earlier value stays.
    if (bank.Has("UFOAnimClip")) UFOAnimClip = bank.Get("UFOAnimClip")->length();
}

// The common path for one-shots. They share one source, so a volume set on it applies to all of
// them.
void GameSound::PlayGeneral(const Clip& clip) {
    if (AudioSource) AudioSource->PlayOneShot(clip);
}

void GameSound::DoorOpen() { PlayGeneral(DoorOpenAudio); }
void GameSound::Toilet() { PlayGeneral(ToiletAudio); }
void GameSound::Plates() { PlayGeneral(PlatesAudio); }
void GameSound::JumpFish() { PlayGeneral(JumpFishAudio); }
void GameSound::PaintAudio() { PlayGeneral(Paint); }
void GameSound::AudioVantuz() { PlayGeneral(VantuzAudio); }
void GameSound::LampShelk() { PlayGeneral(LampShelkAudio); }
void GameSound::HelloFlower() { PlayGeneral(HelloFlowerAudio); }
void GameSound::PlayOneShot(const Clip& AudioClipName) { PlayGeneral(AudioClipName); }

// Goes through the emotion source instead of the general one, so when the two differ, the level
// set by CircleFish does not touch it.
void GameSound::AudioHappy() {
    if (audioSourceEmotion) audioSourceEmotion->PlayOneShot(OneClickPick);
}

void GameSound::CircleFish() {
    // The quieter level stays for the rest of the scene, as the fish game always left it.
    if (AudioSource) AudioSource->SetVolume(0.4f);
    // Played after the volume change, so that this sound already has the quieter level.
    PlayGeneral(CircleFishAudio);
}

// Steps through a list, one clip per call, with the caller's counter as its memory. With three
// clips and a counter of 0 the order is 1, 2, 3, 1, then 1, 2, 3, 1 again. An empty list gives
// null and leaves the counter unchanged. A negative counter, which can be set through Reflect, is
// treated like one past the end.
GameSound::Clip GameSound::PickNext(const Clips& list, int& counter) {
    if (list.empty()) return nullptr;
    if (counter >= 0 && counter < static_cast<int>(list.size())) return list[static_cast<std::size_t>(counter++)];
    // The wrap plays the first clip and restarts the counter at 0, so the first clip comes twice.
    counter = 0;
    return list.front();
}

// Tableware and mouse sounds have separate counters, so playing one does not advance the other.
// The chosen clip is also stored in a field, where Reflect can show which was picked last.
void GameSound::Tableware() {
    CurrTablewareSound = PickNext(TablewareAudio, i);
    PlayGeneral(CurrTablewareSound);
}

void GameSound::MousesAudioPlay() {
    CurrMouseAudio = PickNext(MouseAudio, a);
    PlayGeneral(CurrMouseAudio);
}

// Plays the source's own clip, the one LoadClips gave it, and not a one-shot. If that clip loops,
// it sounds until StopCereal.
void GameSound::Cereal() {
    if (CerealAudioSource) CerealAudioSource->Play();
}
void GameSound::StopCereal() {
    if (CerealAudioSource) CerealAudioSource->Stop();
}
// Sleep has two separate sources: this pair handles SleepAudioSource and the next pair SleepHrap.
// Stopping one leaves the other playing, so a caller that starts both must stop both.
void GameSound::SleepStart() { StartSequence(SleepStartSequence()); }
void GameSound::SleepStop() {
    if (SleepAudioSource) SleepAudioSource->Stop();
}
void GameSound::SleepHrapStart() {
    if (SleepHrap) SleepHrap->Play();
}
void GameSound::SleepHrapStop() {
    if (SleepHrap) SleepHrap->Stop();
}
void GameSound::HospitalStartAudio() {
    if (HospitalAudioSource) HospitalAudioSource->Play();
}
void GameSound::HospitalStopAudio() {
    if (HospitalAudioSource) HospitalAudioSource->Stop();
}
void GameSound::KranWater() { StartSequence(KranWaterSequence()); }
// The caller gives the cooking time in seconds; the sequence stops the sound by itself, so no stop
// method is needed.
void GameSound::SaucepanStart(float timeCook) { StartSequence(SaucepanStartSequence(timeCook)); }
void GameSound::UFO() { StartSequence(UFOSequence()); }

// The sound is started before the only wait, so nothing is left to do after it, and ending the
// sound is up to SleepStop.
Sequence GameSound::SleepStartSequence() {
    if (SleepAudioSource) SleepAudioSource->Play();
    co_await platform::NextFrame();
}

Sequence GameSound::KranWaterSequence() {
    PlayGeneral(Kran);
    co_await platform::NextFrame();
}

// The source is checked again after the wait, because the field may have changed in the meantime.
Sequence GameSound::SaucepanStartSequence(float timeCook) {
    if (SaucepanAudioSource) SaucepanAudioSource->Play();
    co_await platform::Wait(timeCook);
    if (SaucepanAudioSource) SaucepanAudioSource->Stop();
}

Sequence GameSound::UFOSequence() {
    if (UFOAudioSource) {
        // This level is set on the UFO's own source, unlike in CircleFish, where it lowers the
        // general one.
        UFOAudioSource->SetVolume(0.4f);
        UFOAudioSource->Play();
    }
    // Waits for the stored length and then stops the source, which also ends a clip that is set to
    // loop.
    co_await platform::Wait(UFOAnimClip);
    if (UFOAudioSource) UFOAudioSource->Stop();
}

void GameSound::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("AudioSource", AudioSource);
    r.Field("audioSourceEmotion", audioSourceEmotion);
    r.Field("EatAudioSource", EatAudioSource);
    r.Field("CryAudioSource", CryAudioSource);
    r.Field("SleepAudioSource", SleepAudioSource);
    r.Field("SleepHrap", SleepHrap);
    r.Field("LusterBedroomAudioS", LusterBedroomAudioS);
    r.Field("TeddyPigAudioSource", TeddyPigAudioSource);
    r.Field("MechanicalToySource", MechanicalToySource);
    r.Field("KupanieAudioSource", KupanieAudioSource);
    r.Field("SaucepanAudioSource", SaucepanAudioSource);
    r.Field("CerealAudioSource", CerealAudioSource);
    r.Field("UFOAudioSource", UFOAudioSource);
    r.Field("TvAudioSource", TvAudioSource);
    r.Field("CarouselSourse", CarouselSourse);
    r.Field("HospitalAudioSource", HospitalAudioSource);
    r.Field("FoodsAdsAudioSource", FoodsAdsAudioSource);
    r.Field("audioSourcePig8", audioSourcePig8);
    r.Field("i", i);
    r.Field("a", a);
    r.Field("UFOAnimClip", UFOAnimClip);
    // Both tables are walked here, so a clip added to either is reflected without another line.
    // Lists appear under their field name, such as MouseAudio, and not under the bank prefix.
    for (const ClipField& f : ClipFields()) ReflectAsset(r, f.name, this->*f.clip);
    for (const ListField& f : ListFields()) ReflectAssets(r, f.name, this->*f.list);
    ReflectAsset(r, "CurrTablewareSound", CurrTablewareSound);
    ReflectAsset(r, "CurrMouseAudio", CurrMouseAudio);

    r.Op("DoorOpen", this, &GameSound::DoorOpen);
    r.Op("Toilet", this, &GameSound::Toilet);
    r.Op("Plates", this, &GameSound::Plates);
    r.Op("JumpFish", this, &GameSound::JumpFish);
    r.Op("PaintAudio", this, &GameSound::PaintAudio);
    r.Op("AudioVantuz", this, &GameSound::AudioVantuz);
    r.Op("LampShelk", this, &GameSound::LampShelk);
    r.Op("HelloFlower", this, &GameSound::HelloFlower);
    // Registered by hand because the method takes a clip while an op passes text, so the one
    // argument is looked up as a field name first. The lambda captures this and must not be called
    // once the component is gone.
    r.Op("PlayOneShot", 1, [this](const platform::OpArgs& args, std::string& error) -> std::string {
        if (Clip* c = ClipByName(args[0])) PlayOneShot(*c);
        else error = "no clip field " + args[0];
        // The result is empty in both cases; a failed lookup is reported through error alone.
        return {};
    });
    r.Op("AudioHappy", this, &GameSound::AudioHappy);
    r.Op("CircleFish", this, &GameSound::CircleFish);
    r.Op("Tableware", this, &GameSound::Tableware);
    r.Op("MousesAudioPlay", this, &GameSound::MousesAudioPlay);
    r.Op("Cereal", this, &GameSound::Cereal);
    r.Op("StopCereal", this, &GameSound::StopCereal);
    r.Op("SleepStart", this, &GameSound::SleepStart);
    r.Op("SleepStop", this, &GameSound::SleepStop);
    r.Op("SleepHrapStart", this, &GameSound::SleepHrapStart);
    r.Op("SleepHrapStop", this, &GameSound::SleepHrapStop);
    r.Op("HospitalStartAudio", this, &GameSound::HospitalStartAudio);
    r.Op("HospitalStopAudio", this, &GameSound::HospitalStopAudio);
    r.Op("KranWater", this, &GameSound::KranWater);
    r.Op("SaucepanStart", this, &GameSound::SaucepanStart);
    r.Op("UFO", this, &GameSound::UFO);
}

}  // namespace wumple
