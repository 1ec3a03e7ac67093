/*
 * Draws anti-aliased shapes into one rectangular cell of a texture. A shape call supplies a
 * bounding box and a signed distance function in design units, negative inside; FillSdf lays the
 * optional outline under it, and Fill turns the distance at each pixel centre into coverage for
 * Blend. Line and Arc reduce to Polyline. Later shapes cover earlier ones, so the order of calls
 * matters.
 */
#include "content/sprites/VectorCanvas.h"

#include <algorithm>
#include <cmath>

namespace wumple::content {

using platform::Color;
using platform::Vec2;

namespace {
float Dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
}  // namespace

Paint Paint::Linear(Vec2 a, Color ca, Vec2 b, Color cb) {
    Paint p(ca);
    p.color2 = cb;
    p.from = a;
    p.to = b;
    p.gradient = true;
    return p;
}

Color Paint::At(Vec2 p) const {
    if (!gradient) return color;
    Vec2 d = to - from;
    float len2 = Dot2(d, d);
    // Projects p onto the gradient's axis and clamps beyond its ends. From (0, 0) to (0, 64), the
    // point (10, 16) gives 16 * 64 / 4096 = 0.25. Coinciding ends give the first colour.
    float t = len2 > 0 ? platform::Clamp01(Dot2(p - from, d) / len2) : 0;
    return platform::Lerp(color, color2, t);
}

// One scale serves both axes: 128 pixels across 64 units is 2 pixels per unit, so the cell's
// height in units follows from h.
VectorCanvas::VectorCanvas(platform::Texture& target, int x, int y, int w, int h, float unitsAcross)
    : target_(target), x_(x), y_(y), w_(w), h_(h), scale_(float(w) / std::max(unitsAcross, 1e-3f)) {}

// Overwrites rather than blends, so a transparent colour really empties the cell.
void VectorCanvas::Clear(Color c) {
    for (int py = 0; py < h_; ++py)
        for (int px = 0; px < w_; ++px) target_.SetPixel(x_ + px, y_ + py, c);
}

void VectorCanvas::Blend(int px, int py, Color c, float coverage) {
    float a = c.a * coverage;
    if (a <= 0) return;
    Color d = target_.GetPixel(px, py);
    // Straight-alpha "over": the icon's transparent background stays clean at the edges.
    float outA = a + d.a * (1 - a);
    if (outA <= 1e-6f) return;
    // Dividing by outA keeps the colour at full strength: white at half coverage over a
    // transparent pixel stays white with alpha 0.5, instead of turning grey.
    auto mix = [&](float s, float t) { return (s * a + t * d.a * (1 - a)) / outA; };
    target_.SetPixel(px, py, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA});
}

void VectorCanvas::Fill(Vec2 bmin, Vec2 bmax, const Sdf& sdf, const Paint& p) {
    // Two spare pixels leave room for the soft edge. Clipping to the cell keeps a shape from
    // painting over its neighbours in the texture.
    int x0 = std::max(0, int(std::floor(bmin.x * scale_)) - 2), x1 = std::min(w_, int(std::ceil(bmax.x * scale_)) + 2);
    int y0 = std::max(0, int(std::floor(bmin.y * scale_)) - 2), y1 = std::min(h_, int(std::ceil(bmax.y * scale_)) + 2);
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            Vec2 u{(float(px) + 0.5f) / scale_, (float(py) + 0.5f) / scale_};
            // Distance in pixels; half a pixel either side of the edge is the anti-aliased band.
            float d = sdf(u) * scale_;
            // A pixel centre right on the edge gets 0.5, one a quarter pixel outside gets 0.25.
            float cover = platform::Clamp01(0.5f - d);
            if (cover > 0) Blend(x_ + px, y_ + py, p.At(u), cover);
        }
    }
}

void VectorCanvas::FillSdf(Vec2 bmin, Vec2 bmax, const Sdf& sdf, const Paint& p) {
    // Subtracting w from the distance grows the shape by w on all sides. The grown shape is
    // painted whole, not as a ring, so no gap shows at the seam, but a translucent fill lets the
    // outline colour through.
    if (outlineWidth > 0) {
        float w = outlineWidth;
        Fill(bmin - Vec2{w, w}, bmax + Vec2{w, w}, [&](Vec2 u) { return sdf(u) - w; }, Paint(outlineColor));
    }
    Fill(bmin, bmax, sdf, p);
}

float VectorCanvas::CircleSdf(Vec2 p, Vec2 c, float r) { return (p - c).Length() - r; }

float VectorCanvas::EllipseSdf(Vec2 p, Vec2 c, Vec2 radii) {
    // First-order approximation: exact on the outline, close enough a few pixels away.
    Vec2 q = p - c;
    Vec2 k0v{q.x / radii.x, q.y / radii.y};
    Vec2 k1v{q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)};
    float k0 = k0v.Length(), k1 = k1v.Length();
    // At the centre k1 is 0 and the division below would fail, so the shorter radius stands in as
    // the depth.
    if (k1 < 1e-6f) return -std::min(radii.x, radii.y);
    return k0 * (k0 - 1.0f) / k1;
}

