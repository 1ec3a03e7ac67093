// The game clock of the main scene: running time of this scene, total game time over all runs,
// and the seconds the player was away since the clock was last saved.
#pragma once

#include "core/SavesOnLeave.h"

namespace wumple {

class TimeGame : public SavesOnLeave {
    WUMPLE_COMPONENT(TimeGame)
public:
    float time = 0;         // seconds of this scene
    float generalTime = 0;  // seconds of play over all runs plus the time away added at each start
    float exitTime = 0;     // seconds away measured at the last start

    // Safe to run more than once: it always starts again from the store.
    void LoadPrefs();
    void SavePrefsTimeGame();
    void PrefsReset();

    void Awake() override;
    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:

protected:
    void SaveForLeave() override { SavePrefsTimeGame(); }
    // The keys are read in Awake; the stamps are written only once the scene has started, so a
    // quit during start-up leaves them matching the needs, which load at start.
    void LoadKeys() override {}
};

}  // namespace wumple
