/*
 * Turns a scene's UI canvases into shapes, images and text in batch_. Draw takes the canvases in
 * draw order and Walk descends each object tree, working out an object's screen rect from its
 * parent's, drawing its components and then its children, so children land on top. Open dropdowns
 * are queued in openLists_ during the walk and drawn after the last canvas. Text goes through two
 * steps that share lines_: LayOut splits and measures it, and DrawLines places whatever LayOut
 * left there last, so the two must be called in that order. Nothing here begins or ends the batch;
 * that is up to the caller.
 */
#include "platform/backend/gl/UiDrawer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/backend/gl/UiBatch.h"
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

uint32_t Col(Color c, float alpha = 1.0f) { return PackColor(c, alpha); }

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Maps p linearly from r to the uv range, without clamping. With r.x 10, width 20 and u from 0 to
// 0.5, p.x 15 gives tx 0.25 and u 0.125.
Vec2 UvAt(const Rect& r, Vec2 uv0, Vec2 uv1, Vec2 p) {
    // A rect with no width or height would divide by zero; it reads uv0 on that axis instead.
    float tx = r.width > 0 ? (p.x - r.x) / r.width : 0, ty = r.height > 0 ? (p.y - r.y) / r.height : 0;
    return {uv0.x + (uv1.x - uv0.x) * tx, uv0.y + (uv1.y - uv0.y) * ty};
}

// Where a ray from the rect's centre along d leaves the rect.
Vec2 EdgePoint(const Rect& r, float dx, float dy) {
    // The nearer of the vertical and horizontal sides stops the ray. For a 100 by 40 rect and d
    // (0.6, 0.8), t is min(83.3, 25) = 25, so the point is 15 right of and 20 below the centre, on
    // the bottom edge.
    float hw = r.width * 0.5f, hh = r.height * 0.5f;
    float t = FLT_MAX;
    // A ray almost parallel to an axis never meets the sides across that axis, so that division is
    // skipped. One of dx and dy must be clearly non-zero, or t stays at FLT_MAX.
    if (std::fabs(dx) > 1e-6f) t = std::min(t, hw / std::fabs(dx));
    if (std::fabs(dy) > 1e-6f) t = std::min(t, hh / std::fabs(dy));
    Vec2 c = r.Center();
    return {c.x + dx * t, c.y + dy * t};
}

// Bytes in the UTF-8 sequence starting with lead byte c.
int Utf8Length(unsigned char c) { return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4; }

// The weights add up to 1, so white gives 1 and black 0; DrawText compares the result with a
// threshold.
float Luminance(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

}  // namespace

void UiDrawer::Draw(Scene& scene, int width, int height) {
    width_ = width;
    height_ = height;
    drawn_ = 0;
    // The entries point at dropdowns met during a walk, so those of the last call are dropped
    // before this one queues its own.
    openLists_.clear();
    scene.eventSystem().CanvasesInDrawOrder(canvases_);
    for (Canvas* c : canvases_) {
        GameObject& root = *c->gameObject();
        // The root's placement is worked out here, and isRoot keeps Walk from applying its
        // RectTransform a second time.
        Walk(root, RectTransform::PlacementOf(root), 1.0f, true);
    }
    // An open list covers everything, as it takes every press while open.
    for (const OpenList& open : openLists_) DrawDropdownList(open);
}

