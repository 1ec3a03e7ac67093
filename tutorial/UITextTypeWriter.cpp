/*
 * Reveals a text over time: OnEnable empties the element and starts a sequence that shows a longer
 * prefix of story after each wait.
 */
#include "tutorial/UITextTypeWriter.h"

#include "platform/ui/Text.h"

namespace wumple {

void UITextTypeWriter::OnEnable() {
    if (!txt) return;
    // Read once only, since on a later showing the element may hold just a prefix of the text.
    if (!captured_) {
        captured_ = true;
        story = txt->text;
    }
    txt->text.clear();
    StartSequence(PlayText());
}

platform::Sequence UITextTypeWriter::PlayText() {
    std::size_t shown = 0;
    while (shown < story.size()) {
        co_await platform::Wait(speed);
        // One letter: a UTF-8 character's continuation bytes come with it.
        std::size_t next = shown + 1;
        while (next < story.size() && (static_cast<unsigned char>(story[next]) & 0xC0) == 0x80) ++next;
        // For "é", two bytes in UTF-8, next moves from 1 to 2, so no half character is ever shown.
        shown = next;
        if (txt) txt->text = story.substr(0, shown);
    }
}

void UITextTypeWriter::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("txt", txt);
    r.Field("story", story);
    r.Field("speed", speed);
}

}  // namespace wumple
