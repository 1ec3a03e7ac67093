// The play timer: seconds of main-scene play since the last mini-game, kept under "gameTime".
#pragma once

#include "core/SavesOnLeave.h"

namespace wumple {

class CloudGame : public SavesOnLeave {
    WUMPLE_COMPONENT(CloudGame)
public:
    static constexpr const char* kKey = "gameTime";

    float gameTime = 0;           // seconds
    float needGameCloudTime = 0;  // seconds
    bool needGameCloud = false;

    void ResetTimeCloudGame() { gameTime = 0; }
    void SavePrefs();

    void Start() override { EnsureLoaded(); }
    void Update() override;
    void Reflect(platform::Reflector& r) override;

protected:
    void SaveForLeave() override { SavePrefs(); }
    void LoadKeys() override;
};

}  // namespace wumple