// Finds the selectable that g shows the state of, on g's own object or its direct parent, and
// returns its current colour. White, when there is none, leaves the graphic's colour unchanged in
// Mul.
Color UiDrawer::StateTint(const GameObject& obj, const Graphic& g) {
    // Destroyed graphics are passed over but disabled ones still count as first, so switching off
    // the first graphic does not hand its tint to the next one.
    const Graphic* first = nullptr;
    for (auto& c : obj.components())
        if (auto* gr = dynamic_cast<const Graphic*>(c.get()); gr && !c->isDestroyed()) {
            first = gr;
            break;
        }
    // Visits obj, then its parent, then stops: a selectable two levels up does not tint g even if
    // g is its target.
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

// The order matters: placement first, then the object's own components, then its children under
// the clip and alpha those components decided. An inactive object ends its whole branch.
void UiDrawer::Walk(GameObject& obj, const UiPlacement& parent, float alpha, bool isRoot) {
    if (!obj.activeInHierarchy()) return;
    UiPlacement here = parent;
    if (!isRoot) {
        // Placement is settled in a pass of its own, so it does not matter where the RectTransform
        // stands among the components. Neither check looks at enabled(): a disabled canvas still
        // ends the walk here.
        for (auto& c : obj.components()) {
            if (c->isDestroyed()) continue;
            // A nested canvas is drawn as a root of its own.
            if (c->TypeName() == Canvas::kTypeName) return;
            if (c->TypeName() == RectTransform::kTypeName)
                here.units = static_cast<const RectTransform*>(c.get())->RectIn(parent.units);
        }
    }
    const Rect rect = here.ScreenRect();
    // Kept apart from alpha because a disabled selectable fades what is below it, while graphics
    // on its own object still use alpha. Nested ones multiply: 0.5 inside 0.5 leaves 0.25.
    float childAlpha = alpha;
    // Acted on after the loop, so a scroll area's own background is not clipped and the order of
    // its components does not matter.
    bool clip = false;
    for (auto& comp : obj.components()) {
        Component* c = comp.get();
        if (c->isDestroyed() || !c->enabled()) continue;
        if (auto* g = dynamic_cast<const Graphic*>(c)) {
            Color tint = Mul(g->color, StateTint(obj, *g));
            tint.a *= alpha;
            // An alpha this low is about half a step of an 8-bit channel, so the graphic is
            // skipped and not counted in drawn_.
            if (tint.a <= 0.002f) continue;
            if (auto* img = dynamic_cast<const Image*>(g)) {
                DrawImage(*img, img->preserveAspect ? img->DrawRect() : rect, tint, here.scale);
            } else if (auto* text = dynamic_cast<const Text*>(g)) {
                DrawText(*text, rect, tint, here.scale);
            } else if (auto* overlay = dynamic_cast<const CutoutOverlay*>(g)) {
                DrawCutout(*overlay, tint);
            } else {
                continue;
            }
            // Counts components handed to a draw method, including those where it returns at once,
            // such as an empty text.
            ++drawn_;
        } else if (auto* s = dynamic_cast<const Selectable*>(c)) {
            // A switched-off widget fades as a whole, labels and icons included.
            if (!s->interactable) childAlpha = alpha * s->disabledColor.a;
            if (auto* slider = dynamic_cast<const Slider*>(s)) {
                // Widgets get alpha, not childAlpha: they multiply CurrentColor() into their
                // accent colours themselves.
                DrawSlider(*slider, rect, alpha);
            } else if (auto* bar = dynamic_cast<const Scrollbar*>(s)) {
                DrawScrollbar(*bar, rect, alpha);
            } else if (auto* dd = dynamic_cast<const Dropdown*>(s)) {
                DrawDropdownBox(*dd, rect, alpha);
                // Queued with the alpha of this point in the tree. By the time the list is drawn
                // the scroll clips have been popped, so it can reach outside a scroll area that
                // holds its box.
                if (dd->expanded()) openLists_.push_back({dd, alpha});
            } else {
                // Other selectables draw nothing of their own; their state shows through StateTint
                // on a graphic.
                continue;
            }
            ++drawn_;
        } else if (dynamic_cast<const ScrollRect*>(c)) {
            clip = true;
        }
    }
    // PushClip intersects with the current clip by default, so a scroll area inside another stays
    // within both. The pop must match, or later siblings would be clipped too.
    if (clip) batch_.PushClip(rect);
    for (auto& child : obj.children()) Walk(*child, here, childAlpha, false);
    if (clip) batch_.PopClip();
}

// Takes one of three ways: a fan for a partial radial fill, a single quad for a plain image or bar
// fill, or nine quads for a sprite with a border. Without a usable texture it draws the tint as a
// flat colour.
void UiDrawer::DrawImage(const Image& img, const Rect& r, Color tint, float scale) {
    const float fill = img.fillAmount();
    if (fill <= 0 || r.width <= 0 || r.height <= 0) return;
    const Sprite* sp = img.sprite.get();
    unsigned gl = sp && sp->texture ? batch_.TextureId(sp->texture) : 0;
    Vec2 uv0(0, 0), uv1(1, 1);
    if (gl) {
        uv0 = Vec2(sp->uvMin.x, sp->uvMin.y);
        uv1 = Vec2(sp->uvMax.x, sp->uvMax.y);
    } else {
        // Both corners are the same white point, so UvAt returns it for any position and the code
        // below needs no untextured case.
        uv0 = uv1 = batch_.whiteUv();
    }
    const uint32_t col = Col(tint);
    const unsigned tex = gl;
    const bool sliced = gl && sp->border > 0;

    // A full radial fill falls through to the ordinary paths. A partial one ignores the sprite's
    // border and stretches the whole sprite over the rect.
    if (fill < 1 && img.fillMethod == FillMethod::Radial360) {
        // A clock wipe: a fan from the centre to the rect's edge, split at the corners so every
        // triangle ends on a straight piece of the edge.
        static constexpr float kStarts[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};  // bottom, right, top, left
        const float* st = kStarts[std::clamp(img.fillOrigin, 0, 3)];
        const float sign = img.fillClockwise ? 1.0f : -1.0f;  // screen y runs down: +angle looks clockwise
        const float sweep = fill * 2 * kPi;
        // Room for the start, up to four corners and the end of the sweep.
        float cuts[6];
        int n = 0;
        cuts[n++] = 0;
        const Vec2 c = r.Center();
        const float corners[4][2] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height},
                                     {r.x, r.y + r.height}};
        for (auto& k : corners) {
            float vx = k[0] - c.x, vy = k[1] - c.y;
            // The cross and dot products give the angle from the start direction to the corner,
            // and sign makes it grow the way the fill runs. In a square filled clockwise from the
            // bottom, the bottom-left corner is at 45 degrees, top-left at 135, top-right at 225
            // and bottom-right at 315.
            float a = std::atan2(sign * (st[0] * vy - st[1] * vx), st[0] * vx + st[1] * vy);
            if (a < 0) a += 2 * kPi;
            if (a < sweep) {
                // Inserts the angle in order; slot 0 holds the start and is never moved. A half
                // fill from the bottom of a square ends up with cuts at 0, 45, 135 and 180
                // degrees, which makes three triangles.
                int i = n++;
                while (i > 1 && cuts[i - 1] > a) cuts[i] = cuts[i - 1], --i;
                cuts[i] = a;
            }
        }
        // Kept corners all lie below sweep, so adding it last keeps the cuts sorted.
        cuts[n++] = sweep;
        batch_.UseTexture(tex);
        // The triangles below count on the edge vertices following the centre directly, as base +
        // 1, base + 2 and so on; add no other vertex in between.
        const uint32_t base = batch_.Vertex(c, UvAt(r, uv0, uv1, c), col);
        for (int i = 0; i < n; ++i) {
            float a = cuts[i] * sign, ca = std::cos(a), sa = std::sin(a);
            // Turns the start direction by the cut's angle and follows it out to the rect's edge.
            Vec2 p = EdgePoint(r, st[0] * ca - st[1] * sa, st[0] * sa + st[1] * ca);
            batch_.Vertex(p, UvAt(r, uv0, uv1, p), col);
        }
        for (int i = 0; i + 1 < n; ++i) batch_.Triangle(base, base + 1 + uint32_t(i), base + 2 + uint32_t(i));
        return;
    }

    // A bar fill keeps the part of the rect (and of the sprite) from the origin side.
    Rect part = r;
    Vec2 puv0 = uv0, puv1 = uv1;
    if (fill < 1) {
        // Origin 1 keeps the right side here and the top in the vertical case; other values keep
        // the left or the bottom. With x 10, width 200, fill 0.25 and origin 1, the part is 50
        // wide and starts at 160.
        if (img.fillMethod == FillMethod::Horizontal) {
            part.width = r.width * fill;
            if (img.fillOrigin == 1) part.x = r.x + r.width - part.width;
        } else {
            part.height = r.height * fill;
            if (img.fillOrigin != 1) part.y = r.y + r.height - part.height;
        }
        // The texture is cropped by the same share as the rect, so a bar is uncovered as it fills
        // rather than squeezed.
        puv0 = UvAt(r, uv0, uv1, Vec2(part.x, part.y));
        puv1 = UvAt(r, uv0, uv1, Vec2(part.x + part.width, part.y + part.height));
    }
    if (!sliced) {
        batch_.Image(tex, Vec2(part.x, part.y), Vec2(part.x + part.width, part.y + part.height), puv0, puv1, col);
        return;
    }

    // Nine pieces: corners keep their shape, edges stretch one way, the middle both. A border
    // pixel covers one canvas unit, or less when the sprite would not fit the rect (a big
    // texture on a small button). A partial fill cuts the whole panel.
    const Texture& t = *sp->texture;
    // The sprite's size in texels, from its share of the texture.
    float sw = (sp->uvMax.x - sp->uvMin.x) * float(t.width), sh = (sp->uvMax.y - sp->uvMin.y) * float(t.height);
    // Screen pixels per border texel. A 64 by 64 sprite with border 16 on a 32 by 32 rect at scale
    // 2 gives fit 0.5 and b 8. The floor of 1 guards the division against an empty sprite.
    float fit = std::min({r.width / std::max(sw, 1.0f), r.height / std::max(sh, 1.0f), scale});
    // Half the rect is the limit, so opposite corners meet at most and never cross.
    float b = std::min({sp->border * fit, r.width * 0.5f, r.height * 0.5f});
    float bu = sp->border / float(t.width), bv = sp->border / float(t.height);
    const float xs[4] = {r.x, r.x + b, r.x + r.width - b, r.x + r.width};
    const float ys[4] = {r.y, r.y + b, r.y + r.height - b, r.y + r.height};
    const float us[4] = {uv0.x, uv0.x + bu, uv1.x - bu, uv1.x};
    const float vs[4] = {uv0.y, uv0.y + bv, uv1.y - bv, uv1.y};
    // The pieces are laid out for the full rect and then clipped, so the corners keep their size
    // and place while the fill changes.
    if (fill < 1) batch_.PushClip(part);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            batch_.Image(tex, Vec2(xs[i], ys[j]), Vec2(xs[i + 1], ys[j + 1]), Vec2(us[i], vs[j]),
                         Vec2(us[i + 1], vs[j + 1]), col);
    if (fill < 1) batch_.PopClip();
}

