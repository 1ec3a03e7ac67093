// The play-time timer of the missions: seconds played, kept under "missTime".
#pragma once

#include "core/SavesOnLeave.h"

namespace wumple {

class CloudMissions : public SavesOnLeave {
    WUMPLE_COMPONENT(CloudMissions)
public:
    static constexpr const char* kKey = "missTime";

    float missTime = 0;           // seconds
    float needMissCloudTime = 0;  // seconds
    bool needMissCloud = false;

    void SavePrefs();
    void ResetMissTime() { missTime = 0; }

    void Start() override { EnsureLoaded(); }
    void Update() override;
    void Reflect(platform::Reflector& r) override;

protected:
    void SaveForLeave() override { SavePrefs(); }
    void LoadKeys() override;
};

}  // namespace wumple
