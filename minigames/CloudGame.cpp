/*
 * Adds up frame time and raises needGameCloud once the total passes needGameCloudTime. The total
 * is loaded at the start and saved on leaving.
 */
#include "minigames/CloudGame.h"

#include "platform/runtime/Time.h"

namespace wumple {

void CloudGame::SavePrefs() {
    // Saving before the load would overwrite the stored time with the initial 0.
    if (platform::PrefsStore* prefs = services().prefs; prefs && keysLoaded()) prefs->SetFloat(kKey, gameTime);
}

void CloudGame::LoadKeys() {
    platform::PrefsStore* prefs = services().prefs;
    if (prefs && prefs->HasKey(kKey)) gameTime = prefs->GetFloat(kKey);
}

void CloudGame::Update() {
    gameTime += static_cast<float>(services().time->deltaTime);
    // Worked out anew each frame, so a reset of gameTime shows in the flag at the next Update.
    needGameCloud = gameTime > needGameCloudTime;
}

void CloudGame::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("gameTime", gameTime);
    r.Field("needGameCloudTime", needGameCloudTime);
    r.Field("needGameCloud", needGameCloud);
    r.Op("ResetTimeCloudGame", this, &CloudGame::ResetTimeCloudGame);
    r.Op("SavePrefs", this, &CloudGame::SavePrefs);
}

}  // namespace wumple