// Replaces lines_ with the lines of begin to end, broken at newlines and, when wrapWidth is above
// 0, between words. The lines point into the caller's text, which must stay alive and unchanged
// until DrawLines is done.
void UiDrawer::LayOut(const char* begin, const char* end, float px, float wrapWidth) {
    lines_.clear();
    // Trailing blanks are cut before measuring; otherwise they would push centred and
    // right-aligned lines to the left.
    auto add = [&](const char* s, const char* e) {
        const char* trimmed = e;
        while (trimmed > s && (trimmed[-1] == ' ' || trimmed[-1] == '\t')) --trimmed;
        lines_.push_back({s, trimmed, batch_.TextWidth(px, s, trimmed)});
    };
    for (const char* para = begin;;) {
        const char* nl = static_cast<const char*>(std::memchr(para, '\n', std::size_t(end - para)));
        if (!nl) nl = end;
        // An empty paragraph still takes a line, so blank lines keep their height. "a\n" gives two
        // lines, the second empty.
        if (para == nl) add(para, para);
        for (const char* s = para; s < nl;) {
            const char* e = wrapWidth > 0 ? batch_.WrapPosition(px, s, nl, wrapWidth) : nl;
            // A single word wider than the rect still moves on, one character at least.
            if (e <= s) e = std::min(nl, s + Utf8Length(static_cast<unsigned char>(*s)));
            add(s, e);
            // The blanks at a break are dropped so the next line starts on a word; those at the
            // start of a paragraph stay.
            s = e;
            while (s < nl && (*s == ' ' || *s == '\t')) ++s;
        }
        if (nl == end) break;
        para = nl + 1;
    }
}

