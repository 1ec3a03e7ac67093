/*
 * Holds the drawing routines for the game's icons and bakes them into one sprite atlas. A name
 * leads through a map, built on first use and joined with the entries from AddHatIcons, to a
 * function that paints layered shapes in design units, 64 high and 64 or 128 wide. Paint sets the
 * common outline on the canvas before it runs that function, and drawings that change the width
 * put it back. BuildAtlas sums the icon sizes, picks a square texture with room to spare, then
 * goes through the same names again and paints each into its own sprite.
 */
#include "content/sprites/IconPainter.h"

#include "content/sprites/HatIcons.h"

#include <cmath>
#include <functional>
#include <map>

namespace wumple::content {

using platform::Color;
using platform::Vec2;
using platform::kPi;

namespace {

using Canvas = VectorCanvas;

// Serves both as the outline colour that Paint sets and as the fill of eyes, clock hands and the
// like. HatIcons.cpp keeps its own constant with the same value and Notes spells it out, so a
// change of tone has to be made there too.
constexpr Color Ink = Color::Hex(0x4a2b3a);
Color C(uint32_t hex, float a = 1.0f) { return Color::Hex(hex, a); }

// Vertical gradient from a lighter top to the colour at the bottom: the soft "toy" look.
Paint Soft(Color c, float top, float bottom, float lighten = 0.35f) {
    // lighten is the share of white in the upper stop. With 0 both stops are c and the fill is
    // flat, which the white carton and the toilet use.
    Color light = platform::Lerp(c, Color::White(), lighten);
    return Paint::Linear({0, top}, light, {0, bottom}, c);
}

// Switches the outline off for the highlight alone, so it can be called between outlined shapes.
// Inside NoOutline it finds a width of 0 and restores 0, so the block around it stays without
// outlines.
void Shine(Canvas& c, Vec2 at, Vec2 r, float rot = -30) {
    float w = c.outlineWidth;
    c.outlineWidth = 0;
    c.Ellipse(at, r, C(0xffffff, 0.75f), rot);
    c.outlineWidth = w;
}

// The width is read from the canvas, not assumed to be the 2.5 that Paint sets, so the blocks
// nest: an inner one restores 0 and the outer one the real width.
template <class Fn>
void NoOutline(Canvas& c, Fn&& fn) {
    float w = c.outlineWidth;
    c.outlineWidth = 0;
    fn();
    c.outlineWidth = w;
}

// Samples the well-known heart curve at 64 angles without repeating the first point. The curve is
// 32 wide, so size / 32 makes the heart exactly size units wide. It is taller below than above:
// with size 32 the tip lies 17 units under center.
std::vector<Vec2> HeartPoints(Vec2 center, float size) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 64; ++i) {
        float t = 2 * kPi * float(i) / 64.0f;
        // sin(t) is negative for half of the turn, and pow of a negative base is defined only for
        // whole exponents; a fractional one here would give NaN points.
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The curve's y grows upwards and the canvas's downwards, hence the minus; without it the
        // heart stands on its head.
        pts.push_back(center + Vec2{x, -y} * (size / 32.0f));
    }
    return pts;
}

// Alternates outer and inner corners, starting straight up at -90 degrees. With 5 points the step
// is 36 degrees: i = 0 is the top tip, i = 1 the notch beside it, and i = 5 the notch straight
// below the centre.
std::vector<Vec2> StarPoints(Vec2 center, float outer, float inner, int points = 5) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        float a = -kPi / 2 + kPi * float(i) / float(points);
        float r = (i % 2) ? inner : outer;
        pts.push_back(center + Vec2{std::cos(a), std::sin(a)} * r);
    }
    return pts;
}

void Heart(Canvas& c, Vec2 center, float size, Color col) {
    // The gradient runs half a size above and below the center. Whether the heart has an outline
    // depends on the caller: Smiley draws it with one, Bowl calls it inside NoOutline.
    c.Polygon(HeartPoints(center, size), Soft(col, center.y - size * 0.5f, center.y + size * 0.5f));
    Shine(c, center + Vec2{-size * 0.28f, -size * 0.2f}, {size * 0.12f, size * 0.07f}, -40);
}

void Apple(Canvas& c, Vec2 o, float s) {
    // Maps a point of the 64-unit drawing to the place and scale asked for. It handles points
    // only, so radii, line widths and the gradient's heights have to be multiplied by s
    // separately, as below.
    auto P = [&](float x, float y) { return o + Vec2{x, y} * s; };
    c.Line(P(32, 20), P(35, 9), 4 * s, C(0x8b5a3c));
    c.Ellipse(P(42, 12), Vec2{9, 4.5f} * s, C(0x7bc86c), -25);
    // The two ellipses are joined by taking the smaller distance, which leaves the dip at the top:
    // each peaks at y 20, but where they meet, at x 32, the edge is at about 23.6.
    c.FillSdf(P(8, 16), P(56, 60),
              [&](Vec2 u) {
                  return std::min(Canvas::EllipseSdf(u, P(23, 38), Vec2{15, 18} * s),
                                  Canvas::EllipseSdf(u, P(41, 38), Vec2{15, 18} * s));
              },
              Soft(C(0xf2545b), 18 * s + o.y, 58 * s + o.y));
    Shine(c, P(20, 30), Vec2{4, 6} * s, 20);
}

void Pot(Canvas& c) {
    // Steam curls.
    NoOutline(c, [&] {
        for (float x : {24.0f, 34.0f}) c.Polyline({{x, 14}, {x + 3, 10}, {x, 6}, {x + 3, 2}}, 2.5f, C(0xb8c4d6));
    });
    // The handles reach 3 units under the pot's sides (x 11 to 14 on the left), and the body drawn
    // after them covers those ends. Lid and knob follow in the same way, each overlapping the part
    // below, so no gap opens between them.
    c.RoundedRect({6, 30}, {14, 36}, 3, C(0x444a57));
    c.RoundedRect({50, 30}, {58, 36}, 3, C(0x444a57));
    c.RoundedRect({11, 26}, {53, 56}, 8, Soft(C(0xe85d5d), 26, 56));
    c.RoundedRect({8, 20}, {56, 28}, 4, Soft(C(0xc94848), 20, 28, 0.25f));
    c.RoundedRect({27, 14}, {37, 21}, 3, C(0x444a57));
    Shine(c, {18, 38}, {3, 7}, 0);
    c.Circle({32, 42}, 5, C(0xffffff, 0.9f));
}

void Bathtub(Canvas& c) {
    // Bubbles above the rim.
    for (auto [x, y, r] : {std::tuple{18.0f, 24.0f, 7.0f}, {29.0f, 20.0f, 8.0f}, {41.0f, 23.0f, 7.0f}, {50.0f, 28.0f, 5.0f}})
        c.Circle({x, y}, r, Soft(C(0xcfeeff), y - r, y + r, 0.6f));
    c.Line({14, 50}, {11, 58}, 4, C(0xc9a227));
    c.Line({50, 50}, {53, 58}, 4, C(0xc9a227));
    // The rounded rectangle starts up at y 14 and everything above 30 is cut away. Its upper
    // corners, 14 units in radius, end at 28 and so vanish: the tub gets straight sides at the top
    // and round corners only at the bottom. The rim drawn next covers the cut.
    c.FillSdf({4, 28}, {60, 54},
              [](Vec2 u) {
                  return std::max(Canvas::RoundedRectSdf(u, {6, 14}, {58, 54}, 14), 30.0f - u.y);
              },
              Soft(C(0x6ec6ff), 30, 54, 0.5f));
    c.RoundedRect({4, 29}, {60, 34}, 2.5f, C(0xf2f7ff));
    // Rubber duck peeking out.
    c.Circle({44, 12}, 6, C(0xffd25a));
    c.Ellipse({50, 13}, {3.5f, 2}, C(0xff9a3c));
    NoOutline(c, [&] { c.Circle({45, 10}, 1.3f, Ink); });
}

