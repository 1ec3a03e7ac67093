// The tip box: any component raises or lowers a tip through the scene's two tip notifications
// without holding the box. The box shows while more tips are raised than lowered. The
// notifications reach the tip boxes of the raiser's own scene only.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wumple::platform {
class Text;
}

namespace wumple {

class TipsManager : public platform::Component {
    WUMPLE_COMPONENT(TipsManager)
public:
    platform::Text* messageText = nullptr;
    platform::GameObject* box = nullptr;  // shown while State is above 0
    int activeTips = 0;  // raised minus lowered
    int State = 0;       // what the box shows: activeTips

    void displayTip(const std::string& message);
    void disabelTips();

    // The two notifications (displayTipEvent, disableTipEvent), raised from any component of a
    // scene; with no box listening they do nothing.
    static void DisplayTip(const platform::Component& from, const std::string& message);
    static void DisableTip(const platform::Component& from);

    void OnEnable() override;
    void Reflect(platform::Reflector& r) override;

private:
    void ShowState();
};

}  // namespace wumple
