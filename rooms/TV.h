// The living room's TV: each switch-on shows the next video, the last one switches it off; while
// it is on the pet's happiness rises.
#pragma once

#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class MeshRenderer;
class VideoPlayer;
}  // namespace wumple::platform

namespace wumple {

class Wumple;
class GameSound;
class ParametrsMain;

class TV : public platform::Component {
    WUMPLE_COMPONENT(TV)
public:
    platform::MaterialPtr ScreenOffMaterial, ScreenOnMaterial;
    platform::MeshRenderer* screen = nullptr;
    platform::VideoPlayer* videoPlayer = nullptr;
    std::vector<std::string> VideoClips;  // names in the video library; clip 0 is never shown
    // What each clip looks like on the screen: its frames, shown in turn as the video runs.
    std::vector<std::vector<platform::TexturePtr>> clipFrames;
    float framesPerSecond = 3;
    int i = 0;  // the clip shown; 0 = off
    bool isOn = false;
    // Happiness per 1/60 s while on: the same per second at any frame rate.
    float AddHappyTVFloat = 0.1f;
    ::wumple::Wumple* wumple = nullptr;
    ::wumple::GameSound* GameSound = nullptr;
    ParametrsMain* parametrsMain = nullptr;

    void ScreenOn();
    void ScreenOff();

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    void ShowFrame();
};

}  // namespace wumple