void UiDrawer::DrawLines(float px, const Rect& r, int alignH, int alignV, uint32_t col, float dx,
                         float dy, int bold) {
    // Each line, blank or not, is px high. Three lines at 20 in a rect 100 high take 60, so middle
    // alignment starts 20 below the top. Text taller than the rect runs over it, as no clip is set
    // here.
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
            batch_.Text(px, Vec2(std::round(x + dx), std::round(y + dy)), col, line.begin, line.end, bold);
        y += px;
    }
}

// Lays the text out once and draws the same lines twice, first the shadow or highlight and then
// the text itself.
void UiDrawer::DrawText(const Text& t, const Rect& r, Color tint, float scale) {
    if (t.text.empty()) return;
    const float px = std::max(4.0f, float(t.fontSize) * scale);
    const char* begin = t.text.data();
    LayOut(begin, begin + t.text.size(), px, r.width);
    const int h = int(t.alignH), v = int(t.alignV);
    // A soft shadow under light text, a faint highlight under dark text: readable on any backdrop.
    const float off = std::max(1.0f, std::round(px * 0.06f));
    const bool light = Luminance(tint) > 0.55f;
    // Passing the tint's alpha makes this layer fade together with the text.
    const uint32_t under = light ? Col(Color(0.2f, 0.08f, 0.12f, 0.35f), tint.a) : Col(Color(1, 1, 1, 0.45f), tint.a);
    const uint32_t col = Col(tint);
    // Bold is the glyph widened in the atlas: one quad a glyph rather than two.
    const int bold = t.bold ? int(std::max(1.0f, std::round(px * 0.045f))) : 0;
    // Must come first, since the batch draws in the order things are added. At px 40, off is 2:
    // the shadow of light text moves 1 right and 2 down, the highlight of dark text just 2 down.
    DrawLines(px, r, h, v, under, light ? off * 0.5f : 0, off, bold);
    DrawLines(px, r, h, v, col, 0, 0, bold);
}