void Bed(Canvas& c) {
    // Side view: tall headboard on the left, pillow, and a blanket with its sheet folded over.
    c.RoundedRect({4, 14}, {14, 58}, 4, Soft(C(0xa8744f), 14, 58));
    c.RoundedRect({52, 30}, {60, 58}, 3, Soft(C(0xa8744f), 30, 58));
    // The mattress overlaps both boards by 2 units. Pillow, blanket and folded sheet then go on in
    // that order, so the sheet at x 29 hides the seam where the blanket begins at 30 and also the
    // pillow's right end at 31.
    c.RoundedRect({12, 38}, {54, 52}, 4, C(0xffffff));
    c.Ellipse({22, 33}, {9, 6}, Soft(C(0xf2f2fa), 27, 39, 0.5f));
    c.RoundedRect({30, 30}, {55, 50}, 5, Soft(C(0x7e8ef1), 30, 50));
    c.RoundedRect({29, 29}, {37, 50}, 3, C(0xdfe4ff));
    NoOutline(c, [&] {
        for (float x : {42.0f, 49.0f}) c.Circle({x, 40}, 2, C(0xffffff, 0.7f));
    });
}

void Sofa(Canvas& c) {
    c.RoundedRect({12, 16}, {52, 38}, 8, Soft(C(0xf08a5d), 16, 38));
    c.RoundedRect({14, 34}, {50, 46}, 5, Soft(C(0xf6a27d), 34, 46));
    c.RoundedRect({4, 28}, {16, 50}, 6, Soft(C(0xd9714a), 28, 50));
    c.RoundedRect({48, 28}, {60, 50}, 6, Soft(C(0xd9714a), 28, 50));
    c.Line({12, 50}, {12, 57}, 4, C(0x7a4b36));
    c.Line({52, 50}, {52, 57}, 4, C(0x7a4b36));
    NoOutline(c, [&] { c.Line({32, 20}, {32, 34}, 1.5f, C(0xc96a45)); });
}

void Carrot(Canvas& c) {
    // The extra 40 degrees in the rotation tilt the whole tuft along the root, whose axis from
    // about (44, 13) to (8, 56) leans by that much. The three leaves end up at 15, 40 and 65
    // degrees; a carrot drawn at another slant needs another offset.
    for (auto [dx, rot] : {std::pair{-5.0f, -25.0f}, {0.0f, 0.0f}, {5.0f, 25.0f}})
        c.Ellipse({44 + dx, 14}, {3.5f, 9}, C(0x6cc35a), rot + 40);
    c.Polygon({{50, 16}, {38, 11}, {8, 56}}, Soft(C(0xff8c2b), 10, 56));
    NoOutline(c, [&] {
        c.Line({38, 20}, {43, 22}, 2, C(0xd96b14));
        c.Line({30, 31}, {36, 33}, 2, C(0xd96b14));
        c.Line({23, 42}, {28, 43}, 2, C(0xd96b14));
    });
}

void Cake(Canvas& c) {
    c.RoundedRect({6, 52}, {58, 58}, 3, C(0xe0e6f0));
    c.RoundedRect({10, 36}, {54, 54}, 5, Soft(C(0xc98b5a), 36, 54));
    // The upper tier overlaps the lower one from y 36 to 38, and the icing line drawn next zigzags
    // over that seam.
    c.RoundedRect({14, 22}, {50, 38}, 5, Soft(C(0xffb3c7), 22, 38));
    NoOutline(c, [&] {
        // Icing drips.
        c.Polyline({{12, 38}, {18, 42}, {24, 38}, {30, 43}, {36, 38}, {42, 42}, {48, 38}, {52, 40}}, 3, C(0xffe8f0));
        c.Polyline({{16, 24}, {22, 27}, {28, 24}, {34, 27}, {40, 24}, {46, 27}}, 2.5f, C(0xffffff));
    });
    c.Line({32, 22}, {32, 12}, 3, C(0x8fd3ff));
    NoOutline(c, [&] { c.Ellipse({32, 8}, {2.5f, 4}, C(0xffc83d)); });
}

void Milk(Canvas& c) {
    c.Polygon({{16, 24}, {32, 10}, {48, 24}, {48, 58}, {16, 58}}, Soft(C(0xffffff), 10, 58, 0));
    c.Polygon({{20, 10}, {44, 10}, {48, 24}, {16, 24}}, C(0xe8eef7));
    c.RoundedRect({16, 30}, {48, 50}, 2, Soft(C(0x5aa7f0), 30, 50));
    NoOutline(c, [&] {
        c.Ellipse({32, 40}, {9, 6}, C(0xffffff));
        c.Circle({29, 39}, 1.8f, Ink);
        c.Circle({35, 39}, 1.8f, Ink);
    });
}

void Bread(Canvas& c) {
    // The crust is the union of two round lobes and a rounded block. The crumb below repeats the
    // recipe with its block 4 units further in at the sides and bottom, so a change to the loaf's
    // shape has to be made in both.
    c.FillSdf({6, 10}, {58, 56},
              [](Vec2 u) {
                  float top = std::min(Canvas::CircleSdf(u, {20, 24}, 14), Canvas::CircleSdf(u, {44, 24}, 14));
                  float body = Canvas::RoundedRectSdf(u, {10, 22}, {54, 56}, 6);
                  return std::min(top, body);
              },
              Soft(C(0xd9954a), 10, 56));
    c.FillSdf({12, 16}, {52, 52},
              [](Vec2 u) {
                  float top = std::min(Canvas::CircleSdf(u, {21, 26}, 10), Canvas::CircleSdf(u, {43, 26}, 10));
                  float body = Canvas::RoundedRectSdf(u, {14, 26}, {50, 52}, 4);
                  return std::min(top, body);
              },
              Soft(C(0xffe2a8), 16, 52));
    NoOutline(c, [&] {
        c.Circle({26, 38}, 1.6f, Ink);
        c.Circle({38, 38}, 1.6f, Ink);
        // The arc passes through 90 degrees, which lies straight below its centre because y grows
        // downwards; that makes it a smile.
        c.Arc({32, 41}, 3.5f, 20, 160, 1.6f, Ink);
    });
}

void Cheese(Canvas& c) {
    c.Polygon({{6, 46}, {56, 22}, {58, 54}, {6, 56}}, Soft(C(0xffd04a), 22, 56));
    // Shares the edge from (6, 46) to (56, 22) with the front face, so the two faces meet without
    // a gap. Move those corners in both polygons.
    c.Polygon({{6, 46}, {56, 22}, {44, 16}}, C(0xffe38a));
    NoOutline(c, [&] {
        for (auto [x, y, r] : {std::tuple{22.0f, 50.0f, 3.5f}, {38.0f, 44.0f, 4.5f}, {50.0f, 36.0f, 2.8f}, {48.0f, 50.0f, 2.5f}})
            c.Circle({x, y}, r, C(0xe0a92c));
    });
}

// The gift foods: a tin of beans, a fizzy soda, a sour lemon and a wrapped sweet.
void Beans(Canvas& c) {
    c.RoundedRect({14, 14}, {50, 56}, 4, Soft(C(0xc9d2dc), 14, 56));
    c.RoundedRect({14, 24}, {50, 46}, 2, C(0xe8553f));
    NoOutline(c, [&] {
        for (int k = 0; k < 3; ++k) c.Ellipse({24 + 8 * float(k), 35}, {3.5f, 2.5f}, C(0xb5542f), 20);
    });
    c.Ellipse({32, 14}, {18, 4}, C(0xe0e6f0));
}

void Soda(Canvas& c) {
    c.RoundedRect({20, 14}, {44, 58}, 6, Soft(C(0x59c2f0), 14, 58));
    c.RoundedRect({20, 28}, {44, 42}, 2, C(0xfff3c4));
    c.Line({36, 14}, {42, 4}, 3, C(0xff6b8a));
    NoOutline(c, [&] {
        // The remainder of y / 7 scatters the bubbles sideways without a table: 20 and 48 both
        // leave 6 and sit at x 33, while 53 leaves 4 and sits at 31.
        for (float y : {20.0f, 48.0f, 53.0f}) c.Circle({27 + std::fmod(y, 7.0f), y}, 1.8f, C(0xffffff, 0.8f));
    });
}

void Lemon(Canvas& c) {
    c.Ellipse({32, 34}, {22, 16}, Soft(C(0xffe14d), 18, 50), -20);
    NoOutline(c, [&] { c.Ellipse({25, 28}, {6, 3}, C(0xffffff, 0.6f), -20); });
    c.Ellipse({50, 24}, {4, 3}, C(0x7cc47a), -40);
}

void Candy(Canvas& c) {
    // The wrapper's ends point inwards to x 20 and 44. The sweet spans 18 to 46 and is drawn
    // afterwards, so it covers both points.
    c.Polygon({{8, 22}, {20, 32}, {8, 42}}, C(0xff8fb0));
    c.Polygon({{56, 22}, {44, 32}, {56, 42}}, C(0xff8fb0));
    c.Circle({32, 32}, 14, Soft(C(0xff5a7a), 18, 46));
    NoOutline(c, [&] { c.Arc({32, 32}, 8, 200, 320, 3, C(0xffffff, 0.8f)); });
}

