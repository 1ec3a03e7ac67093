// Types its text out letter by letter each time its object is shown, always from the start of
// the whole text, so a cloud hidden halfway shows all of it next time.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"

namespace wumple::platform {
class Text;
}

namespace wumple {

class UITextTypeWriter : public platform::Component {
    WUMPLE_COMPONENT(UITextTypeWriter)
public:
    platform::Text* txt = nullptr;
    std::string story;   // the whole text, taken from the text element the first time
    float speed = 0.05f;  // seconds per letter

    void OnEnable() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence PlayText();
    bool captured_ = false;
};

}  // namespace wumple