// Fills the whole screen except the hole with four bands: full-width ones above and below, and one
// on each side. They share edges without overlapping, so a translucent tint is not laid on twice.
void UiDrawer::DrawCutout(const CutoutOverlay& overlay, Color tint) {
    const float W = float(width_), H = float(height_);
    Rect hole = overlay.HoleScreenRect();
    // A hole partly off screen is cut to the screen. On a screen 800 wide, one from -50 to 100
    // becomes 0 to 100 and the left band has no width.
    float x0 = std::clamp(hole.x, 0.0f, W), x1 = std::clamp(hole.x + hole.width, 0.0f, W);
    float y0 = std::clamp(hole.y, 0.0f, H), y1 = std::clamp(hole.y + hole.height, 0.0f, H);
    // A hole of negative size would make the bands overlap; it is closed to nothing instead, and
    // the tint covers the screen.
    if (x1 < x0) x1 = x0;
    if (y1 < y0) y1 = y0;
    const uint32_t col = Col(tint);
    batch_.RectFilled(Vec2(0, 0), Vec2(W, y0), col);
    batch_.RectFilled(Vec2(0, y1), Vec2(W, H), col);
    batch_.RectFilled(Vec2(0, y0), Vec2(x0, y1), col);
    batch_.RectFilled(Vec2(x1, y0), Vec2(W, y1), col);
}

