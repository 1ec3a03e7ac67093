// World-space collider shapes and the ray and overlap tests between them, shared by the physics
// world's queries, its contact solver and its event pass.
#pragma once

#include "platform/math/Math.h"

namespace wumple::platform {

enum class ColliderShape { Sphere, Box, Capsule };

struct WorldShape {
    ColliderShape type = ColliderShape::Sphere;
    Vec3 center{};
    Vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // box: orthonormal axes
    Vec3 halfExtents{};                                // box
    float radius = 0;                                  // sphere, capsule
    Vec3 p0{}, p1{};                                   // capsule: ends of the inner segment
    Vec3 boundsMin{}, boundsMax{};
    float boundingRadius = 0;  // about center

    void Translate(Vec3 d);
    // Half of the thinnest dimension: how far the shape may move in one go without skipping a wall.
    float thinnestHalf() const;
};

// Shapes placed by a world matrix. The matrix columns give the orientation and the scale: a box
// scales per axis, a sphere by the largest scale, a capsule's radius by the larger of its two cross
// axes and its height by its own axis (0/1/2 = X/Y/Z).
WorldShape MakeSphereShape(const Mat4& world, Vec3 center, float radius);
WorldShape MakeBoxShape(const Mat4& world, Vec3 center, Vec3 size);
WorldShape MakeCapsuleShape(const Mat4& world, Vec3 center, float radius, float height, int direction);

struct ShapeContact {
    static constexpr int kMaxPoints = 8;
    Vec3 normal{};  // unit, from b towards a: moving a along it by depth separates them
    float depth = 0;
    int count = 0;
    Vec3 points[kMaxPoints];
};

bool BoundsOverlap(const WorldShape& a, const WorldShape& b);
// Whether the shapes interpenetrate; if so, the contact normal, depth and points.
bool ShapesOverlap(const WorldShape& a, const WorldShape& b, ShapeContact& out);
// First surface point along a unit-direction ray within maxDistance. A ray that starts inside
// the shape misses it, so that a camera or pointer inside a trigger volume sees past it.
bool RaycastShape(const WorldShape& s, const Ray& ray, float maxDistance, float& distance, Vec3& normal);

Vec3 ClosestPointOnSegment(Vec3 a, Vec3 b, Vec3 p);
Vec3 ClosestPointOnBox(const WorldShape& box, Vec3 p);

}  // namespace wumple::platform
