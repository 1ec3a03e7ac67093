// A small anti-aliased vector rasterizer drawing into a region of a Texture: the pen the icons
// are painted with. Coordinates are design units (a 64-unit icon stays 64 units at any size).
#pragma once

#include <functional>
#include <vector>

#include "platform/render/Texture.h"

namespace wumple::content {

// Solid colour or a linear gradient between two points (design units).
struct Paint {
    platform::Color color = platform::Color::White();
    platform::Color color2 = platform::Color::White();
    platform::Vec2 from{}, to{};
    bool gradient = false;

    Paint() = default;
    Paint(platform::Color c) : color(c), color2(c) {}  // NOLINT: a colour is a paint
    static Paint Linear(platform::Vec2 a, platform::Color ca, platform::Vec2 b, platform::Color cb);
    platform::Color At(platform::Vec2 p) const;
};

class VectorCanvas {
public:
    using Vec2 = platform::Vec2;
    using Color = platform::Color;
    // Signed distance in design units: negative inside the shape.
    using Sdf = std::function<float(Vec2)>;

    // Draws into the w x h pixel rectangle at (x, y) of the texture; `unitsAcross` design units
    // span its width.
    VectorCanvas(platform::Texture& target, int x, int y, int w, int h, float unitsAcross);

    // Every fill draws this outline around the shape first (width 0: none).
    Color outlineColor{0.25f, 0.16f, 0.2f, 1};
    float outlineWidth = 0;

    void Clear(Color c = Color::Clear());
    void Circle(Vec2 center, float radius, const Paint& p);
    void Ellipse(Vec2 center, Vec2 radii, const Paint& p, float rotationDeg = 0);
    void RoundedRect(Vec2 min, Vec2 max, float radius, const Paint& p);
    // Any simple or self-overlapping polygon (even-odd fill).
    void Polygon(const std::vector<Vec2>& points, const Paint& p);
    // Stroke with round caps and joins.
    void Line(Vec2 a, Vec2 b, float width, const Paint& p);
    void Polyline(const std::vector<Vec2>& points, float width, const Paint& p, bool closed = false);
    // Circle outline, or a part of it from `fromDeg` to `toDeg` (0 = +x, clockwise on screen).
    void Ring(Vec2 center, float radius, float width, const Paint& p);
    void Arc(Vec2 center, float radius, float fromDeg, float toDeg, float width, const Paint& p);
    // Fills any shape given by its distance function within bounds (design units).
    void FillSdf(Vec2 boundsMin, Vec2 boundsMax, const Sdf& sdf, const Paint& p);

    float pixelsPerUnit() const { return scale_; }

    // Distance functions, for composing shapes (unions: min, cut-outs: max(a, -b)).
    static float CircleSdf(Vec2 p, Vec2 c, float r);
    static float EllipseSdf(Vec2 p, Vec2 c, Vec2 radii);
    static float RoundedRectSdf(Vec2 p, Vec2 min, Vec2 max, float radius);
    static float SegmentSdf(Vec2 p, Vec2 a, Vec2 b, float halfWidth);
    static float PolygonSdf(Vec2 p, const std::vector<Vec2>& pts);

private:
    void Fill(Vec2 boundsMin, Vec2 boundsMax, const Sdf& sdf, const Paint& p);
    void Blend(int px, int py, Color c, float coverage);

    platform::Texture& target_;
    int x_, y_, w_, h_;
    float scale_;
};

}  // namespace wumple::content