void UiDrawer::DrawSlider(const Slider& s, const Rect& r, float alpha) {
    if (r.width <= 0 || r.height <= 0) return;
    const float t = Clamp01(s.normalizedValue());
    const float cy = r.y + r.height * 0.5f, th = std::max(2.0f, r.height * 0.36f);
    // The knob's centre runs the full width, so at either end half the knob lies outside r. On a
    // 200 by 20 slider at 0.25, it sits 50 from the left with radius 10.
    const float knob = r.height * 0.5f, x = r.x + r.width * t;
    const Color state = s.CurrentColor();
    batch_.RectFilled(Vec2(r.x, cy - th * 0.5f), Vec2(r.x + r.width, cy + th * 0.5f), Col(style.track, alpha),
                      th * 0.5f);
    if (t > 0)
        batch_.RectFilled(Vec2(r.x, cy - th * 0.5f), Vec2(x, cy + th * 0.5f),
                          Col(Mul(style.accent, state), alpha), th * 0.5f);
    // Added after the track and fill and before the knob, so the shadow falls on the bar and the
    // knob hides most of it.
    batch_.CircleFilled(Vec2(x, cy + knob * 0.12f), knob, Col(style.shadow, alpha));
    batch_.CircleFilled(Vec2(x, cy), knob, Col(Mul(style.handle, state), alpha));
    batch_.CircleOutline(Vec2(x, cy), knob - 1.0f, Col(Mul(style.accent, state), alpha), std::max(1.5f, knob * 0.14f));
}

void UiDrawer::DrawScrollbar(const Scrollbar& bar, const Rect& r, float alpha) {
    if (r.width <= 0 || r.height <= 0) return;
    // Half the shorter side gives fully round ends for both upright and level bars.
    const float round = std::min(r.width, r.height) * 0.5f;
    batch_.RectFilled(Vec2(r.x, r.y), Vec2(r.x + r.width, r.y + r.height), Col(style.track, alpha), round);
    Rect h = bar.HandleScreenRect();
    // The handle's radius shrinks by the same inset, so its ends follow the track's. At most 0.3
    // of round is taken, so round - in stays positive on thin bars.
    const float in = std::min(2.0f, round * 0.3f);
    batch_.RectFilled(Vec2(h.x + in, h.y + in), Vec2(h.x + h.width - in, h.y + h.height - in),
                      Col(Mul(style.accent, bar.CurrentColor()), alpha), round - in);
}

// Draws the option's picture at the left of the row and returns the room it takes, which callers
// add to the label's x. With a row 40 high and pad 6, the side is 32 and the result 35. It returns
// 0 when there is nothing to show, including for an option outside optionImages.
float UiDrawer::DrawOptionImage(const Dropdown& dd, int option, const Rect& row, float pad, float alpha) {
    if (option < 0 || option >= int(dd.optionImages.size())) return 0;
    const Sprite* sp = dd.optionImages[std::size_t(option)].get();
    const unsigned gl = sp && sp->texture ? batch_.TextureId(sp->texture) : 0;
    if (!gl) return 0;
    const float side = row.height * 0.8f, x = row.x + pad, y = row.y + (row.height - side) * 0.5f;
    batch_.Image(gl, Vec2(x, y), Vec2(x + side, y + side), sp->uvMin, sp->uvMax, Col(Color::White(), alpha));
    return side + pad * 0.5f;
}

