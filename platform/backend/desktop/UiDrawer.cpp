/*
 * Turns the scene's canvases into ImGui draw-list commands once per frame. Draw fetches the
 * canvases in order, and Walk goes down each tree, passing placement, alpha and clipping to the
 * children while it hands graphics and widgets to their painters. Open dropdown lists are only
 * noted during the walk and painted after the last canvas, so they end up on top. Text goes
 * through one shared buffer: LayOut fills lines_ with pointers into the caller's string and
 * DrawLines paints them, so the two must run as a pair, with the string alive and no other LayOut
 * in between.
 */
#include "platform/backend/desktop/UiDrawer.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/backend/desktop/DesktopFrontEnd.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CutoutOverlay.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace wumple::platform {

namespace {

ImU32 Col(Color c, float alpha = 1.0f) {
    return ImGui::ColorConvertFloat4ToU32(
        ImVec4(Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a * alpha)));
}

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

ImTextureID TexId(unsigned gl) { return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(gl)); }

// Maps a point of r to the matching point between uv0 and uv1, so that a cut piece of an image
// shows its own part of the sprite. With r starting at x = 10 and 200 wide, p.x = 60 gives tx =
// 0.25. A side without length yields uv0 instead of a division by zero.
ImVec2 UvAt(const Rect& r, ImVec2 uv0, ImVec2 uv1, ImVec2 p) {
    float tx = r.width > 0 ? (p.x - r.x) / r.width : 0, ty = r.height > 0 ? (p.y - r.y) / r.height : 0;
    return {uv0.x + (uv1.x - uv0.x) * tx, uv0.y + (uv1.y - uv0.y) * ty};
}

// Where a ray from the rect's centre along d leaves the rect.
ImVec2 EdgePoint(const Rect& r, float dx, float dy) {
    // The nearer side along d wins: with half sizes 50 and 20 and d = (0.6, 0.8), t is min(83.3,
    // 25) = 25, which lands on the bottom edge, (15, 20) from the centre. A component near zero is
    // skipped because the ray never reaches that side. Both must not be zero at once, or t stays
    // at FLT_MAX.
    float hw = r.width * 0.5f, hh = r.height * 0.5f;
    float t = FLT_MAX;
    if (std::fabs(dx) > 1e-6f) t = std::min(t, hw / std::fabs(dx));
    if (std::fabs(dy) > 1e-6f) t = std::min(t, hh / std::fabs(dy));
    Vec2 c = r.Center();
    return {c.x + dx * t, c.y + dy * t};
}

// Bytes in the UTF-8 sequence starting with lead byte c.
int Utf8Length(unsigned char c) { return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4; }

float Luminance(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

}  // namespace

void UiDrawer::Draw(Scene& scene, int width, int height) {
    width_ = width;
    height_ = height;
    drawn_ = 0;
    openLists_.clear();
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    dl->PushClipRect(ImVec2(0, 0), ImVec2(float(width), float(height)), false);
    scene.eventSystem().CanvasesInDrawOrder(canvases_);
    for (Canvas* c : canvases_) {
        GameObject& root = *c->gameObject();
        // A canvas root comes with its placement worked out. isRoot keeps Walk from applying the
        // root's RectTransform on top of it, and from returning at the root's own Canvas
        // component.
        Walk(dl, root, RectTransform::PlacementOf(root), 1.0f, true);
    }
    // An open list covers everything, as it takes every press while open.
    for (const OpenList& open : openLists_) DrawDropdownList(dl, open);
    dl->PopClipRect();
}

// Searches the object and then its direct parent, and takes the first enabled selectable that
// claims g. With a targetGraphic it claims that graphic alone; without one it claims the first
// live graphic of its own object, so it does not tint a child by default. White means nobody
// claimed g, and leaves the colour unchanged when Walk multiplies by it.
Color UiDrawer::StateTint(const GameObject& obj, const Graphic& g) {
    const Graphic* first = nullptr;
    for (auto& c : obj.components())
        if (auto* gr = dynamic_cast<const Graphic*>(c.get()); gr && !c->isDestroyed()) {
            first = gr;
            break;
        }
    for (const GameObject* o = &obj; o; o = o == &obj ? obj.parent() : nullptr) {
        for (auto& c : o->components()) {
            auto* s = dynamic_cast<const Selectable*>(c.get());
            if (!s || c->isDestroyed() || !s->enabled()) continue;
            // Without a target a selectable tints the first graphic on its own object.
            if (s->targetGraphic == &g || (!s->targetGraphic && o == &obj && first == &g)) return s->CurrentColor();
        }
    }
    return Color::White();
}