void IceCream(Canvas& c) {
    c.Polygon({{18, 32}, {46, 32}, {32, 60}}, Soft(C(0xe3a857), 32, 60));
    NoOutline(c, [&] {
        c.Line({24, 36}, {38, 50}, 1.5f, C(0xb87a35));
        c.Line({40, 36}, {26, 50}, 1.5f, C(0xb87a35));
    });
    // The scoops go from bottom to top, so the upper one rests in front of the lower two and the
    // cherry in front of all. They hang down to y 38, over the cone's edge at 32.
    c.Circle({25, 28}, 10, Soft(C(0x9be3c8), 18, 38));
    c.Circle({39, 28}, 10, Soft(C(0xffb3c7), 18, 38));
    c.Circle({32, 16}, 10, Soft(C(0xfff0c2), 6, 26));
    c.Circle({32, 5}, 3.5f, C(0xe8384f));
    Shine(c, {28, 12}, {3, 2});
}

void Watermelon(Canvas& c) {
    Vec2 ctr{32, 20};
    // Builds the distance function for a half disc: inside the circle and below the line y = 20.
    // The inner lambda copies r and ctr, because r is a parameter of half and is gone once half
    // has returned.
    auto half = [&](float r) {
        return [=](Vec2 u) { return std::max(Canvas::CircleSdf(u, ctr, r), ctr.y - u.y); };
    };
    // Rind, pale layer and flesh are half discs of radius 28, 25 and 22 around one centre, painted
    // from large to small. Each leaves a band 3 units wide of the one before, and the flat cut
    // stays common to them.
    c.FillSdf({4, 20}, {60, 50}, half(28), C(0x4caf50));
    NoOutline(c, [&] {
        c.FillSdf({6, 20}, {58, 48}, half(25), C(0xdff5c8));
        c.FillSdf({8, 20}, {56, 46}, half(22), Soft(C(0xff5a6e), 20, 44, 0.2f));
        for (auto [x, y] : {std::pair{20.0f, 28.0f}, {32.0f, 34.0f}, {44.0f, 28.0f}, {26.0f, 38.0f}, {38.0f, 38.0f}, {32.0f, 25.0f}})
            c.Ellipse({x, y}, {1.5f, 2.5f}, Ink);
    });
}

void Cap(Canvas& c) {
    c.Ellipse({40, 44}, {20, 6}, Soft(C(0x3d7be0), 38, 50), -5);
    // The ellipse is centred on y 44 and cut there, leaving a dome from 16 to 44. It is drawn over
    // the peak, which therefore seems to come out from under it.
    c.FillSdf({8, 14}, {52, 46},
              [](Vec2 u) { return std::max(Canvas::EllipseSdf(u, {30, 44}, {22, 28}), u.y - 44.0f); },
              Soft(C(0x5aa0ff), 16, 44));
    NoOutline(c, [&] {
        c.Line({30, 17}, {30, 44}, 1.5f, C(0x2f66c0));
        c.Circle({30, 16}, 3, C(0x2f66c0));
        c.Ellipse({20, 30}, {3, 7}, C(0xffffff, 0.45f), 20);
    });
}

void Crown(Canvas& c) {
    c.Polygon({{8, 50}, {8, 20}, {20, 34}, {32, 12}, {44, 34}, {56, 20}, {56, 50}}, Soft(C(0xffc83d), 12, 50));
    c.RoundedRect({8, 44}, {56, 54}, 2, Soft(C(0xf5a623), 44, 54));
    // These three jewels sit on the tips of the polygon above and repeat its coordinates, so a tip
    // that moves must take its jewel along.
    c.Circle({32, 12}, 3.5f, C(0xff5a7a));
    c.Circle({8, 20}, 3, C(0x6ec6ff));
    c.Circle({56, 20}, 3, C(0x6ec6ff));
    NoOutline(c, [&] {
        c.Circle({32, 36}, 4, C(0xff5a7a));
        c.Circle({20, 44}, 2.5f, C(0x7bc86c));
        c.Circle({44, 44}, 2.5f, C(0x7bc86c));
        c.Ellipse({24, 26}, {2, 5}, C(0xffffff, 0.6f), 30);
    });
}

void PartyHat(Canvas& c) {
    c.Polygon({{12, 56}, {32, 8}, {52, 56}}, Soft(C(0xb07cf0), 8, 56));
    NoOutline(c, [&] {
        // The bands' ends follow the cone but stay about 0.7 units inside it: at y 35 the cone's
        // left side is at x 20.75 and the band starts at 21.5. They need new corners when the cone
        // changes.
        c.Polygon({{24, 28.8f}, {40, 28.8f}, {42.5f, 35}, {21.5f, 35}}, C(0xffd25a));
        c.Polygon({{18.2f, 43}, {45.8f, 43}, {48.3f, 49}, {15.7f, 49}}, C(0x6ee0c0));
        for (auto [x, y] : {std::pair{30.0f, 20.0f}, {36.0f, 40.0f}, {27.0f, 39.0f}}) c.Circle({x, y}, 1.6f, C(0xffffff));
    });
    c.RoundedRect({10, 52}, {54, 58}, 3, C(0xff8fb1));
    c.Circle({32, 8}, 5, C(0xff5a7a));
}

// Draws a bow around ctr at scale s. Loops and tails share one gradient, and the knot is painted
// after them to hide where they meet. The loops reach 28 * s to each side, so at scale 1.05 around
// x 32 they span 2.6 to 61.4, close to the full width of an icon.
void BowShape(Canvas& c, Vec2 ctr, float s, Color col) {
    auto P = [&](float x, float y) { return ctr + Vec2{x, y} * s; };
    Paint p = Soft(col, ctr.y - 16 * s, ctr.y + 16 * s);
    c.Polygon({P(-2, 0), P(-24, -14), P(-28, 0), P(-24, 14)}, p);
    c.Polygon({P(2, 0), P(24, -14), P(28, 0), P(24, 14)}, p);
    c.Polygon({P(-4, 4), P(-12, 22), P(-4, 20)}, p);
    c.Polygon({P(4, 4), P(12, 22), P(4, 20)}, p);
    c.Circle(P(0, 0), 6 * s, col);
    Shine(c, P(-18, -6), Vec2{4, 2} * s, -20);
}

void Button(Canvas& c, Vec2 min, Vec2 max, float r, uint32_t edge = 0xe26a8c, uint32_t face = 0xff8fb1) {
    // Glossy candy button: a darker base edge, a lighter face and a soft top shine.
    c.RoundedRect(min, max, r, C(edge));
    NoOutline(c, [&] {
        // The face is inset by 2 units at the sides, 1 at the top and 5 at the bottom, so the edge
        // colour shows mostly as a thick lower lip. Its radius shrinks by 2 to match, which means
        // r has to be larger than 2.
        c.RoundedRect(min + Vec2{2, 1}, max - Vec2{2, 5}, r - 2, Soft(C(face), min.y, max.y - 5, 0.45f));
        float w = max.x - min.x;
        // The shine is inset by 12 percent of the width and ends at 34 percent of the height. For
        // the round button, 4 to 60, that is x 10.7 to 53.3 and y 9 to 23; the wide one scales the
        // same way.
        c.RoundedRect(min + Vec2{w * 0.12f, 5}, Vec2{max.x - w * 0.12f, min.y + (max.y - min.y) * 0.34f}, r * 0.5f,
                      C(0xffffff, 0.45f));
    });
}

void Arrow(Canvas& c, bool left) {
    // Mirrors about the centre line for the left arrow, so the tip at 58 lands on 6. Every x of
    // the drawing has to go through here, the shine's included, or the two arrows stop being
    // mirror images.
    auto X = [&](float x) { return left ? 64 - x : x; };
    c.Polygon({{X(8), 24}, {X(34), 24}, {X(34), 10}, {X(58), 32}, {X(34), 54}, {X(34), 40}, {X(8), 40}},
              Soft(C(0x7bc86c), 10, 54));
    Shine(c, {X(20), 29}, {7, 2}, 0);
}

