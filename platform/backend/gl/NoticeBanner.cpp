/*
 * Lays the current notices out as a centred column of cards, draws them through the batch and
 * keeps their rectangles for hit tests. Press takes the index of the rectangle it hits as the
 * index of the notice, so cards_ has to stay in the order of notices_->showing() between a Draw
 * and the presses after it.
 */
#include "platform/backend/gl/NoticeBanner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/backend/gl/UiBatch.h"
#include "platform/runtime/Notices.h"

namespace wumple::platform {

namespace {

const Color kCard = Color::Hex(0xfff7f0, 0.97f);
const Color kEdge = Color::Hex(0xf08a5d);
const Color kInk = Color::Hex(0x6b4a3b);
const Color kHint = Color::Hex(0xa07d6b);
const Color kShadow(0.25f, 0.1f, 0.15f, 0.25f);
constexpr const char* kHintText = "Tap to close";

}  // namespace

void NoticeBanner::Draw(int width, int height) {
    // Emptied before the early return, so no press can hit a card left from an earlier frame.
    cards_.clear();
    if (!notices_ || notices_->empty()) return;
    // Laid out for a 1280x720 window and scaled with its height, as the game's UI is.
    const float s = std::max(0.5f, float(height) / 720.0f);
    const float textPx = 24 * s, hintPx = 17 * s, pad = 16 * s, badge = 34 * s, gap = 10 * s;
    const float cardW = std::min(float(width) - 40 * s, 820 * s);
    // Three pads: left of the badge, between badge and text, and right of the text. At 1280x720
    // the card is 820 wide and the text gets 820 - 48 - 34 = 738.
    const float textW = cardW - pad * 3 - badge;
    const float x = (float(width) - cardW) * 0.5f;
    float y = 112 * s;  // under the need icons and the age badge
    for (const std::string& text : notices_->showing()) {
        const char* begin = text.c_str();
        const char* end = begin + text.size();
        // Measures only: the background is painted before the text, so the card's height must be
        // known first.
        const float textH = batch_.TextWrapped(textPx, {0, 0}, 0, begin, end, textW, false);
        // At scale 1 a single line gives 32 + max(34, 24 + 5 + 17) = 78.
        const float cardH = pad * 2 + std::max(badge, textH + gap * 0.5f + hintPx);
        const Rect card{x, y, cardW, cardH};
        const float r = 18 * s;
        batch_.RectFilled({x + 3 * s, y + 5 * s}, {x + cardW + 3 * s, y + cardH + 5 * s}, PackColor(kShadow), r);
        batch_.RectFilled({x, y}, {x + cardW, y + cardH}, PackColor(kCard), r);
        batch_.RectOutline({x, y}, {x + cardW, y + cardH}, PackColor(kEdge), r, 3 * s);
        // A round "!" badge says this is about the game itself, not the pet.
        const Vec2 centre(x + pad + badge * 0.5f, y + pad + badge * 0.5f);
        batch_.CircleFilled(centre, badge * 0.5f, PackColor(kEdge));
        const char* mark = "!";
        const float markW = batch_.TextWidth(textPx, mark, mark + 1);
        batch_.Text(textPx, {std::round(centre.x - markW * 0.5f), std::round(centre.y - textPx * 0.5f)},
                    PackColor(Color::White()), mark, mark + 1);
        const float tx = x + pad * 2 + badge;
        // Same size and width as the measuring call, so the lines break alike and fit the card.
        batch_.TextWrapped(textPx, {tx, y + pad}, PackColor(kInk), begin, end, textW);
        batch_.Text(hintPx, {tx, y + pad + textH + gap * 0.5f}, PackColor(kHint), kHintText,
                    kHintText + std::char_traits<char>::length(kHintText));
        cards_.push_back(card);
        y += cardH + gap;
    }
}

bool NoticeBanner::showing() const { return notices_ && !notices_->empty(); }

bool NoticeBanner::Press(Vec2 p) {
    if (!notices_) return false;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        if (!cards_[i].Contains(p)) continue;
        notices_->Dismiss(i);
        // Dropped along with the notice, so a second press at the same spot before the next Draw
        // finds no card.
        cards_.erase(cards_.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

}  // namespace wumple::platform