// Draws the object's own components in list order, then its children over them. The first loop
// only settles the rectangle, since a graphic may stand before the RectTransform in the list; the
// second loop draws. An inactive object ends its whole branch.
void UiDrawer::Walk(ImDrawList* dl, GameObject& obj, const UiPlacement& parent, float alpha, bool isRoot) {
    if (!obj.activeInHierarchy()) return;
    UiPlacement here = parent;
    if (!isRoot) {
        for (auto& c : obj.components()) {
            if (c->isDestroyed()) continue;
            // A nested canvas is drawn as a root of its own.
            if (c->TypeName() == Canvas::kTypeName) return;
            if (c->TypeName() == RectTransform::kTypeName)
                here.units = static_cast<const RectTransform*>(c.get())->RectIn(parent.units);
        }
    }
    const Rect rect = here.ScreenRect();
    // Only the children get this value; what sits on the object itself is drawn with alpha. With
    // alpha 1 and a disabledColor.a of 0.5, a label below a switched-off button is drawn at half
    // strength.
    float childAlpha = alpha;
    bool clip = false;
    for (auto& comp : obj.components()) {
        Component* c = comp.get();
        if (c->isDestroyed() || !c->enabled()) continue;
        if (auto* g = dynamic_cast<const Graphic*>(c)) {
            Color tint = Mul(g->color, StateTint(obj, *g));
            tint.a *= alpha;
            // Too faint to see: 0.002 of 255 is about half a step of 8-bit alpha. Such graphics
            // are not counted in drawn_ either.
            if (tint.a <= 0.002f) continue;
            if (auto* img = dynamic_cast<const Image*>(g)) {
                DrawImage(dl, *img, img->preserveAspect ? img->DrawRect() : rect, tint, here.scale);
            } else if (auto* text = dynamic_cast<const Text*>(g)) {
                DrawText(dl, *text, rect, tint, here.scale);
            } else if (auto* overlay = dynamic_cast<const CutoutOverlay*>(g)) {
                DrawCutout(dl, *overlay, tint);
            } else {
                continue;
            }
            ++drawn_;
        } else if (auto* s = dynamic_cast<const Selectable*>(c)) {
            // A switched-off widget fades as a whole, labels and icons included.
            if (!s->interactable) childAlpha = alpha * s->disabledColor.a;
            if (auto* slider = dynamic_cast<const Slider*>(s)) {
                DrawSlider(dl, *slider, rect, alpha);
            } else if (auto* bar = dynamic_cast<const Scrollbar*>(s)) {
                DrawScrollbar(dl, *bar, rect, alpha);
            } else if (auto* dd = dynamic_cast<const Dropdown*>(s)) {
                DrawDropdownBox(dl, *dd, rect, alpha);
                if (dd->expanded()) openLists_.push_back({dd, alpha});
            } else {
                continue;
            }
            ++drawn_;
        } else if (dynamic_cast<const ScrollRect*>(c)) {
            clip = true;
        }
    }
    // The clip applies to the children, not to the object's own graphics, and is intersected with
    // the clip already in force, so a scroll area inside another stays within it. Without the
    // matching pop everything drawn later would be cut as well.
    if (clip) dl->PushClipRect(ImVec2(rect.x, rect.y), ImVec2(rect.x + rect.width, rect.y + rect.height), true);
    for (auto& child : obj.children()) Walk(dl, *child, here, childAlpha, false);
    if (clip) dl->PopClipRect();
}