void Close(Canvas& c) {
    c.Circle({32, 32}, 26, Soft(C(0xf2545b), 6, 58));
    NoOutline(c, [&] {
        c.Line({22, 22}, {42, 42}, 7, C(0xffffff));
        c.Line({42, 22}, {22, 42}, 7, C(0xffffff));
    });
}

void Cloud(Canvas& c) {
    c.FillSdf({4, 12}, {60, 52},
              [](Vec2 u) {
                  float d = Canvas::CircleSdf(u, {22, 34}, 12);
                  d = std::min(d, Canvas::CircleSdf(u, {36, 26}, 15));
                  d = std::min(d, Canvas::CircleSdf(u, {48, 38}, 10));
                  return std::min(d, Canvas::RoundedRectSdf(u, {10, 34}, {56, 48}, 7));
              },
              Soft(C(0xd6e9ff), 12, 48, 0.7f));
}

void Lock(Canvas& c) {
    // The shackle is a full ring. Its lower part, down past y 36, is hidden by the body drawn
    // next, which starts at 26.
    c.Ring({32, 24}, 12, 6, C(0xb9c2d0));
    c.RoundedRect({12, 26}, {52, 58}, 7, Soft(C(0xffc83d), 26, 58));
    NoOutline(c, [&] {
        c.Circle({32, 38}, 4.5f, Ink);
        c.Polygon({{29, 39}, {35, 39}, {36, 49}, {28, 49}}, Ink);
        c.Ellipse({20, 32}, {3, 2}, C(0xffffff, 0.6f));
    });
}

void Gift(Canvas& c) {
    // The bow comes first so that the lid, starting at y 20, covers its tails, which hang down to
    // about 26. The ribbon comes last because it crosses both lid and box.
    BowShape(c, {32, 14}, 0.55f, C(0xff5a7a));
    c.RoundedRect({10, 30}, {54, 58}, 4, Soft(C(0x6ec6ff), 30, 58));
    c.RoundedRect({6, 20}, {58, 32}, 4, Soft(C(0x8fd3ff), 20, 32));
    NoOutline(c, [&] {
        c.RoundedRect({28, 20}, {36, 58}, 1, C(0xff5a7a));
    });
}

// A speckled egg with a first crack, for the stage before hatching.
void EggIcon(Canvas& c) {
    c.Ellipse({32, 35}, {19, 24}, Soft(C(0xfff4e0), 11, 59));
    NoOutline(c, [&] {
        for (auto p : {Vec2{25, 26}, Vec2{38, 22}, Vec2{40, 42}, Vec2{26, 46}, Vec2{33, 34}})
            c.Ellipse(p, {2.2f, 1.6f}, C(0xe8b98a));
        c.Ellipse({24, 22}, {4, 6}, C(0xffffff, 0.7f), 20);
    });
    c.Polyline({{20, 33}, {26, 29}, {31, 34}, {37, 28}, {44, 32}}, 2.2f, C(0x8a5a3c));
}

void Coin(Canvas& c) {
    c.Circle({32, 32}, 26, Soft(C(0xf5a623), 6, 58, 0.2f));
    NoOutline(c, [&] {
        c.Circle({32, 32}, 20, Soft(C(0xffd25a), 12, 52, 0.3f));
        // The star's centre is 1 unit below the coin's. Its top tip reaches the full 12 units but
        // its lower tips only about 9.7, so it spans y 21 to 42.7 and looks centred on 32.
        c.Polygon(StarPoints({32, 33}, 12, 5.5f), C(0xf5a623));
        c.Ellipse({20, 20}, {5, 3}, C(0xffffff, 0.6f), -40);
    });
}

void Smiley(Canvas& c) {
    Heart(c, {32, 34}, 54, C(0xff5a7a));
    NoOutline(c, [&] {
        c.Ellipse({24, 28}, {2.8f, 4}, Ink);
        c.Ellipse({40, 28}, {2.8f, 4}, Ink);
        c.Circle({25, 26.5f}, 1.1f, C(0xffffff));
        c.Circle({41, 26.5f}, 1.1f, C(0xffffff));
        c.Arc({32, 34}, 8, 25, 155, 3, Ink);
        c.Ellipse({17, 36}, {4, 2.5f}, C(0xffb3c7, 0.9f));
        c.Ellipse({47, 36}, {4, 2.5f}, C(0xffb3c7, 0.9f));
    });
}

void Bowl(Canvas& c) {
    // The first element fixes the tuple type for the whole list, and its U suffix makes the colour
    // unsigned, as C takes it. The pieces are drawn before the bowl so that it hides their lower
    // halves.
    for (auto [x, y, col] : {std::tuple{20.0f, 28.0f, 0xc98b5aU}, {30.0f, 24.0f, 0xb5713f}, {40.0f, 27.0f, 0xc98b5a},
                             {26.0f, 31.0f, 0xa8643a}, {36.0f, 31.0f, 0xd9954a}, {46.0f, 31.0f, 0xb5713f}})
        c.Circle({x, y}, 5.5f, C(col));
    c.FillSdf({4, 32}, {60, 58},
              [](Vec2 u) { return std::max(Canvas::EllipseSdf(u, {32, 32}, {27, 24}), 32.0f - u.y); },
              Soft(C(0x5aa7f0), 32, 56, 0.4f));
    c.RoundedRect({5, 30}, {59, 36}, 3, C(0x8fc7ff));
    // Heart sets no outline width of its own, so the surrounding block is what makes this one a
    // plain white mark.
    NoOutline(c, [&] { Heart(c, {32, 45}, 14, C(0xffffff)); });
}

void Toilet(Canvas& c) {
    c.RoundedRect({14, 6}, {50, 26}, 5, Soft(C(0xffffff), 6, 26, 0));
    c.RoundedRect({28, 10}, {38, 14}, 2, C(0xb9c2d0));
    c.Polygon({{20, 40}, {44, 40}, {40, 54}, {24, 54}}, C(0xf2f5fa));
    c.RoundedRect({20, 52}, {44, 58}, 2, C(0xe6eaf2));
    c.Ellipse({32, 34}, {22, 9}, Soft(C(0xffffff), 25, 43, 0));
    NoOutline(c, [&] { c.Ellipse({32, 33}, {15, 5}, C(0x8fd3ff)); });
}

void Moon(Canvas& c) {
    c.FillSdf({6, 8}, {50, 58},
              [](Vec2 u) { return std::max(Canvas::CircleSdf(u, {28, 34}, 22), -Canvas::CircleSdf(u, {40, 26}, 18)); },
              Soft(C(0xffe27a), 12, 56));
    NoOutline(c, [&] {
        c.Circle({16, 38}, 1.6f, Ink);
        c.Arc({20, 44}, 3, 30, 150, 1.5f, Ink);
    });
    float w = c.outlineWidth;
    // A thinner outline than the usual one, which would crowd strokes only 3 and 2.5 units wide.
    // The saved width is put back at the end.
    c.outlineWidth = 1.5f;
    c.Polyline({{40, 8}, {50, 8}, {40, 18}, {50, 18}}, 3, C(0x8fa8ff));
    c.Polyline({{50, 26}, {57, 26}, {50, 33}, {57, 33}}, 2.5f, C(0x8fa8ff));
    c.outlineWidth = w;
}

void Health(Canvas& c) {
    c.Circle({32, 32}, 27, Soft(C(0xffffff), 5, 59, 0));
    c.FillSdf({14, 14}, {50, 50},
              [](Vec2 u) {
                  return std::min(Canvas::RoundedRectSdf(u, {26, 13}, {38, 51}, 3),
                                  Canvas::RoundedRectSdf(u, {13, 26}, {51, 38}, 3));
              },
              Soft(C(0xf2545b), 13, 51, 0.25f));
}

// A first-aid case: a red box with a white cross and a handle, the way to the hospital.
void FirstAid(Canvas& c) {
    c.Ring({32, 16}, 8, 4, C(0xc9d2dc));
    c.RoundedRect({6, 18}, {58, 56}, 8, Soft(C(0xf2545b), 18, 56));
    // Both bars go into one distance function, so the cross fills as a single shape. Two separate
    // rectangles would each bring their own outline and draw lines through the middle.
    c.FillSdf({18, 22}, {46, 52},
              [](Vec2 u) {
                  return std::min(Canvas::RoundedRectSdf(u, {27, 24}, {37, 50}, 2.5f),
                                  Canvas::RoundedRectSdf(u, {19, 32}, {45, 42}, 2.5f));
              },
              Soft(C(0xfff7f0), 24, 50, 0.2f));
    Shine(c, {14, 25}, {4, 2.5f}, -20);
}

