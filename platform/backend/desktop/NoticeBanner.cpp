/*
 * Lays out and paints a stack of notice cards, and closes the one that is pressed. Draw rebuilds
 * cards_ on each call with one rectangle per notice, in the order the notice list gives them, and
 * Press tests a point against those same rectangles. So a press acts on what the last Draw put on
 * screen, and a card's index has to equal the index of its notice.
 */
#include "platform/backend/desktop/NoticeBanner.h"

#include <imgui.h>

#include <algorithm>

#include "platform/backend/desktop/DesktopFrontEnd.h"
#include "platform/runtime/Notices.h"

namespace wumple::platform {

namespace {

ImU32 Col(Color c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

const Color kCard = Color::Hex(0xfff7f0, 0.97f);
const Color kEdge = Color::Hex(0xf08a5d);
const Color kInk = Color::Hex(0x6b4a3b);
const Color kHint = Color::Hex(0xa07d6b);
const Color kShadow(0.25f, 0.1f, 0.15f, 0.25f);
constexpr const char* kHintText = "Tap to close";

}  // namespace

void NoticeBanner::Draw(ImDrawList* dl, int width, int height) {
    // Cleared before the early returns, so that when nothing is drawn there is nothing left to
    // press.
    cards_.clear();
    if (!notices_ || notices_->empty() || !dl) return;
    // Laid out for a 1280x720 window and scaled with its height, as the game's UI is.
    const float s = std::max(0.5f, float(height) / 720.0f);
    const float textPx = 24 * s, hintPx = 17 * s, pad = 16 * s, badge = 34 * s, gap = 10 * s;
    ImFont* font = front_.uiFont(textPx);
    ImFont* hintFont = front_.uiFont(hintPx);
    if (!font || !hintFont) return;
    const float cardW = std::min(float(width) - 40 * s, 820 * s);
    const float textW = cardW - pad * 3 - badge;
    const float x = (float(width) - cardW) * 0.5f;
    float y = 112 * s;  // under the need icons and the age badge
    for (const std::string& text : notices_->showing()) {
        const char* begin = text.c_str();
        const char* end = begin + text.size();
        const ImVec2 textSize = font->CalcTextSizeA(textPx, FLT_MAX, textW, begin, end);
        // The card grows with the wrapped text but stays tall enough for the badge: at s = 1 a
        // single 24 px line needs 24 + 5 + 17 = 46 px, so the card is 32 + 46 = 78 px high.
        const float cardH = pad * 2 + std::max(badge, textSize.y + gap * 0.5f + hintPx);
        const Rect card{x, y, cardW, cardH};
        const float r = 18 * s;
        dl->AddRectFilled(ImVec2(x + 3 * s, y + 5 * s), ImVec2(x + cardW + 3 * s, y + cardH + 5 * s), Col(kShadow), r);
        dl->AddRectFilled(ImVec2(x, y), ImVec2(x + cardW, y + cardH), Col(kCard), r);
        dl->AddRect(ImVec2(x, y), ImVec2(x + cardW, y + cardH), Col(kEdge), r, 0, 3 * s);
        // A round "!" badge says this is about the game itself, not the pet.
        const ImVec2 centre(x + pad + badge * 0.5f, y + pad + badge * 0.5f);
        dl->AddCircleFilled(centre, badge * 0.5f, Col(kEdge), 24);
        const ImVec2 mark = font->CalcTextSizeA(textPx, FLT_MAX, 0, "!");
        dl->AddText(font, textPx, ImVec2(centre.x - mark.x * 0.5f, centre.y - mark.y * 0.5f), Col(Color::White()), "!");
        const float tx = x + pad * 2 + badge;
        dl->AddText(font, textPx, ImVec2(tx, y + pad), Col(kInk), begin, end, textW);
        dl->AddText(hintFont, hintPx, ImVec2(tx, y + pad + textSize.y + gap * 0.5f), Col(kHint), kHintText);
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
        // Dropping the rectangle along with the notice keeps both lists in step, so a second press
        // before the next Draw still closes the card under it.
        cards_.erase(cards_.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

}  // namespace wumple::platform
