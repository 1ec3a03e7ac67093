/*
 * Brings up the social SDK from the one instance that is kept, or only reports the app as active
 * if the SDK is already running.
 */
#include "services/SocialSdkInitialize.h"

#include "core/KeepFirstInstance.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/services/OutsideServices.h"

namespace wumple {

void SocialSdkInitialize::Awake() {
    // An instance that KeepFirstInstance turns down stops here, so it does not initialise the SDK
    // again.
    if (!KeepFirstInstance(*this)) return;
    platform::Services& s = services();
    platform::SocialSdk* sdk = s.social;
    if (!sdk) return;
    if (sdk->IsInitialized()) {
        sdk->ActivateApp();
        return;
    }
    // The callbacks hold the run's services, not this component: they outlive any scene.
    platform::Log* log = s.log;
    // The second callback uses this pointer to set the time scale to 0 while the game is hidden
    // and to exactly 1 when it shows again, whatever the scale was before.
    platform::Time* time = s.time;
    sdk->Initialize(
        [sdk, log](bool ok) {
            if (ok && sdk->IsInitialized()) sdk->ActivateApp();
            else if (log) log->Debug("social: the SDK did not start");
        },
        [time](bool shown) {
            if (time) time->timeScale = shown ? 1.0f : 0.0f;
        });
}

}  // namespace wumple