void StarIcon(Canvas& c) {
    c.Polygon(StarPoints({32, 34}, 28, 12), Soft(C(0xffc83d), 6, 60));
    Shine(c, {24, 24}, {4, 2.5f}, -30);
}


// A music note, drawn white so a puff can tint it.
void Note(Canvas& c) {
    c.Ellipse({22, 48}, {10, 7.5f}, C(0xffffff), -20);
    c.Line({30, 46}, {30, 10}, 4.5f, C(0xffffff));
    c.Polygon({{30, 10}, {48, 18}, {48, 26}, {30, 19}}, C(0xffffff));
}

// The game's pointer: a pig's trotter print, its middle on the pointer; pressed, it squashes
// and rings.
void Paw(Canvas& c, bool pressed) {
    const float k = pressed ? 0.85f : 1.0f;
    const Color pad = pressed ? C(0xff5a8a) : C(0xff8fb0);
    if (pressed) c.Ring({32, 32}, 27, 3, C(0xffffff, 0.9f));
    c.Ellipse({32, 38}, {13 * k, 11 * k}, Soft(pad, 28, 50));
    // t counts the toes from left to right. Released they are centred on (21, 22), (32, 18) and
    // (43, 22); pressed, k pulls the outer two in to x 22.65 and 41.35 and shrinks the radius from
    // 5.5 to about 4.7, while the heights stay.
    for (int t = -1; t <= 1; ++t) c.Circle({32 + 11 * k * float(t), 22 - (t == 0 ? 4.0f : 0.0f)}, 5.5f * k, Soft(pad, 14, 28));
}

// ---- the store's icons: its bag, the check mark, the foods it sells and its furniture

void Bag(Canvas& c) {
    // The handle's ends stop at y 24, just under the bag's upper edge at 22, and the body drawn
    // next covers them.
    c.Arc({32, 24}, 11, 180, 360, 4, C(0x8a5a3c));
    c.RoundedRect({10, 22}, {54, 58}, 7, Soft(C(0xff8fb0), 22, 58));
    c.Circle({24, 26}, 2.5f, C(0x8a5a3c));
    c.Circle({40, 26}, 2.5f, C(0x8a5a3c));
    Heart(c, {32, 42}, 18, C(0xfff3c4));
}

void Check(Canvas& c) {
    c.Circle({32, 32}, 28, Soft(C(0x5cc98a), 4, 60));
    NoOutline(c, [&] { c.Polyline({{18, 33}, {28, 43}, {46, 22}}, 7, C(0xffffff)); });
}

void Donut(Canvas& c) {
    // Subtracting the inner ellipse cuts a real hole through which the background shows. The icing
    // is cut in the same way but wider, 10 units to each side instead of 8, so some dough stays
    // visible beside the hole.
    c.FillSdf({4, 10}, {60, 56}, [](Vec2 u) { return std::max(Canvas::EllipseSdf(u, {32, 34}, {27, 21}), -Canvas::EllipseSdf(u, {32, 33}, {8, 6})); },
              Soft(C(0xe7a65a), 12, 56));
    c.FillSdf({8, 12}, {56, 46}, [](Vec2 u) { return std::max(Canvas::EllipseSdf(u, {32, 30}, {23, 16}), -Canvas::EllipseSdf(u, {32, 31}, {10, 7})); },
              Soft(C(0xff7fae), 14, 46));
    NoOutline(c, [&] {
        const Color sprinkles[] = {C(0xfff3c4), C(0x8fd3ff), C(0xb5f28f)};
        for (int k = 0; k < 7; ++k) {
            // Steps of 0.9 radians put the seventh sprinkle at 5.4, short of the full turn at
            // 6.28, so it does not land on the first. The ellipse of 16 by 11 runs between the
            // icing's hole (10 by 7) and its rim (23 by 16).
            const float a = float(k) * 0.9f;
            c.Line({32 + 16 * std::cos(a), 30 + 11 * std::sin(a)}, {34 + 16 * std::cos(a), 31 + 11 * std::sin(a)}, 2.5f, sprinkles[k % 3]);
        }
    });
}

void Burger(Canvas& c) {
    // Stacked from the top down, each layer starting at least 1 unit above the end of the last, so
    // that no gap opens between them.
    c.Ellipse({32, 22}, {25, 14}, Soft(C(0xf2b25c), 8, 36));
    c.RoundedRect({8, 32}, {56, 38}, 3, C(0x7cc86c));
    c.RoundedRect({9, 37}, {55, 45}, 4, C(0x8a4a32));
    c.RoundedRect({8, 44}, {56, 48}, 2, C(0xffd24a));
    c.RoundedRect({10, 47}, {54, 57}, 5, Soft(C(0xe8a24e), 47, 57));
    NoOutline(c, [&] {
        for (auto p : {Vec2{24, 17}, Vec2{33, 14}, Vec2{40, 19}}) c.Ellipse(p, {2, 1.2f}, C(0xfff6e0));
    });
}

void Pizza(Canvas& c) {
    c.Polygon({{8, 14}, {56, 14}, {32, 60}}, Soft(C(0xffd06a), 14, 60));
    c.RoundedRect({5, 8}, {59, 17}, 4.5f, Soft(C(0xd98a3c), 8, 17));
    for (auto p : {Vec2{25, 24}, Vec2{39, 25}, Vec2{32, 38}}) c.Circle(p, 5, C(0xe2574c));
    NoOutline(c, [&] { c.Circle({30, 47}, 2, C(0x7cc86c)); });
}

void Raspberry(Canvas& c) {
    c.Ellipse({38, 12}, {9, 4}, C(0x7cc86c), -20);
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k <= 3 - row / 2; ++k) {
            // row / 2 is a whole-number division: rows 0 and 1 get four berries, rows 2 and 3 get
            // three. Subtracting half the last index centres a row on x 32, so four sit at 15.5,
            // 26.5, 37.5 and 48.5 and three at 21, 32 and 43.
            const float x = 32 + (float(k) - (3 - row / 2) * 0.5f) * 11;
            c.Circle({x, 22 + row * 10.0f}, 6.5f, Soft(C(0xe8476a), 16 + row * 10.0f, 28 + row * 10.0f));
        }
}

void Chair(Canvas& c) {
    c.RoundedRect({16, 6}, {48, 34}, 5, Soft(C(0xf7a9a0), 6, 34));
    c.RoundedRect({10, 32}, {54, 40}, 3, Soft(C(0xe3b27a), 32, 40));
    c.Line({16, 40}, {14, 60}, 4, C(0xa8744f));
    c.Line({48, 40}, {50, 60}, 4, C(0xa8744f));
}

void Table(Canvas& c) {
    c.Ellipse({32, 24}, {28, 9}, Soft(C(0xe3b27a), 15, 33));
    c.RoundedRect({28, 30}, {36, 54}, 2, C(0xa8744f));
    c.Ellipse({32, 56}, {14, 4}, C(0xa8744f));
    c.Ellipse({24, 18}, {7, 3}, C(0xffffff));
}

void Plate(Canvas& c) {
    c.Ellipse({32, 34}, {27, 20}, Soft(C(0xfdfbf7), 14, 54, 0.1f));
    c.Ellipse({32, 33}, {17, 12}, C(0xa9d2f2));
    Shine(c, {22, 28}, {4, 2});
}

void PlantIcon(Canvas& c) {
    c.Ellipse({22, 22}, {9, 15}, Soft(C(0x7cc47a), 8, 36), -25);
    c.Ellipse({42, 22}, {9, 15}, Soft(C(0x5fae6a), 8, 36), 25);
    c.Ellipse({32, 16}, {8, 14}, Soft(C(0x8fd68a), 2, 30));
    // The pot goes last to hide the lower ends of the leaves.
    c.Polygon({{16, 36}, {48, 36}, {44, 60}, {20, 60}}, Soft(C(0xe59a6a), 36, 60));
}

void Carpet(Canvas& c) {
    c.Ellipse({32, 36}, {28, 16}, Soft(C(0xf7a9c4), 20, 52));
    c.Ellipse({32, 36}, {18, 10}, C(0xffe3ea));
    c.Ellipse({32, 36}, {8, 4}, C(0xf7a9c4));
}