// Picks one of three shapes: a fan for a partial radial fill, a single quad for a plain or
// bar-filled image, and a nine-piece grid for a sprite with a border. Without a GL texture the
// shape samples the font atlas's white pixel, so it comes out as a flat area in the tint colour
// and its border is ignored.
void UiDrawer::DrawImage(ImDrawList* dl, const Image& img, const Rect& r, Color tint, float scale) {
    const float fill = img.fillAmount();
    if (fill <= 0 || r.width <= 0 || r.height <= 0) return;
    const Sprite* sp = img.sprite.get();
    unsigned gl = sp && sp->texture ? front_.renderer().TextureId(sp->texture) : 0;
    ImVec2 uv0(0, 0), uv1(1, 1);
    if (gl) {
        uv0 = ImVec2(sp->uvMin.x, sp->uvMin.y);
        uv1 = ImVec2(sp->uvMax.x, sp->uvMax.y);
    } else {
        uv0 = uv1 = ImGui::GetIO().Fonts->TexUvWhitePixel;
    }
    const ImU32 col = Col(tint);
    const ImTextureID tex = gl ? TexId(gl) : ImGui::GetIO().Fonts->TexID;
    const bool sliced = gl && sp->border > 0;

    if (fill < 1 && img.fillMethod == FillMethod::Radial360) {
        // A clock wipe: a fan from the centre to the rect's edge, split at the corners so every
        // triangle ends on a straight piece of the edge.
        static constexpr float kStarts[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};  // bottom, right, top, left
        const float* st = kStarts[std::clamp(img.fillOrigin, 0, 3)];
        const float sign = img.fillClockwise ? 1.0f : -1.0f;  // screen y runs down: +angle looks clockwise
        const float sweep = fill * 2 * kPi;
        // Room for the fullest case: the start, four corners and the end of the sweep.
        float cuts[6];
        int n = 0;
        cuts[n++] = 0;
        const Vec2 c = r.Center();
        const float corners[4][2] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height},
                                     {r.x, r.y + r.height}};
        for (auto& k : corners) {
            float vx = k[0] - c.x, vy = k[1] - c.y;
            // The angle from the start direction to the corner, counted in the direction of the
            // sweep: atan2 of cross and dot product, then brought into 0 to 2 pi. Going clockwise
            // from the bottom, a square's bottom-left corner lies at pi/4. With fill 0.25 the
            // sweep is pi/2, so cuts ends up as {0, pi/4, pi/2}.
            float a = std::atan2(sign * (st[0] * vy - st[1] * vx), st[0] * vx + st[1] * vy);
            if (a < 0) a += 2 * kPi;
            if (a < sweep) {
                // Insertion sort, because the fixed order of the corners does not follow the start
                // direction. Entry 0 stays in front, as the shifting stops at i = 1.
                int i = n++;
                while (i > 1 && cuts[i - 1] > a) cuts[i] = cuts[i - 1], --i;
                cuts[i] = a;
            }
        }
        cuts[n++] = sweep;
        dl->PushTextureID(tex);
        // One centre and n edge points, with a triangle between each two neighbouring cuts: three
        // cuts make 4 vertices and 2 triangles. The reserved counts must be exactly what is
        // written below.
        dl->PrimReserve((n - 1) * 3, n + 1);
        // Read after PrimReserve, which may begin a new vertex range and reset the counter, and
        // before PrimWriteVtx, which moves it on.
        const auto base = static_cast<ImDrawIdx>(dl->_VtxCurrentIdx);
        ImVec2 centre(c.x, c.y);
        dl->PrimWriteVtx(centre, UvAt(r, uv0, uv1, centre), col);
        for (int i = 0; i < n; ++i) {
            float a = cuts[i] * sign, ca = std::cos(a), sa = std::sin(a);
            ImVec2 p = EdgePoint(r, st[0] * ca - st[1] * sa, st[0] * sa + st[1] * ca);
            dl->PrimWriteVtx(p, UvAt(r, uv0, uv1, p), col);
        }
        for (int i = 0; i + 1 < n; ++i) {
            dl->PrimWriteIdx(base);
            dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + i));
            dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + 2 + i));
        }
        dl->PopTextureID();
        return;
    }

    // A bar fill keeps the part of the rect (and of the sprite) from the origin side.
    Rect part = r;
    ImVec2 puv0 = uv0, puv1 = uv1;
    if (fill < 1) {
        if (img.fillMethod == FillMethod::Horizontal) {
            part.width = r.width * fill;
            // Origin 1 is the right edge: a 200 wide rect at fill 0.25 keeps a part 50 wide that
            // starts 150 in, and its uv covers the last quarter of the sprite.
            if (img.fillOrigin == 1) part.x = r.x + r.width - part.width;
        } else {
            part.height = r.height * fill;
            // For a vertical fill origin 1 is the top, where part.y already lies; other origins
            // grow upwards from the bottom edge.
            if (img.fillOrigin != 1) part.y = r.y + r.height - part.height;
        }
        puv0 = UvAt(r, uv0, uv1, ImVec2(part.x, part.y));
        puv1 = UvAt(r, uv0, uv1, ImVec2(part.x + part.width, part.y + part.height));
    }
    if (!sliced) {
        dl->AddImage(tex, ImVec2(part.x, part.y), ImVec2(part.x + part.width, part.y + part.height), puv0, puv1, col);
        return;
    }

    // Nine pieces: corners keep their shape, edges stretch one way, the middle both. A border
    // pixel covers one canvas unit, or less when the sprite would not fit the rect (a big
    // texture on a small button). A partial fill cuts the whole panel.
    const Texture& t = *sp->texture;
    float sw = (sp->uvMax.x - sp->uvMin.x) * float(t.width), sh = (sp->uvMax.y - sp->uvMin.y) * float(t.height);
    // A 64 x 64 pixel sprite with border 16 in a 32 x 100 rect at scale 1 gets fit = min(0.5,
    // 1.56, 1) = 0.5, so b is 8. Limiting b to half of each side stops opposite borders from
    // overlapping, and the max with 1 avoids dividing by a sprite size of zero.
    float fit = std::min({r.width / std::max(sw, 1.0f), r.height / std::max(sh, 1.0f), scale});
    float b = std::min({sp->border * fit, r.width * 0.5f, r.height * 0.5f});
    float bu = sp->border / float(t.width), bv = sp->border / float(t.height);
    const float xs[4] = {r.x, r.x + b, r.x + r.width - b, r.x + r.width};
    const float ys[4] = {r.y, r.y + b, r.y + r.height - b, r.y + r.height};
    const float us[4] = {uv0.x, uv0.x + bu, uv1.x - bu, uv1.x};
    const float vs[4] = {uv0.y, uv0.y + bv, uv1.y - bv, uv1.y};
    // The grid below is always built for the full rect and then clipped, so the corners do not
    // change shape while the fill moves.
    if (fill < 1) dl->PushClipRect(ImVec2(part.x, part.y), ImVec2(part.x + part.width, part.y + part.height), true);
    dl->PushTextureID(tex);
    dl->PrimReserve(9 * 6, 9 * 4);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            dl->PrimRectUV(ImVec2(xs[i], ys[j]), ImVec2(xs[i + 1], ys[j + 1]), ImVec2(us[i], vs[j]),
                           ImVec2(us[i + 1], vs[j + 1]), col);
    dl->PopTextureID();
    if (fill < 1) dl->PopClipRect();
}

