// Builds the round, friendly primitives everything in the house is made of, with normals and
// UVs, and keeps one shared mesh per set of parameters.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/render/Mesh.h"

namespace wumple::content {

// Every shape is centred on its origin unless said otherwise; front faces are counter-clockwise
// seen from outside; UV (0,0) is the top-left of the texture.
class MeshFactory {
public:
    using MeshPtr = platform::MeshPtr;
    using Vec3 = platform::Vec3;

    // Radius 0.5 by default, so a unit-scaled sphere is one unit across.
    MeshPtr Sphere(float radius = 0.5f, int slices = 24, int stacks = 16);
    // An axis-aligned ellipsoid with true normals (no skewed shading from non-uniform scale).
    MeshPtr Ellipsoid(Vec3 radii, int slices = 24, int stacks = 16);
    // An egg standing on Y: wider at the bottom; height and widest diameter as given.
    MeshPtr Egg(float height = 1.0f, float width = 0.75f, int slices = 24, int stacks = 20);
    // A box of the given size whose edges and corners are rounded with `radius`.
    MeshPtr Box(Vec3 size = {1, 1, 1}, float radius = 0.0f, int segments = 4);
    // Along Y, with flat caps.
    MeshPtr Cylinder(float radius = 0.5f, float height = 1.0f, int slices = 24);
    // Along Y, apex up, with a base cap.
    MeshPtr Cone(float radius = 0.5f, float height = 1.0f, int slices = 24);
    // Along Y; height is the total, caps included.
    MeshPtr Capsule(float radius = 0.25f, float height = 1.0f, int slices = 20, int capStacks = 8);
    // In the XZ plane around Y.
    MeshPtr Torus(float majorRadius = 0.4f, float minorRadius = 0.1f, int majorSegments = 32, int minorSegments = 12);
    // A thin tube wound as a flat-ish spiral (a pig's curly tail), starting at the origin and
    // heading along -Z while it curls; turns is how many times it winds.
    MeshPtr Spiral(float radius = 0.08f, float tubeRadius = 0.015f, float turns = 1.25f, int segments = 40);
    // Facing +Z in the XY plane (walls, billboards, pictures).
    MeshPtr Quad(float width = 1.0f, float height = 1.0f);
    // Facing +Y in the XZ plane (floors); UVs repeat `tiles` times across.
    MeshPtr Plane(float width = 1.0f, float depth = 1.0f, float tiles = 1.0f);

    // A copy of a mesh moved, turned and stretched, with normals corrected for the stretch;
    // lets a part's pivot sit at a joint instead of the shape's centre. Cached under `key`.
    MeshPtr Transformed(const MeshPtr& source, const std::string& key, Vec3 offset, platform::Quat rotation = {},
                        Vec3 scale = {1, 1, 1});

    std::size_t cachedCount() const { return cache_.size(); }

private:
    template <class Build>
    MeshPtr Cached(const std::string& key, Build&& build);
    std::unordered_map<std::string, MeshPtr> cache_;
};

}  // namespace wumple::content