void ClockIcon(Canvas& c) {
    c.Circle({32, 32}, 27, Soft(C(0x8fd0b0), 5, 59));
    c.Circle({32, 32}, 21, C(0xfffdf6));
    c.Line({32, 32}, {32, 18}, 3.5f, Ink);
    // The shorter hand ends at (42, 37), about 117 degrees round from the top; with the long one
    // straight up, the clock reads about four.
    c.Line({32, 32}, {42, 37}, 3.5f, Ink);
}

void PictureIcon(Canvas& c) {
    c.RoundedRect({6, 10}, {58, 54}, 3, Soft(C(0xe3b27a), 10, 54));
    // Uses a gradient of its own because the picture fades between two different blues, while Soft
    // can only lighten a single colour.
    c.RoundedRect({12, 16}, {52, 48}, 2, Paint::Linear({0, 16}, C(0xbfeaff), {0, 48}, C(0x3f8fc9)));
    NoOutline(c, [&] {
        c.Circle({22, 25}, 4, C(0xffe08a));
        c.Polygon({{12, 48}, {28, 32}, {40, 48}}, C(0x86cf7a));
    });
}

void Towel(Canvas& c) {
    c.Line({8, 12}, {56, 12}, 4, C(0xc9d2dc));
    c.RoundedRect({16, 12}, {48, 58}, 4, Soft(C(0xf7a9c4), 12, 58));
    c.RoundedRect({16, 44}, {48, 49}, 1, C(0xffffff));
}

void LusterIcon(Canvas& c) {
    c.Line({32, 2}, {32, 18}, 3, C(0xc9a227));
    c.Ellipse({32, 26}, {24, 8}, Soft(C(0xf2c14e), 18, 34));
    for (float x : {14.0f, 26.0f, 38.0f, 50.0f}) c.Ellipse({x, 40}, {5, 8}, Soft(C(0xfff3c4), 32, 48, 0.5f));
}

void FlowerIcon(Canvas& c) {
    c.Line({32, 34}, {32, 50}, 3.5f, C(0x6cbf6a));
    for (int k = 0; k < 6; ++k) {
        // Petals stand 60 degrees apart, 10 units from the middle, which also puts neighbours 10
        // apart. With a radius of 7 they overlap into a closed ring, and the yellow centre painted
        // afterwards covers where they meet.
        const float a = float(k) * kPi / 3;
        c.Circle({32 + 10 * std::cos(a), 22 + 10 * std::sin(a)}, 7, C(0xff8fb8));
    }
    c.Circle({32, 22}, 6, C(0xffd24a));
    c.Polygon({{20, 48}, {44, 48}, {41, 60}, {23, 60}}, Soft(C(0xe58a5c), 48, 60));
}

void Toy(Canvas& c) {
    c.Line({32, 4}, {32, 12}, 2.5f, C(0x9aa6b2));
    c.Circle({32, 4}, 3, C(0xf2775f));
    c.RoundedRect({18, 10}, {46, 28}, 5, Soft(C(0xdfe6ec), 10, 28));
    NoOutline(c, [&] {
        c.Circle({26, 19}, 3, C(0xffd24a));
        c.Circle({38, 19}, 3, C(0xffd24a));
    });
    c.RoundedRect({16, 30}, {48, 52}, 5, Soft(C(0x8fc9e8), 30, 52));
    c.RoundedRect({20, 52}, {28, 60}, 2, C(0xdfe6ec));
    c.RoundedRect({36, 52}, {44, 60}, 2, C(0xdfe6ec));
}

void LampIcon(Canvas& c) {
    c.Polygon({{20, 8}, {44, 8}, {52, 30}, {12, 30}}, Soft(C(0xffe7a0), 8, 30, 0.5f));
    c.Line({32, 30}, {32, 52}, 4, C(0xb9a5f0));
    c.Ellipse({32, 56}, {14, 5}, C(0xb9a5f0));
}

void AquariumIcon(Canvas& c) {
    c.RoundedRect({6, 12}, {58, 52}, 5, Paint::Linear({0, 12}, C(0xcff3ff), {0, 52}, C(0x6ec6e6)));
    c.Ellipse({30, 32}, {10, 6}, C(0xf59a4a));
    c.Polygon({{40, 32}, {48, 26}, {48, 38}}, C(0xf59a4a));
    NoOutline(c, [&] { c.Circle({26, 31}, 1.5f, Ink); });
    c.RoundedRect({4, 50}, {60, 58}, 3, C(0xb9a5f0));
}

void FishFeed(Canvas& c) {
    c.RoundedRect({18, 8}, {46, 16}, 3, C(0xf2775f));
    c.RoundedRect({16, 14}, {48, 58}, 5, Soft(C(0x8fc9e8), 14, 58));
    c.Ellipse({32, 36}, {9, 5}, C(0xf59a4a));
}

void Train(Canvas& c) {
    c.RoundedRect({8, 20}, {28, 46}, 3, Soft(C(0xf2775f), 20, 46));
    c.RoundedRect({26, 28}, {56, 46}, 8, Soft(C(0x8fc9e8), 28, 46));
    c.RoundedRect({44, 16}, {52, 30}, 2, C(0xf2775f));
    for (float x : {16.0f, 36.0f, 50.0f}) c.Circle({x, 50}, 6, C(0x4a4458));
}

void Tv(Canvas& c) {
    c.Line({24, 4}, {32, 12}, 2.5f, C(0x4a4458));
    c.Line({40, 4}, {32, 12}, 2.5f, C(0x4a4458));
    c.RoundedRect({6, 12}, {58, 50}, 6, C(0x4a4458));
    c.RoundedRect({11, 17}, {53, 45}, 3, Paint::Linear({0, 17}, C(0x8fd3ff), {0, 45}, C(0x5a7fc9)));
    c.RoundedRect({22, 50}, {42, 56}, 2, C(0x4a4458));
}

void PillowIcon(Canvas& c) {
    c.RoundedRect({8, 16}, {56, 50}, 14, Soft(C(0xff8fb0), 16, 50));
    Heart(c, {32, 33}, 16, C(0xfff3c4));
}

// ---- the missions' icons: the mission scroll, and the goals the store sells nothing for

void MissionScroll(Canvas& c) {
    c.RoundedRect({12, 8}, {52, 56}, 6, Soft(C(0xfff0c9), 8, 56, 0.2f));
    c.RoundedRect({8, 4}, {56, 14}, 5, Soft(C(0xe8b86a), 4, 14));
    c.RoundedRect({8, 50}, {56, 60}, 5, Soft(C(0xe8b86a), 50, 60));
    NoOutline(c, [&] {
        for (float y : {22.0f, 30.0f, 38.0f}) c.RoundedRect({20, y}, {38, y + 3}, 1.5f, C(0xc9a27a));
    });
    // The seal is painted after the text lines because it overlaps the right ends of the lower
    // two.
    c.Circle({44, 38}, 8, Soft(C(0xff5a7a), 30, 46));
    NoOutline(c, [&] { c.Polyline({{40, 38}, {43, 41}, {48, 35}}, 2.5f, C(0xffffff)); });
}

void Shower(Canvas& c) {
    c.Polyline({{14, 58}, {14, 14}, {30, 10}}, 5, C(0xb9c2d0));
    c.Polygon({{26, 8}, {46, 14}, {42, 24}, {22, 18}}, Soft(C(0xd8dee8), 8, 24, 0.3f));
    NoOutline(c, [&] {
        for (int k = 0; k < 5; ++k) {
            // Each k moves a column of drops right and down, roughly along the slanted shower
            // head. Inside a column every further drop is 12 lower and 2 to the right, so the
            // water falls at an angle.
            const float x = 28 + 4.5f * float(k), y = 28 + 2.5f * float(k);
            c.Ellipse({x, y}, {1.6f, 3}, C(0x6ec6ff));
            c.Ellipse({x + 2, y + 12}, {1.6f, 3}, C(0x6ec6ff));
            c.Ellipse({x + 4, y + 24}, {1.6f, 3}, C(0x8fd3ff));
        }
    });
}

void Coins(Canvas& c) {
    // From the lowest coin to the highest, so each one lies on top of the one before; the standing
    // coin then covers part of the pile.
    for (float y : {48.0f, 40.0f, 32.0f}) c.Ellipse({24, y}, {16, 6}, Soft(C(0xf5a623), y - 6, y + 6, 0.3f));
    c.Circle({42, 30}, 16, Soft(C(0xf5a623), 14, 46, 0.2f));
    NoOutline(c, [&] {
        c.Circle({42, 30}, 11, Soft(C(0xffd25a), 19, 41, 0.3f));
        c.Polygon(StarPoints({42, 31}, 7, 3.2f), C(0xf5a623));
    });
}

