/*
 * Runs test vibrations of fixed lengths through the touch helpers, with developer mode deciding
 * whether the panel can be opened. Start sets up the opener and hides the panel, so it has to run
 * before either is used.
 */
#include "pet/VibrateTest.h"

#include "pet/TouchHelpers.h"
#include "platform/runtime/Services.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void VibrateTest::Start() {
    // Developer mode is read once here; a later change does not show or hide the opener.
    if (openButton) openButton->SetActive(services().devMode);
    if (panel) panel->SetActive(false);
}

void VibrateTest::VibrateDefault() { touch::Vibrate(*this, kDefaultMilliseconds); }
void VibrateTest::Vibrate100() { touch::Vibrate(*this, 100); }
void VibrateTest::Vibrate500() { touch::Vibrate(*this, 500); }
void VibrateTest::Vibrate2000() { touch::Vibrate(*this, 2000); }
void VibrateTest::Cancel() { touch::CancelVibration(*this); }

void VibrateTest::OpenPanel() {
    // Asked again because the reflected OpenPanel operation gets here without the opener.
    if (panel && services().devMode) panel->SetActive(true);
}

void VibrateTest::ClosePanel() {
    if (panel) panel->SetActive(false);
}

void VibrateTest::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("panel", panel);
    r.Field("openButton", openButton);
    r.Op("VibrateDefault", this, &VibrateTest::VibrateDefault);
    r.Op("Vibrate100", this, &VibrateTest::Vibrate100);
    r.Op("Vibrate500", this, &VibrateTest::Vibrate500);
    r.Op("Vibrate2000", this, &VibrateTest::Vibrate2000);
    r.Op("Cancel", this, &VibrateTest::Cancel);
    r.Op("OpenPanel", this, &VibrateTest::OpenPanel);
    r.Op("ClosePanel", this, &VibrateTest::ClosePanel);
}

}  // namespace wumple