void UiDrawer::DrawDropdownBox(const Dropdown& dd, const Rect& r, float alpha) {
    if (r.width <= 0 || r.height <= 0) return;
    // a is half the arrow's width, and the arrow's right tip ends pad short of the box's edge.
    const float pad = r.height * 0.3f, a = r.height * 0.14f;
    const float ax = r.x + r.width - pad - a, ay = r.y + r.height * 0.5f;
    const uint32_t arrow = Col(Mul(style.accent, dd.CurrentColor()), alpha);
    // Down while closed, up while the list is open.
    const float dir = dd.expanded() ? -1.0f : 1.0f;
    batch_.TriangleFilled(Vec2(ax - a, ay - a * 0.5f * dir), Vec2(ax + a, ay - a * 0.5f * dir),
                          Vec2(ax, ay + a * 0.6f * dir), arrow);
    if (dd.options.empty()) return;
    const bool chosen = dd.value() != Dropdown::kNothingChosen;
    // Relies on value() being a valid index whenever it is not kNothingChosen.
    const std::string& caption = chosen ? dd.options[std::size_t(dd.value())] : dd.placeholder;
    const float px = std::round(r.height * 0.44f);
    const char* begin = caption.data();
    LayOut(begin, begin + caption.size(), px, 0);
    const float picture = DrawOptionImage(dd, dd.value(), r, pad * 0.5f, alpha);
    // Leaves pad on both sides and 2a for the arrow, so the text area ends where the arrow begins.
    // A 200 by 40 box without a picture has pad 12 and a 5.6, so the area is 164.8 wide and ends
    // at 176.8. The caption is not wrapped, and the clip cuts off what does not fit.
    Rect inner{r.x + pad + picture, r.y, r.width - pad * 2 - a * 2 - picture, r.height};
    batch_.PushClip(Rect{inner.x, r.y, inner.width, r.height});
    DrawLines(px, inner, int(TextAlignH::Left), int(TextAlignV::Middle), Col(style.text, alpha), 0, 0);
    batch_.PopClip();
}

void UiDrawer::DrawDropdownList(const OpenList& open) {
    const Dropdown& dd = *open.dropdown;
    const int n = int(dd.options.size());
    if (n == 0) return;
    // The panel spans from the first row's top left to the last row's bottom right, so the rows
    // must run downwards in option order.
    Rect first = dd.OptionScreenRect(0), last = dd.OptionScreenRect(n - 1);
    const Vec2 p0(first.x, first.y), p1(last.x + last.width, last.y + last.height);
    const float round = std::min(first.height * 0.3f, 12.0f), alpha = open.alpha;
    batch_.RectFilled(Vec2(p0.x + 2, p0.y + 4), Vec2(p1.x + 2, p1.y + 5), Col(style.shadow, alpha), round);
    batch_.RectFilled(p0, p1, Col(style.panel, alpha), round);
    const float px = std::round(first.height * 0.44f), pad = first.height * 0.3f;
    for (int i = 0; i < n; ++i) {
        Rect row = dd.OptionScreenRect(i);
        // The chosen row gets a highlight in place of the line at its top, and the first row needs
        // no line as the panel's edge is there.
        if (i == dd.value())
            batch_.RectFilled(Vec2(row.x + 3, row.y + 2), Vec2(row.x + row.width - 3, row.y + row.height - 2),
                              Col(style.highlight, alpha), round * 0.8f);
        else if (i > 0)
            batch_.Line(Vec2(row.x + pad, row.y), Vec2(row.x + row.width - pad, row.y), Col(style.track, alpha));
        const std::string& label = dd.options[std::size_t(i)];
        // lines_ is refilled for each row, so a label must be drawn before the next one is laid
        // out.
        LayOut(label.data(), label.data() + label.size(), px, 0);
        // A greyed option is there to be seen, not chosen.
        const float a = dd.IsOptionEnabled(i) ? alpha : alpha * 0.35f;
        const float picture = DrawOptionImage(dd, i, row, pad * 0.5f, a);
        DrawLines(px, Rect{row.x + pad + picture, row.y, row.width - pad * 2 - picture, row.height}, int(TextAlignH::Left),
                  int(TextAlignV::Middle), Col(style.text, a), 0, 0);
    }
    // Drawn last so that row highlights and pictures do not cover the border.
    batch_.RectOutline(p0, p1, Col(style.track, alpha), round, 1.5f);
}

}  // namespace wumple::platform
