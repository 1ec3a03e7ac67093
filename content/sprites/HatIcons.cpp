/*
 * Draws the hat pictures and two related ones as layered vector shapes, in coordinates that run
 * from 0 to 64 with y growing downwards. AddHatIcons files the drawing functions in a map under
 * their names, and they run later, when someone looks one up and hands it a canvas. Later shapes
 * cover earlier ones, so the order of calls inside a drawing decides what is in front. The outline
 * width is state on the canvas: details without an outline run inside Bare, which puts the
 * caller's width back afterwards.
 */
#include "content/sprites/HatIcons.h"

#include <cmath>

namespace wumple::content {

using platform::Color;
using platform::Vec2;
using Canvas = VectorCanvas;

namespace {

constexpr Color Ink = Color::Hex(0x4a2b3a);
Color C(uint32_t hex, float a = 1.0f) { return Color::Hex(hex, a); }

// The upper stop is c blended towards white by lighten: 0 leaves one flat colour, 1 would start at
// pure white. top and bottom are canvas heights, so moving a shape means moving these as well.
Paint Soft(Color c, float top, float bottom, float lighten = 0.35f) {
    return Paint::Linear({0, top}, platform::Lerp(c, Color::White(), lighten), {0, bottom}, c);
}

// Saves the width instead of assuming one, so nested use works: Gloss inside another Bare finds 0
// and puts 0 back.
template <class Fn>
void Bare(Canvas& c, Fn&& fn) {
    const float w = c.outlineWidth;
    c.outlineWidth = 0;
    fn();
    c.outlineWidth = w;
}

void Gloss(Canvas& c, Vec2 at, Vec2 r, float rot = -30) {
    Bare(c, [&] { c.Ellipse(at, r, C(0xffffff, 0.6f), rot); });
}

// A brimmed hat seen from the front: the plain hat and the shamrock top hat.
void TopHat(Canvas& c, Color felt, Color band, float top) {
    // The brim goes first so the crown covers its middle. The band stays at y 40 to 46 whatever
    // top is, so top has to lie well above 40; the callers pass 18 and 10.
    c.Ellipse({32, 50}, {27, 6}, Soft(felt, 44, 56, 0.2f));
    c.RoundedRect({17, top}, {47, 50}, 4, Soft(felt, top, 50));
    c.RoundedRect({17, 40}, {47, 46}, 1, band);
    Gloss(c, {22, top + 8}, {2, 5}, 0);
}

void Clown(Canvas& c) {
    c.Polygon({{14, 52}, {32, 10}, {50, 52}}, Soft(C(0xf2545b), 10, 52));
    Bare(c, [&] {
        c.Circle({32, 38}, 4, C(0x58c4f2));
        c.Circle({27, 27}, 3, C(0xffd84a));
        c.Circle({36, 20}, 2.5f, C(0x58c4f2));
    });
    c.Ellipse({32, 53}, {22, 6}, Soft(C(0xfff4e0), 47, 59, 0.5f));
    c.Circle({32, 10}, 6, Soft(C(0xffd84a), 4, 16));
}

void Povar(Canvas& c) {
    const Paint white = Soft(C(0xffffff), 8, 40, 0);
    // The smallest of the three circle distances is their union, so the lobes fill as one shape.
    // They reach down to y 40, and the band drawn next starts at 34 and hides the middle of that
    // edge.
    c.FillSdf({6, 6}, {58, 44},
              [](Vec2 u) {
                  float d = Canvas::CircleSdf(u, {20, 28}, 12);
                  d = std::min(d, Canvas::CircleSdf(u, {32, 20}, 14));
                  return std::min(d, Canvas::CircleSdf(u, {44, 28}, 12));
              },
              Paint::Linear({0, 6}, C(0xffffff), {0, 44}, C(0xe4e8f0)));
    c.RoundedRect({18, 34}, {46, 56}, 3, white);
    Bare(c, [&] { c.Line({22, 50}, {42, 50}, 2, C(0xd0d6e2)); });
}

void Snail(Canvas& c) {
    c.FillSdf({4, 40}, {60, 56},
              [](Vec2 u) { return Canvas::RoundedRectSdf(u, {6, 44}, {58, 54}, 5); },
              Soft(C(0xc8e07a), 44, 54));
    c.Line({50, 44}, {54, 30}, 2.5f, C(0xa8c85a));
    c.Line({54, 44}, {60, 32}, 2.5f, C(0xa8c85a));
    Bare(c, [&] {
        c.Circle({54, 29}, 3, Ink);
        c.Circle({60, 31}, 3, Ink);
    });
    c.Circle({28, 32}, 17, Soft(C(0xd98a4a), 15, 49));
    Bare(c, [&] {
        c.Arc({28, 32}, 11, 0, 300, 3, C(0x8c4f2b));
        c.Arc({29, 32}, 5, 40, 320, 3, C(0x8c4f2b));
    });
    Gloss(c, {20, 23}, {3, 2});
}

void Carlson(Canvas& c) {
    c.Line({32, 14}, {32, 30}, 3, C(0x6b4a3b));
    c.Ellipse({19, 12}, {13, 4}, Soft(C(0xf2545b), 8, 16), 0);
    c.Ellipse({45, 12}, {13, 4}, Soft(C(0xffd84a), 8, 16), 0);
    c.Circle({32, 12}, 3.5f, C(0x6b4a3b));
    // The larger of two distances is an intersection: the ellipse reaches from y 28 to 72 and the
    // second term drops what lies below 50, leaving a dome. At (32, 51) that term is 1, positive,
    // so the point is outside.
    c.FillSdf({8, 26}, {56, 52},
              [](Vec2 u) { return std::max(Canvas::EllipseSdf(u, {32, 50}, {24, 22}), u.y - 50.0f); },
              Soft(C(0x5b8def), 28, 50));
    c.Ellipse({40, 51}, {18, 4}, C(0xffd84a));
    Gloss(c, {22, 38}, {3, 6}, 20);
}

void Indeec(Canvas& c) {
    const uint32_t colours[] = {0xf2545b, 0xffd84a, 0x58c4f2, 0xffffff, 0x58c4f2, 0xffd84a, 0xf2545b};
    for (int i = 0; i < 7; ++i) {
        // The feathers fan out from -0.99 to 0.99 radians. The middle one (i = 3) has its base at
        // (32, 44) and tip at (32, 8), so its ellipse is centred on (32, 26). The 57.3 turns
        // radians into the degrees the ellipse takes.
        const float a = (float(i) - 3) * 0.33f;
        const Vec2 base{32 + std::sin(a) * 14, 44};
        const Vec2 tip{32 + std::sin(a) * 30, 44 - std::cos(a) * 36};
        c.Ellipse((base + tip) * 0.5f, {4.5f, 16}, Soft(C(colours[i]), tip.y, base.y, 0.2f), a * 57.3f);
    }
    c.RoundedRect({10, 42}, {54, 52}, 3, Soft(C(0xb5651d), 42, 52));
    Bare(c, [&] {
        for (float x : {18.0f, 32.0f, 46.0f}) c.Circle({x, 47}, 2.5f, C(0x3cc3b4));
    });
}

void Patrick(Canvas& c) {
    TopHat(c, C(0x2f9e57), C(0x2b1d26), 10);
    c.RoundedRect({27, 39}, {37, 47}, 1.5f, C(0xffc93c));
    Bare(c, [&] {
        for (Vec2 leaf : {Vec2{38, 22}, Vec2{43, 22}, Vec2{40.5f, 18}}) c.Circle(leaf, 3, C(0x9de05a));
    });
}

void Vedma(Canvas& c) {
    c.Ellipse({32, 52}, {28, 6}, Soft(C(0x4b2d6b), 46, 58, 0.2f));
    c.Polygon({{16, 50}, {26, 20}, {38, 6}, {34, 22}, {48, 50}}, Soft(C(0x5b3a80), 6, 50));
    // The slanted ends follow the hat's sides: at y 43 the left side is at x 18.3 and the band
    // starts at 18.5. A new outline above needs new ends here.
    c.Polygon({{18.5f, 43}, {45.5f, 43}, {47, 48}, {17, 48}}, C(0x9de05a));
    Bare(c, [&] { c.RoundedRect({28, 42}, {36, 49}, 1, C(0xffc93c)); });
}

void Angel(Canvas& c) {
    c.Ring({32, 30}, 22, 7, Soft(C(0xffd84a), 8, 52, 0.45f));
    Bare(c, [&] {
        c.Arc({32, 30}, 22, 200, 250, 2.5f, C(0xffffff, 0.8f));
        for (auto [x, y] : {std::pair{10.0f, 10.0f}, {54.0f, 12.0f}, {50.0f, 52.0f}}) c.Circle({x, y}, 2, C(0xfff1a8));
    });
}

void Viking(Canvas& c) {
    // The horns come first so that the helmet and its rim hide their roots.
    c.Polygon({{12, 38}, {2, 16}, {6, 12}, {20, 30}}, Soft(C(0xfff4e0), 12, 38, 0.2f));
    c.Polygon({{52, 38}, {62, 16}, {58, 12}, {44, 30}}, Soft(C(0xfff4e0), 12, 38, 0.2f));
    c.FillSdf({10, 16}, {54, 52},
              [](Vec2 u) { return std::max(Canvas::EllipseSdf(u, {32, 48}, {22, 30}), u.y - 48.0f); },
              Soft(C(0xaab4c4), 18, 48));
    c.RoundedRect({8, 44}, {56, 52}, 3, Soft(C(0xd9a441), 44, 52));
    Bare(c, [&] { c.Line({32, 20}, {32, 44}, 3, C(0x8c96a8)); });
    Gloss(c, {22, 30}, {3, 6}, 20);
}

void HatOff(Canvas& c) {
    c.Ellipse({32, 46}, {22, 5}, Soft(C(0xc9d2dc), 40, 52, 0.2f));
    c.RoundedRect({20, 20}, {44, 46}, 4, Soft(C(0xc9d2dc), 20, 46));
    Bare(c, [&] {
        c.Ring({32, 33}, 25, 5, C(0xf2545b));
        c.Line({15, 50}, {49, 16}, 5, C(0xf2545b));
    });
}

// A film clapper with a play sign: this one comes with watching an advert.
void AdVideo(Canvas& c) {
    c.RoundedRect({6, 20}, {58, 56}, 6, Soft(C(0x7e8ef1), 20, 56));
    c.Polygon({{8, 10}, {56, 4}, {57, 14}, {9, 20}}, C(0x4a3b6b));
    Bare(c, [&] {
        for (float x : {16.0f, 30.0f, 44.0f}) c.Polygon({{x, 9}, {x + 6, 8}, {x + 3, 17}, {x - 3, 18}}, C(0xffffff));
        c.Polygon({{26, 28}, {42, 38}, {26, 48}}, C(0xffffff));
    });
}

}  // namespace

// emplace leaves an existing entry alone, so a name already in the map keeps its painter.
void AddHatIcons(IconPainterMap& p) {
    p.emplace("hat_plain", [](Canvas& c) { TopHat(c, C(0x6b7fa8), C(0xf2545b), 18); });
    p.emplace("hat_clown", Clown);
    p.emplace("hat_povar", Povar);
    p.emplace("hat_snail", Snail);
    p.emplace("hat_carlson", Carlson);
    p.emplace("hat_indeec", Indeec);
    p.emplace("hat_patrick", Patrick);
    p.emplace("hat_vedma", Vedma);
    p.emplace("hat_angel", Angel);
    p.emplace("hat_viking", Viking);
    p.emplace("hat_off", HatOff);
    p.emplace("ad_video", AdVideo);
}

}  // namespace wumple::content