float VectorCanvas::RoundedRectSdf(Vec2 p, Vec2 min, Vec2 max, float radius) {
    Vec2 c = (min + max) * 0.5f, half = (max - min) * 0.5f;
    // A radius beyond half the shorter side is cut to it, which gives a capsule.
    radius = std::min({radius, half.x, half.y});
    // Mirrors the point into one quadrant, measured from the corner circle's centre. For a 20 x 20
    // square of radius 4, its middle gives q = (-6, -6) and a distance of -6 - 4 = -10.
    Vec2 q{std::abs(p.x - c.x) - half.x + radius, std::abs(p.y - c.y) - half.y + radius};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float VectorCanvas::SegmentSdf(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
    Vec2 ab = b - a, ap = p - a;
    float len2 = Dot2(ab, ab);
    // Clamping to the segment's ends makes round caps; a segment of no length becomes a dot.
    float t = len2 > 0 ? platform::Clamp01(Dot2(ap, ab) / len2) : 0;
    return (ap - ab * t).Length() - halfWidth;
}

float VectorCanvas::PolygonSdf(Vec2 p, const std::vector<Vec2>& v) {
    if (v.size() < 3) return 1e9f;
    float d = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        float len2 = Dot2(e, e);
        float t = len2 > 0 ? platform::Clamp01(Dot2(w, e) / len2) : 0;
        d = std::min(d, (w - e * t).Length());
        // Even-odd test: each edge crossed to the right of p flips inside, so doubly overlapped
        // areas are holes. A horizontal edge fails the first condition, which keeps the division
        // from hitting zero.
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -d : d;
}

void VectorCanvas::Circle(Vec2 c, float r, const Paint& p) {
    FillSdf(c - Vec2{r, r}, c + Vec2{r, r}, [&](Vec2 u) { return CircleSdf(u, c, r); }, p);
}

void VectorCanvas::Ellipse(Vec2 c, Vec2 radii, const Paint& p, float rotationDeg) {
    // The angle is negated because the sample point is turned back into the ellipse's own axes,
    // not the ellipse itself.
    float a = -rotationDeg * platform::kDeg2Rad, cs = std::cos(a), sn = std::sin(a);
    float ext = std::max(radii.x, radii.y);
    FillSdf(c - Vec2{ext, ext}, c + Vec2{ext, ext},
            [&](Vec2 u) {
                Vec2 q = u - c;
                Vec2 local{q.x * cs - q.y * sn, q.x * sn + q.y * cs};
                return EllipseSdf(local, {0, 0}, radii);
            },
            p);
}

void VectorCanvas::RoundedRect(Vec2 min, Vec2 max, float radius, const Paint& p) {
    FillSdf(min, max, [&](Vec2 u) { return RoundedRectSdf(u, min, max, radius); }, p);
}

void VectorCanvas::Polygon(const std::vector<Vec2>& pts, const Paint& p) {
    if (pts.size() < 3) return;
    Vec2 lo = pts[0], hi = pts[0];
    for (Vec2 q : pts) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    FillSdf(lo, hi, [&](Vec2 u) { return PolygonSdf(u, pts); }, p);
}

void VectorCanvas::Line(Vec2 a, Vec2 b, float width, const Paint& p) { Polyline({a, b}, width, p); }

void VectorCanvas::Polyline(const std::vector<Vec2>& pts, float width, const Paint& p, bool closed) {
    if (pts.empty()) return;
    float hw = width * 0.5f;
    Vec2 lo = pts[0], hi = pts[0];
    for (Vec2 q : pts) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    size_t n = pts.size();
    FillSdf(lo - Vec2{hw, hw}, hi + Vec2{hw, hw},
            [&](Vec2 u) {
                // Taking the nearest segment before filling blends each pixel once, so joints of a
                // translucent line don't darken and the outline runs around the whole stroke.
                float d = 1e9f;
                if (n == 1) return CircleSdf(u, pts[0], hw);
                for (size_t i = 0; i + 1 < n; ++i) d = std::min(d, SegmentSdf(u, pts[i], pts[i + 1], hw));
                if (closed) d = std::min(d, SegmentSdf(u, pts[n - 1], pts[0], hw));
                return d;
            },
            p);
}

// The band is centred on r: radius 10 and width 4 cover 8 to 12.
void VectorCanvas::Ring(Vec2 c, float r, float width, const Paint& p) {
    float hw = width * 0.5f, ext = r + hw;
    FillSdf(c - Vec2{ext, ext}, c + Vec2{ext, ext}, [&](Vec2 u) { return std::abs((u - c).Length() - r) - hw; }, p);
}

void VectorCanvas::Arc(Vec2 c, float r, float fromDeg, float toDeg, float width, const Paint& p) {
    // About one step per 6 degrees, at least two: a 270 degree arc gets 45 segments. The sweep may
    // run backwards.
    int steps = std::max(2, int(std::abs(toDeg - fromDeg) / 6.0f));
    std::vector<Vec2> pts;
    for (int i = 0; i <= steps; ++i) {
        float a = (fromDeg + (toDeg - fromDeg) * float(i) / float(steps)) * platform::kDeg2Rad;
        pts.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
    }
    Polyline(pts, width, p);
}

}  // namespace wumple::content