// A game pad with the game's number of lit buttons.
void GamePad(Canvas& c, int game) {
    c.RoundedRect({6, 20}, {58, 48}, 14, Soft(C(0x9b8cff), 20, 48));
    NoOutline(c, [&] {
        c.RoundedRect({13, 31}, {27, 37}, 1.5f, C(0x4a4458));
        c.RoundedRect({17, 27}, {23, 41}, 1.5f, C(0x4a4458));
    });
    const Color lit[] = {C(0xff5a7a), C(0xffd25a), C(0x5cc98a)};
    const Vec2 at[] = {{40, 34}, {47, 28}, {47, 40}};
    // Buttons with an index below game are lit, so 1 lights only the red one and 3 lights all. A
    // value of 0 or less lights none, and anything above 3 looks like 3. The loop's bound has to
    // match both arrays.
    for (int k = 0; k < 3; ++k) c.Circle(at[k], 3.5f, k < game ? lit[k] : C(0xd8d0ff));
}

// The creature mode's icons.

// Experience: a faceted violet gem.
void Gem(Canvas& c) {
    c.Polygon({{14, 22}, {24, 10}, {40, 10}, {50, 22}, {32, 56}}, Soft(C(0x9b6bff), 10, 56, 0.45f));
    NoOutline(c, [&] {
        // The lower facet is half transparent, so the gradient beneath still shows through. It
        // shares the line y 22 with the upper facet's point, and that line reads as the gem's
        // widest edge.
        c.Polygon({{14, 22}, {50, 22}, {32, 56}}, C(0x7a4fe0, 0.55f));
        c.Polygon({{24, 10}, {32, 22}, {40, 10}}, C(0xd9c6ff, 0.8f));
        c.Ellipse({23, 17}, {4, 2}, C(0xffffff, 0.75f), -30);
    });
}

// Asleep: three Z's rising.
void Zzz(Canvas& c) {
    float w = c.outlineWidth;
    c.outlineWidth = 1.5f;
    // The letters shrink from 20 to 16 to 12 units in height and their strokes from 5 to 3 as they
    // rise, so they seem to drift away. The thin outline set above suits the smallest.
    c.Polyline({{8, 34}, {26, 34}, {8, 54}, {26, 54}}, 5, C(0x8fa8ff));
    c.Polyline({{30, 20}, {44, 20}, {30, 36}, {44, 36}}, 4, C(0xa9bcff));
    c.Polyline({{46, 8}, {56, 8}, {46, 20}, {56, 20}}, 3, C(0xc3d0ff));
    c.outlineWidth = w;
}

// The flush: water whirling down a round bowl.
void Flush(Canvas& c) {
    c.Circle({32, 34}, 24, Soft(C(0x6ec6ff), 10, 58, 0.5f));
    NoOutline(c, [&] {
        // An end angle above 360 carries the arc past the start of the circle: 200 to 470 is a
        // sweep of 270 degrees. The inner arc sweeps as far but begins half a turn away, at 20, so
        // the two openings face opposite sides.
        c.Arc({32, 34}, 16, 200, 470, 4, C(0xffffff, 0.9f));
        c.Arc({32, 34}, 8, 20, 290, 3.5f, C(0xffffff, 0.8f));
        c.Circle({32, 34}, 3, C(0x3d8fd9));
    });
    c.RoundedRect({44, 4}, {60, 12}, 3, C(0xc9d3de));
}

// The song: a pair of beamed notes.
void Notes(Canvas& c) {
    c.Polygon({{24, 14}, {52, 8}, {52, 16}, {24, 22}}, C(0x4a2b3a));
    c.Line({25, 16}, {25, 46}, 4, C(0x4a2b3a));
    c.Line({51, 10}, {51, 40}, 4, C(0x4a2b3a));
    // The heads come after the stems to cover their lower ends; the left head reaches x 26 and the
    // stem stands at 25.
    c.Ellipse({18, 47}, {8, 6}, Soft(C(0xff8fb3), 41, 53), -20);
    c.Ellipse({44, 41}, {8, 6}, Soft(C(0xff8fb3), 35, 47), -20);
}

// The green button on the creature's tank.
void GreenButton(Canvas& c) {
    c.Ellipse({32, 46}, {24, 10}, C(0xb9c2d0));
    c.RoundedRect({14, 26}, {50, 46}, 8, Soft(C(0x3fbf4a), 26, 46, 0.3f));
    // The cap is an ellipse as wide as the block below and centred on its upper edge at y 26,
    // which makes the block read as the side of a round button.
    c.Ellipse({32, 26}, {18, 8}, Soft(C(0x7fe07a), 18, 34, 0.4f));
    Shine(c, {25, 24}, {5, 2}, -10);
}

// A plain glossy disc, white so that the image's colour shows true (gauges, tinted buttons).
void Disc(Canvas& c) {
    NoOutline(c, [&] {
        c.Circle({32, 32}, 28, Soft(C(0xe8e8ee), 4, 60, 0.7f));
        c.Ellipse({32, 18}, {16, 7}, C(0xffffff, 0.5f));
    });
}

// A food that fell: a wobbly splat with flung drops, pale so the image's tint gives its colour.
void Splat(Canvas& c) {
    std::vector<Vec2> blob;
    for (int i = 0; i < 48; ++i) {
        const float a = 2 * kPi * float(i) / 48.0f;
        // Two waves bend a circle of radius 17. The factors 5 and 3 must be whole numbers: only
        // then does the radius after a full turn equal the first one, and the blob closes without
        // a step. It stays between 11.5 and 22.5.
        const float r = 17 + 3.5f * std::sin(a * 5 + 0.7f) + 2.0f * std::sin(a * 3);
        blob.push_back(Vec2{32, 32} + Vec2{std::cos(a), std::sin(a)} * r);
    }
    c.Polygon(blob, Soft(C(0xf3e2c8), 12, 52, 0.5f));
    // Each drop packs its centre into x and y and its radius into z.
    const platform::Vec3 drops[] = {{8, 14, 4}, {55, 20, 3.5f}, {52, 52, 4.5f}, {12, 50, 3}, {32, 5, 3}};
    for (const platform::Vec3& d : drops) c.Circle({d.x, d.y}, d.z, C(0xf3e2c8));
    Shine(c, {26, 25}, {6, 3});
}

// A plain ring, tinted by the image that shows it.
void RingIcon(Canvas& c) {
    NoOutline(c, [&] { c.Ring({32, 32}, 26, 7, C(0xffffff)); });
}

// A pointing hand, the tutorial's cursor: a white glove with the finger up, its tip near the
// top left so the cursor places it by that point; mirrored to point down (for what sits low on
// the screen) or turned to point right (for what sits at the right edge).
enum class HandWay { Up, Down, Right };
void Hand(Canvas& c, HandWay way) {
    // A point of the upright hand, where this hand draws it.
    auto P = [way](float x, float y) -> Vec2 {
        if (way == HandWay::Down) return {x, 64 - y};
        // A quarter turn clockwise: the fingertip near (22, 4) goes to (60, 22), at the right
        // edge.
        if (way == HandWay::Right) return {64 - y, x};
        return {x, y};
    };
    c.FillSdf({2, 2}, {62, 62},
              [way](Vec2 u) {
                  // The distance function gets points of the finished picture, so it must undo
                  // what P does before measuring the upright hand. The flip is its own inverse;
                  // the turn needs the opposite one, which takes (60, 22) back to (22, 4). A new
                  // direction has to be added in both places. The box from 2 to 62 is symmetric
                  // and fits them all.
                  if (way == HandWay::Down) u.y = 64 - u.y;
                  if (way == HandWay::Right) u = {u.y, 64 - u.x};
                  float d = Canvas::RoundedRectSdf(u, {16, 4}, {29, 40}, 6.5f);          // the finger
                  d = std::min(d, Canvas::RoundedRectSdf(u, {16, 28}, {54, 60}, 11));     // the fist
                  d = std::min(d, Canvas::EllipseSdf(u, {14, 44}, {8, 12}));               // the thumb
                  return d;
              },
              Soft(C(0xffffff), 4, 60, 0.2f));
    NoOutline(c, [&] {
        // The curled fingers' creases and a cuff.
        c.Line(P(31, 38), P(52, 38), 2.2f, C(0xc9b8c2));
        c.Line(P(31, 47), P(52, 47), 2.2f, C(0xc9b8c2));
        c.Line(P(24, 59), P(50, 59), 5, C(0x8fd0ff));
        // The highlight's radii do not pass through P, so the long one is swapped by hand when the
        // finger lies sideways. Upright and flipped hands share the tall form.
        Shine(c, P(20, 12), way == HandWay::Right ? Vec2{5, 2.5f} : Vec2{2.5f, 5}, 0);
    });
}