// Records ranges of the given text without copying it. A text of "a", two newlines and "b" gives
// three lines with an empty one in the middle, and a trailing newline adds an empty last line, so
// blank lines keep their height in DrawLines.
void UiDrawer::LayOut(const char* begin, const char* end, float px, float wrapWidth) {
    lines_.clear();
    ImFont* font = front_.uiFont(px);
    const float scale = px / font->FontSize;
    auto add = [&](const char* s, const char* e) {
        const char* trimmed = e;
        while (trimmed > s && (trimmed[-1] == ' ' || trimmed[-1] == '\t')) --trimmed;
        // Measured without trailing blanks, or right-aligned and centred lines would sit too far
        // left.
        lines_.push_back({s, trimmed, font->CalcTextSizeA(px, FLT_MAX, 0, s, trimmed).x});
    };
    for (const char* para = begin;;) {
        const char* nl = static_cast<const char*>(std::memchr(para, '\n', std::size_t(end - para)));
        if (!nl) nl = end;
        if (para == nl) add(para, para);
        for (const char* s = para; s < nl;) {
            const char* e = wrapWidth > 0 ? font->CalcWordWrapPositionA(scale, s, nl, wrapWidth) : nl;
            // A single word wider than the rect still moves on, one character at least.
            if (e <= s) e = std::min(nl, s + Utf8Length(static_cast<unsigned char>(*s)));
            add(s, e);
            // Blanks at a break are dropped so that the next line starts flush; those at the start
            // of a paragraph are kept.
            s = e;
            while (s < nl && (*s == ' ' || *s == '\t')) ++s;
        }
        if (nl == end) break;
        para = nl + 1;
    }
}

