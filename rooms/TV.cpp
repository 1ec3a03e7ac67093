/*
 * ScreenOn steps i through VideoClips, starts the matching video and sound, and turns to ScreenOff
 * once i is at the last clip. While isOn holds, Update adds happiness and ShowFrame puts the
 * picture for the current video time on ScreenOnMaterial. ScreenOff leaves i alone, so after a
 * direct call the next ScreenOn goes on to the following clip.
 */
#include "rooms/TV.h"

#include <cmath>

#include "core/ParametrsMain.h"
#include "core/Wumple.h"
#include "pet/GameSound.h"
#include "pet/ReflectHelpers.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/services/VideoPlayer.h"

namespace wumple {

// The store may show the TV only later: a TV switched on meanwhile stays on.
void TV::Start() {
    if (parametrsMain) AddHappyTVFloat = parametrsMain->AddHappyTVFloat;
    if (!isOn) ScreenOff();
}

void TV::ScreenOn() {
    // With three clips, two presses show clips 1 and 2 and the third resets i and switches off.
    // The size is cast to int before the subtraction because an empty list would otherwise wrap
    // round to a huge unsigned number and pass the test.
    if (i < static_cast<int>(VideoClips.size()) - 1) {
        ++i;
        if (screen && ScreenOnMaterial) screen->sharedMaterial = ScreenOnMaterial;
        if (videoPlayer) {
            videoPlayer->clip = VideoClips[static_cast<std::size_t>(i)];
            videoPlayer->loop = true;
            videoPlayer->SetEnabled(true);
            videoPlayer->Stop();
            videoPlayer->Play();
        }
        if (GameSound && GameSound->TvAudioSource) GameSound->TvAudioSource->Play();
        isOn = true;
        // Drawn right away, so the material does not hold the previous clip's picture until the
        // next Update.
        ShowFrame();
    } else {
        i = 0;
        ScreenOff();
    }
}

void TV::ScreenOff() {
    if (screen && ScreenOffMaterial) screen->sharedMaterial = ScreenOffMaterial;
    if (videoPlayer) {
        videoPlayer->Stop();
        videoPlayer->SetEnabled(false);
    }
    if (GameSound && GameSound->TvAudioSource) GameSound->TvAudioSource->Stop();
    isOn = false;
}

void TV::ShowFrame() {
    if (!ScreenOnMaterial || i < 0 || static_cast<std::size_t>(i) >= clipFrames.size()) return;
    const auto& frames = clipFrames[static_cast<std::size_t>(i)];
    if (frames.empty()) return;
    const double t = videoPlayer ? videoPlayer->time() : 0;
    // At 3 frames per second and 2.5 s the floor is 7, and with 4 frames the index is 3, so the
    // pictures loop for as long as the video runs. Without a video player it stays at frame 0.
    const auto k = static_cast<std::size_t>(std::floor(t * framesPerSecond)) % frames.size();
    ScreenOnMaterial->mainTexture = frames[k];
}

void TV::Update() {
    if (!isOn) return;
    // A rate of 0.1 adds 6 per second: 0.1 a frame at 60 frames per second, 0.2 at 30.
    if (wumple) wumple->happiness += AddHappyTVFloat * static_cast<float>(services().time->deltaTime) * 60.0f;
    ShowFrame();
}

void TV::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    ReflectAsset(r, "ScreenOffMaterial", ScreenOffMaterial);
    ReflectAsset(r, "ScreenOnMaterial", ScreenOnMaterial);
    r.Field("screen", screen);
    r.Field("videoPlayer", videoPlayer);
    r.Field("VideoClips", VideoClips);
    r.Field("framesPerSecond", framesPerSecond);
    r.Field("i", i);
    r.Field("isOn", isOn);
    r.Field("AddHappyTVFloat", AddHappyTVFloat);
    r.Field("wumple", wumple);
    r.Field("GameSound", GameSound);
    r.Field("parametrsMain", parametrsMain);
    r.Op("ScreenOn", this, &TV::ScreenOn);
    r.Op("ScreenOff", this, &TV::ScreenOff);
}

}  // namespace wumple
