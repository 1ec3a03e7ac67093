// The player's messages (Notices) as cards at the top of the window, over the game's UI: each
// says what happened to the save in a line or two and goes away when tapped. A press on a card
// is the card's; every other press goes to the game as usual, so a message never blocks play.
#pragma once

#include <vector>

#include "platform/math/Math.h"

namespace wumple::platform {

class UiBatch;
class Notices;

class NoticeBanner {
public:
    explicit NoticeBanner(UiBatch& batch) : batch_(batch) {}

    void SetNotices(Notices* notices) { notices_ = notices; }
    bool showing() const;
    // Draws the cards in drawable pixels, between the batch's Begin and End.
    void Draw(int width, int height);
    // A press at p (drawable pixels): true, and that card dismissed, when it was on a card.
    bool Press(Vec2 p);
    // The cards as drawn last, top first.
    const std::vector<Rect>& cards() const { return cards_; }

private:
    UiBatch& batch_;
    Notices* notices_ = nullptr;
    std::vector<Rect> cards_;
};

}  // namespace wumple::platform