void UiDrawer::DrawLines(ImDrawList* dl, float px, const Rect& r, int alignH, int alignV, ImU32 col, float dx,
                         float dy) {
    ImFont* font = front_.uiFont(px);
    // Lines are exactly px apart. Three lines of 20 px in a 100 px high rect come to 60, so middle
    // alignment starts 20 px down. Text taller than its rect spills over evenly when centred,
    // since nothing is clipped here.
    const float total = px * float(lines_.size());
    float y = alignV == int(TextAlignV::Top)      ? r.y
              : alignV == int(TextAlignV::Middle) ? r.y + (r.height - total) * 0.5f
                                                  : r.y + r.height - total;
    for (const Line& line : lines_) {
        float x = alignH == int(TextAlignH::Left)     ? r.x
                  : alignH == int(TextAlignH::Center) ? r.x + (r.width - line.width) * 0.5f
                                                      : r.x + r.width - line.width;
        // Whole pixels keep the glyphs sharp.
        if (line.end > line.begin)
            dl->AddText(font, px, ImVec2(std::round(x + dx), std::round(y + dy)), col, line.begin, line.end);
        y += px;
    }
}

void UiDrawer::DrawText(ImDrawList* dl, const Text& t, const Rect& r, Color tint, float scale) {
    if (t.text.empty() || !front_.uiFont(16)) return;
    const float px = std::max(4.0f, float(t.fontSize) * scale);
    const char* begin = t.text.data();
    LayOut(begin, begin + t.text.size(), px, r.width);
    const int h = int(t.alignH), v = int(t.alignV);
    // A soft shadow under light text, a faint highlight under dark text: readable on any backdrop.
    const float off = std::max(1.0f, std::round(px * 0.06f));
    const bool light = Luminance(tint) > 0.55f;
    const ImU32 under = light ? Col(Color(0.2f, 0.08f, 0.12f, 0.35f), tint.a) : Col(Color(1, 1, 1, 0.45f), tint.a);
    const ImU32 col = Col(tint);
    const float bold = t.bold ? std::max(1.0f, std::round(px * 0.045f)) : 0.0f;
    // Both passes in the under colour come before both text passes, or the second shadow would
    // darken the first face. Bold is the text drawn twice, a little apart: at 32 px the shift is
    // round(1.44) = 1 px and the shadow offset round(1.92) = 2 px.
    DrawLines(dl, px, r, h, v, under, light ? off * 0.5f : 0, off);
    if (bold > 0) DrawLines(dl, px, r, h, v, under, bold + (light ? off * 0.5f : 0), off);
    DrawLines(dl, px, r, h, v, col, 0, 0);
    if (bold > 0) DrawLines(dl, px, r, h, v, col, bold, 0);
}