using Painter = std::function<void(Canvas&)>;

// Builds the table from icon name to painter. A painter receives only the canvas, so drawings with
// further parameters, such as Button or GamePad, are wrapped in lambdas that fix them. The names
// carry meaning elsewhere: one that starts with "button_wide" gets the double-width canvas and the
// stretch border.
IconPainterMap MakePainters() {
    IconPainterMap painters = {
        {"hunger", Bowl},
        {"happiness", Smiley},
        {"toilet", Toilet},
        {"sleep", Moon},
        {"health", Health},
        {"first_aid", FirstAid},
        {"coin", Coin},
        {"kitchen", Pot},
        {"bathroom", Bathtub},
        {"bedroom", Bed},
        {"livingroom", Sofa},
        {"apple", [](Canvas& c) { Apple(c, {0, 0}, 1); }},
        {"carrot", Carrot},
        {"cake", Cake},
        {"milk", Milk},
        {"bread", Bread},
        {"cheese", Cheese},
        {"icecream", IceCream},
        {"beans", Beans},
        {"soda", Soda},
        {"lemon", Lemon},
        {"candy", Candy},
        {"watermelon", Watermelon},
        {"hat_cap", Cap},
        {"hat_crown", Crown},
        {"hat_party", PartyHat},
        {"hat_bow", [](Canvas& c) { BowShape(c, {32, 30}, 1.05f, C(0xff6f9c)); }},
        {"button_round", [](Canvas& c) { Button(c, {4, 4}, {60, 60}, 28); }},
        {"button_wide", [](Canvas& c) { Button(c, {4, 4}, {124, 60}, IconPainter::kWideButtonBorder); }},
        // The same pill in green, for the "yes, go" answers: a tint over the pink one turns muddy.
        {"button_wide_green",
         [](Canvas& c) { Button(c, {4, 4}, {124, 60}, IconPainter::kWideButtonBorder, 0x4fae67, 0x7fdc8f); }},
        // White and grey, for buttons whose image tint gives the colour.
        {"button_wide_plain",
         [](Canvas& c) { Button(c, {4, 4}, {124, 60}, IconPainter::kWideButtonBorder, 0xc4c4cc, 0xffffff); }},
        {"arrow_left", [](Canvas& c) { Arrow(c, true); }},
        {"arrow_right", [](Canvas& c) { Arrow(c, false); }},
        {"close", Close},
        {"star", StarIcon},
        {"note", Note},
        {"cursor", [](Canvas& c) { Paw(c, false); }},
        {"cursor_pick", [](Canvas& c) { Paw(c, true); }},
        {"heart", [](Canvas& c) { Heart(c, {32, 33}, 56, C(0xff5a7a)); }},
        {"cloud", Cloud},
        {"lock", Lock},
        {"gift", Gift},
        {"egg", EggIcon},
        {"store", Bag},
        {"check", Check},
        {"donut", Donut},
        {"burger", Burger},
        {"pizza", Pizza},
        {"raspberry", Raspberry},
        {"chair", Chair},
        {"table", Table},
        {"plate", Plate},
        {"plant", PlantIcon},
        {"carpet", Carpet},
        {"clock", ClockIcon},
        {"picture", PictureIcon},
        {"towel", Towel},
        {"luster", LusterIcon},
        {"flower", FlowerIcon},
        {"toy", Toy},
        {"lamp", LampIcon},
        {"aquarium", AquariumIcon},
        {"fishfeed", FishFeed},
        {"train", Train},
        {"tv", Tv},
        {"pillow", PillowIcon},
        {"mission", MissionScroll},
        {"shower", Shower},
        {"coins", Coins},
        {"game1", [](Canvas& c) { GamePad(c, 1); }},
        {"game2", [](Canvas& c) { GamePad(c, 2); }},
        {"game3", [](Canvas& c) { GamePad(c, 3); }},
        {"experience", Gem},
        {"zzz", Zzz},
        {"flush", Flush},
        {"notes", Notes},
        {"green_button", GreenButton},
        {"ring", RingIcon},
        {"hand", [](Canvas& c) { Hand(c, HandWay::Up); }},
        {"hand_down", [](Canvas& c) { Hand(c, HandWay::Down); }},
        {"hand_right", [](Canvas& c) { Hand(c, HandWay::Right); }},
        {"disc", Disc},
        {"splat", Splat},
    };
    // Comes after the list, so a name already given there would win over a hat of the same name.
    AddHatIcons(painters);
    return painters;
}

// The table is built on the first call and lives until the program ends. Later calls return the
// same map, so nothing is rebuilt per lookup and references into it stay valid.
const IconPainterMap& Painters() {
    static const IconPainterMap painters = MakePainters();
    return painters;
}

}  // namespace

// The names come out in the map's sorted order, not in the order of the table above, so "ad_video"
// is the first. The list is copied once and then shared.
const std::vector<std::string>& IconPainter::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (auto& [n, p] : Painters()) v.push_back(n);
        return v;
    }();
    return names;
}

// The map compares with std::less<>, so a string_view can be looked up directly without building a
// string.
bool IconPainter::Has(std::string_view name) { return Painters().find(name) != Painters().end(); }

namespace {
// Matches by prefix so that the pink, green and plain variants are treated alike; "button_round"
// does not match.
bool IsWideButton(std::string_view name) { return name.starts_with("button_wide"); }
}  // namespace

// Goes by the name alone and does not check that it exists: an unknown name also gets a size,
// mostly 64 by 64. Use Has or the result of Paint to find out whether there is an icon.
Vec2 IconPainter::DesignSize(std::string_view name) { return IsWideButton(name) ? Vec2{128, 64} : Vec2{64, 64}; }

// Returns false for an unknown name and leaves the canvas untouched. Otherwise both outline
// settings are set anew on each call, so an icon does not depend on what was painted before; the
// drawings count on this starting width.
bool IconPainter::Paint(std::string_view name, VectorCanvas& canvas) {
    auto it = Painters().find(name);
    if (it == Painters().end()) return false;
    canvas.outlineColor = Ink;
    canvas.outlineWidth = 2.5f;
    it->second(canvas);
    return true;
}

// Renders every icon at pixels per 64 design units and hands the finished atlas to the caller, who
// owns it. The wide buttons come out twice as wide as the rest.
std::unique_ptr<SpriteAtlas> IconPainter::BuildAtlas(int pixels) {
    // Sizes below 8, zero and negative ones included, are raised to 8, so the scale stays positive
    // and no sprite ends up empty.
    pixels = std::max(pixels, 8);
    const float ppu = float(pixels) / 64.0f;
    // Enough room for every icon plus the placeholder, in a power-of-two square.
    float area = 0;
    for (auto& n : Names()) {
        Vec2 s = DesignSize(n) * ppu;
        // Counts 4 extra pixels on each axis for the space around a sprite.
        area += (s.x + 4) * (s.y + 4);
    }
    // The side doubles until the square holds 1.4 times the summed area plus one more icon, the
    // surplus being room lost in packing. At 64 pixels the icons sum to roughly 452,000, which
    // asks for about 637,000: 512 squared is too little, so the side becomes 1024.
    int side = 64;
    while (float(side) * float(side) < area * 1.4f + float(pixels) * float(pixels)) side *= 2;
    auto atlas = std::make_unique<SpriteAtlas>("icons", side, side, 2);
    for (auto& n : Names()) {
        Vec2 s = DesignSize(n);
        // Rounds to the nearest pixel, because a cast alone would drop a whole pixel whenever the
        // product falls just short of a whole number. The result of Paint can be ignored, since
        // the names come from the same table it searches.
        auto sprite = atlas->Add(n, int(std::lround(s.x * ppu)), int(std::lround(s.y * ppu)), s.x,
                                 [&](VectorCanvas& c) { Paint(n, c); });
        // The wide button stretches sideways between its rounded ends (drawn 4 units in).
        if (sprite && IsWideButton(n)) sprite->border = (4 + kWideButtonBorder) * ppu;
    }
    atlas->Trim();
    return atlas;
}

}  // namespace wumple::content
