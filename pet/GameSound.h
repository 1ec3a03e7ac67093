// The main scene's sound bank: the audio sources and clips of the rooms and of the pet, and the
// small operations that play them. Many components also play its clips on its sources directly.
#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace wumple {

namespace content {
class SoundBank;
}

class GameSound : public platform::Component {
    WUMPLE_COMPONENT(GameSound)
public:
    using Clip = platform::AudioClipPtr;
    using Clips = std::vector<platform::AudioClipPtr>;

    // Sources. `AudioSource` is the general one for room effects.
    platform::AudioSource* AudioSource = nullptr;
    platform::AudioSource* audioSourceEmotion = nullptr;  // the pet's voice
    platform::AudioSource* EatAudioSource = nullptr;
    platform::AudioSource* CryAudioSource = nullptr;
    platform::AudioSource* SleepAudioSource = nullptr;
    platform::AudioSource* SleepHrap = nullptr;  // snoring
    platform::AudioSource* LusterBedroomAudioS = nullptr;
    platform::AudioSource* TeddyPigAudioSource = nullptr;
    platform::AudioSource* MechanicalToySource = nullptr;
    platform::AudioSource* KupanieAudioSource = nullptr;  // bath
    platform::AudioSource* SaucepanAudioSource = nullptr;
    platform::AudioSource* CerealAudioSource = nullptr;
    platform::AudioSource* UFOAudioSource = nullptr;
    platform::AudioSource* TvAudioSource = nullptr;
    platform::AudioSource* CarouselSourse = nullptr;
    platform::AudioSource* HospitalAudioSource = nullptr;
    platform::AudioSource* FoodsAdsAudioSource = nullptr;
    platform::AudioSource* audioSourcePig8 = nullptr;  // the last-stage pet

    // Room sounds.
    Clip PickEgg, DoorOpenAudio, ClosedDoor, Kran, SaucepanAudio, CerealAudio, PlatesAudio, LampShelkAudio,
        HelloFlowerAudio, KupanieAudio, ToiletAudio, VantuzAudio, KakaAudio, JumpFishAudio, CircleFishAudio, Paint,
        kassa, cancel, salutAudio, triumfAudio, AgeStageMagic;
    Clips TablewareAudio, MouseAudio;
    Clip CurrTablewareSound, CurrMouseAudio;
    int i = 0;  // next pick of TablewareAudio
    int a = 0;  // next pick of MouseAudio

    // The pet's voice.
    Clip EatAudio, CryAudioClip, pigNo, Oh, hru_hru_hru, sickAudio, OneClickPick;
    Clips HappyAudio;
    Clip pigGoodTouchAge3, pigGoodTouchAge5, pigGoodTouchAge67, pigTouchDance;
    Clips pigTouchDances;
    Clip GoodOneClickTouch5, goodTouchSeatOneClick, badTouch, badTouchAge5, badTouchAge3;
    Clip otrizhka, puk, be, Mmm;
    Clips soundPig8Touch;

    float UFOAnimClip = 1.0f;  // length of the UFO's flight clip, seconds: how long its sound runs

    void DoorOpen();
    void Toilet();
    void Plates();
    void JumpFish();
    void PaintAudio();
    void AudioVantuz();
    void LampShelk();
    void HelloFlower();
    void PlayOneShot(const Clip& AudioClipName);
    void AudioHappy();
    void CircleFish();
    void Tableware();
    void MousesAudioPlay();
    void Cereal();
    void StopCereal();
    void SleepStart();
    void SleepStop();
    void SleepHrapStart();
    void SleepHrapStop();
    void HospitalStartAudio();
    void HospitalStopAudio();
    void KranWater();
    void SaucepanStart(float timeCook);
    void UFO();

    platform::Sequence SleepStartSequence();
    platform::Sequence KranWaterSequence();
    platform::Sequence SaucepanStartSequence(float timeCook);
    platform::Sequence UFOSequence();

    // The clip field of that name (single clips only), or null.
    Clip* ClipByName(std::string_view name);
    // Every clip, list and source clip from the bank under the field's own name; list entries are
    // the name with 1, 2, ... appended ("Tableware1"...).
    void LoadClips(content::SoundBank& bank);

    void Reflect(platform::Reflector& r) override;

    struct ClipField {
        const char* name;
        Clip GameSound::*clip;
    };
    struct ListField {
        const char* name;
        const char* bankPrefix;
        Clips GameSound::*list;
    };
    static const std::vector<ClipField>& ClipFields();
    static const std::vector<ListField>& ListFields();

private:
    void PlayGeneral(const Clip& clip);
    static Clip PickNext(const Clips& list, int& counter);
};

}  // namespace wumple