// Covers the screen with four strips around the hole. They share edges but never overlap, so a
// see-through tint has the same strength everywhere. A hole 200 x 50 at (100, 100) on an 800 x 600
// screen leaves rows 0 to 100 above, 150 to 600 below, and columns 0 to 100 and 300 to 800 beside
// it. A hole wholly off screen shrinks to nothing and everything is covered.
void UiDrawer::DrawCutout(ImDrawList* dl, const CutoutOverlay& overlay, Color tint) {
    const float W = float(width_), H = float(height_);
    Rect hole = overlay.HoleScreenRect();
    float x0 = std::clamp(hole.x, 0.0f, W), x1 = std::clamp(hole.x + hole.width, 0.0f, W);
    float y0 = std::clamp(hole.y, 0.0f, H), y1 = std::clamp(hole.y + hole.height, 0.0f, H);
    if (x1 < x0) x1 = x0;
    if (y1 < y0) y1 = y0;
    const ImU32 col = Col(tint);
    dl->AddRectFilled(ImVec2(0, 0), ImVec2(W, y0), col);
    dl->AddRectFilled(ImVec2(0, y1), ImVec2(W, H), col);
    dl->AddRectFilled(ImVec2(0, y0), ImVec2(x0, y1), col);
    dl->AddRectFilled(ImVec2(x1, y0), ImVec2(W, y1), col);
}

void UiDrawer::DrawSlider(ImDrawList* dl, const Slider& s, const Rect& r, float alpha) {
    if (r.width <= 0 || r.height <= 0) return;
    const float t = Clamp01(s.normalizedValue());
    const float cy = r.y + r.height * 0.5f, th = std::max(2.0f, r.height * 0.36f);
    // The knob's centre runs over the full width, so at either end half of the knob hangs outside
    // r: with a height of 40 that is 20 px.
    const float knob = r.height * 0.5f, x = r.x + r.width * t;
    const Color state = s.CurrentColor();
    dl->AddRectFilled(ImVec2(r.x, cy - th * 0.5f), ImVec2(r.x + r.width, cy + th * 0.5f), Col(style.track, alpha),
                      th * 0.5f);
    if (t > 0)
        dl->AddRectFilled(ImVec2(r.x, cy - th * 0.5f), ImVec2(x, cy + th * 0.5f),
                          Col(Mul(style.accent, state), alpha), th * 0.5f);
    dl->AddCircleFilled(ImVec2(x, cy + knob * 0.12f), knob, Col(style.shadow, alpha), 24);
    dl->AddCircleFilled(ImVec2(x, cy), knob, Col(Mul(style.handle, state), alpha), 24);
    dl->AddCircle(ImVec2(x, cy), knob - 1.0f, Col(Mul(style.accent, state), alpha), 24, std::max(1.5f, knob * 0.14f));
}

void UiDrawer::DrawScrollbar(ImDrawList* dl, const Scrollbar& bar, const Rect& r, float alpha) {
    if (r.width <= 0 || r.height <= 0) return;
    const float round = std::min(r.width, r.height) * 0.5f;
    dl->AddRectFilled(ImVec2(r.x, r.y), ImVec2(r.x + r.width, r.y + r.height), Col(style.track, alpha), round);
    Rect h = bar.HandleScreenRect();
    // The handle is inset so that the track shows around it, less on thin bars: a 10 px wide bar
    // has round = 5, an inset of 1.5 and a handle radius of 3.5.
    const float in = std::min(2.0f, round * 0.3f);
    dl->AddRectFilled(ImVec2(h.x + in, h.y + in), ImVec2(h.x + h.width - in, h.y + h.height - in),
                      Col(Mul(style.accent, bar.CurrentColor()), alpha), round - in);
}

float UiDrawer::DrawOptionImage(ImDrawList* dl, const Dropdown& dd, int option, const Rect& row, float pad, float alpha) {
    // optionImages may be shorter than options; an option without a picture returns 0, so its
    // label is not shifted.
    if (option < 0 || option >= int(dd.optionImages.size())) return 0;
    const Sprite* sp = dd.optionImages[std::size_t(option)].get();
    const unsigned gl = sp && sp->texture ? front_.renderer().TextureId(sp->texture) : 0;
    if (!gl) return 0;
    const float side = row.height * 0.8f, x = row.x + pad, y = row.y + (row.height - side) * 0.5f;
    dl->AddImage(TexId(gl), ImVec2(x, y), ImVec2(x + side, y + side), ImVec2(sp->uvMin.x, sp->uvMin.y),
                 ImVec2(sp->uvMax.x, sp->uvMax.y), Col(Color::White(), alpha));
    // Includes a gap after the picture: a 40 px row with pad 6 has a side of 32 and returns 35.
    return side + pad * 0.5f;
}

