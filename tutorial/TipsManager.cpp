/*
 * Carries tips from a component to the tip boxes of its scene. The static calls walk the scene's
 * boxes and pass the tip to the enabled ones; each box then changes its own count, and ShowState
 * turns that count into visibility.
 */
#include "tutorial/TipsManager.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace wumple {

namespace {

// A box listens while it is enabled on a shown object, as a subscription would.
template <class Fn>
void ForEachListener(const platform::Component& from, Fn&& fn) {
    // A component without an object or a scene reaches no box, and the call ends quietly.
    const platform::Scene* scene = from.gameObject() ? from.gameObject()->scene() : nullptr;
    if (!scene) return;
    for (TipsManager* box : scene->FindComponents<TipsManager>(false))
        if (box->IsActiveAndEnabled()) fn(*box);
}

}  // namespace

// The newest message replaces the text. Lowering a tip later does not bring the earlier message
// back.
void TipsManager::displayTip(const std::string& message) {
    if (messageText) messageText->text = message;
    activeTips += 1;
    ShowState();
}

// Raises and lowers must pair up: after two raises one lower leaves the count at 1, and the box
// stays open.
void TipsManager::disabelTips() {
    activeTips -= 1;
    ShowState();
}

void TipsManager::ShowState() {
    State = activeTips;
    if (box && box->activeSelf() != (State > 0)) box->SetActive(State > 0);
}

void TipsManager::DisplayTip(const platform::Component& from, const std::string& message) {
    ForEachListener(from, [&message](TipsManager& box) { box.displayTip(message); });
}

void TipsManager::DisableTip(const platform::Component& from) {
    ForEachListener(from, [](TipsManager& box) { box.disabelTips(); });
}

// Brings the box object in line with the count this component already holds.
void TipsManager::OnEnable() { ShowState(); }

void TipsManager::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("messageText", messageText);
    r.Field("box", box);
    r.Field("activeTips", activeTips);
    r.Field("State", State);
    r.Op("displayTip", this, &TipsManager::displayTip);
    r.Op("disabelTips", this, &TipsManager::disabelTips);
}

}  // namespace wumple