void UiDrawer::DrawDropdownBox(ImDrawList* dl, const Dropdown& dd, const Rect& r, float alpha) {
    if (r.width <= 0 || r.height <= 0) return;
    const float pad = r.height * 0.3f, a = r.height * 0.14f;
    const float ax = r.x + r.width - pad - a, ay = r.y + r.height * 0.5f;
    const ImU32 arrow = Col(Mul(style.accent, dd.CurrentColor()), alpha);
    // Down while closed, up while the list is open.
    const float dir = dd.expanded() ? -1.0f : 1.0f;
    dl->AddTriangleFilled(ImVec2(ax - a, ay - a * 0.5f * dir), ImVec2(ax + a, ay - a * 0.5f * dir),
                          ImVec2(ax, ay + a * 0.6f * dir), arrow);
    if (dd.options.empty()) return;
    // Relies on value() being an index into options; the empty list has been ruled out above.
    const std::string& caption = dd.options[std::size_t(dd.value())];
    const float px = std::round(r.height * 0.44f);
    const char* begin = caption.data();
    LayOut(begin, begin + caption.size(), px, 0);
    const float picture = DrawOptionImage(dl, dd, dd.value(), r, pad * 0.5f, alpha);
    // The caption's space ends where the arrow begins, at pad + 2a from the right edge. A longer
    // caption is cut by the clip below, as LayOut gets no wrap width here.
    Rect inner{r.x + pad + picture, r.y, r.width - pad * 2 - a * 2 - picture, r.height};
    dl->PushClipRect(ImVec2(inner.x, r.y), ImVec2(inner.x + inner.width, r.y + r.height), true);
    DrawLines(dl, px, inner, int(TextAlignH::Left), int(TextAlignV::Middle), Col(style.text, alpha), 0, 0);
    dl->PopClipRect();
}

void UiDrawer::DrawDropdownList(ImDrawList* dl, const OpenList& open) {
    const Dropdown& dd = *open.dropdown;
    const int n = int(dd.options.size());
    if (n == 0) return;
    // The panel is spanned from the first option's top left to the last one's bottom right, so the
    // option rectangles have to run downwards in index order.
    Rect first = dd.OptionScreenRect(0), last = dd.OptionScreenRect(n - 1);
    const ImVec2 p0(first.x, first.y), p1(last.x + last.width, last.y + last.height);
    const float round = std::min(first.height * 0.3f, 12.0f), alpha = open.alpha;
    dl->AddRectFilled(ImVec2(p0.x + 2, p0.y + 4), ImVec2(p1.x + 2, p1.y + 5), Col(style.shadow, alpha), round);
    dl->AddRectFilled(p0, p1, Col(style.panel, alpha), round);
    const float px = std::round(first.height * 0.44f), pad = first.height * 0.3f;
    for (int i = 0; i < n; ++i) {
        Rect row = dd.OptionScreenRect(i);
        if (i == dd.value())
            dl->AddRectFilled(ImVec2(row.x + 3, row.y + 2), ImVec2(row.x + row.width - 3, row.y + row.height - 2),
                              Col(style.highlight, alpha), round * 0.8f);
        else if (i > 0)
            dl->AddLine(ImVec2(row.x + pad, row.y), ImVec2(row.x + row.width - pad, row.y), Col(style.track, alpha));
        const std::string& label = dd.options[std::size_t(i)];
        // Each row reuses lines_, so it has to be drawn before the next row is laid out;
        // DrawOptionImage in between does not touch the buffer.
        LayOut(label.data(), label.data() + label.size(), px, 0);
        const float picture = DrawOptionImage(dl, dd, i, row, pad * 0.5f, alpha);
        DrawLines(dl, px, Rect{row.x + pad + picture, row.y, row.width - pad * 2 - picture, row.height}, int(TextAlignH::Left),
                  int(TextAlignV::Middle), Col(style.text, alpha), 0, 0);
    }
    dl->AddRect(p0, p1, Col(style.track, alpha), round, 0, 1.5f);
}

}  // namespace wumple::platform
