/*
 * Builds primitive shapes through a MeshFactory and checks their geometry numerically. The
 * parameterised suite first makes sure the arrays and indices agree in size, then walks the
 * triangles once, collecting winding, signed volume and directed edges, and judges volume and
 * edges only for shapes marked closed. The other tests compare normals and extents with the exact
 * shape, and use pointer equality to show when the factory hands back a cached mesh.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "content/meshes/MeshFactory.h"

using namespace wumple::content;
using namespace wumple::platform;

namespace {

struct ShapeCase {
    const char* name;
    std::function<MeshPtr(MeshFactory&)> make;
    // Turns on the volume and edge checks; flat sheets such as Quad and Plane have open borders
    // and set it to false.
    bool closed;
    bool uvInUnitRange;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

// Positions welded to a 1e-4 grid, so seams and poles count as one vertex.
std::tuple<long, long, long> Weld(Vec3 p) {
    // Rounding, unlike truncation, brings values on either side of a grid point together: 0.49999
    // and 0.50001 both become 5000.
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, AreConsistentClosedAndWoundOutward) {
    MeshFactory f;
    MeshPtr m = GetParam().make(f);
    ASSERT_TRUE(m);
    const size_t n = m->positions.size();
    ASSERT_GT(m->indices.size(), 0u);
    ASSERT_EQ(m->indices.size() % 3, 0u);
    ASSERT_EQ(m->normals.size(), n);
    ASSERT_EQ(m->uvs.size(), n);
    for (uint32_t i : m->indices) ASSERT_LT(i, n);
    for (const Vec3& nr : m->normals) ASSERT_NEAR(nr.Length(), 1.0f, 1e-3f);
    if (GetParam().uvInUnitRange)
        for (const Vec2& uv : m->uvs) {
            ASSERT_GE(uv.x, -1e-6f);
            ASSERT_LE(uv.x, 1 + 1e-6f);
            ASSERT_GE(uv.y, -1e-6f);
            ASSERT_LE(uv.y, 1 + 1e-6f);
        }

    // Recomputes on a copy, so the factory's shared mesh stays as built while its stored bounds
    // are checked.
    Mesh copy = *m;
    copy.RecalculateBounds();
    EXPECT_EQ(copy.boundsMin, m->boundsMin);
    EXPECT_EQ(copy.boundsMax, m->boundsMax);

    // Every triangle agrees with its vertex normals about which side is out.
    double volume = 0;
    std::map<std::pair<std::tuple<long, long, long>, std::tuple<long, long, long>>, int> edges;
    for (size_t t = 0; t < m->indices.size(); t += 3) {
        uint32_t a = m->indices[t], b = m->indices[t + 1], c = m->indices[t + 2];
        Vec3 pa = m->positions[a], pb = m->positions[b], pc = m->positions[c];
        // The cross product points to the side from which the triangle runs counter-clockwise; a
        // zero-area triangle gives a zero vector and fails the check too.
        Vec3 face = Cross(pb - pa, pc - pa);
        Vec3 avg = m->normals[a] + m->normals[b] + m->normals[c];
        ASSERT_GT(Dot(face, avg), 0) << "triangle " << t / 3 << " is wound against its normals";
        // Signed volume of the tetrahedron from the origin to this triangle. Over a closed surface
        // the parts outside the shape cancel, leaving a positive total when the winding faces
        // outward.
        volume += Dot(pa, Cross(pb, pc)) / 6.0;
        auto wa = Weld(pa), wb = Weld(pb), wc = Weld(pc);
        ++edges[{wa, wb}];
        ++edges[{wb, wc}];
        ++edges[{wc, wa}];
    }
    if (GetParam().closed) {
        EXPECT_GT(volume, 0) << "closed shape wound inside out";
        // Watertight and consistently oriented: each directed edge once, matched by its reverse.
        for (auto& [e, count] : edges) {
            ASSERT_EQ(count, 1) << "edge used twice in the same direction";
            // A neighbouring triangle wound the same way crosses a shared edge in reverse: if one
            // has A to B, the other has B to A.
            auto back = edges.find({e.second, e.first});
            ASSERT_TRUE(back != edges.end()) << "open edge";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    MeshFactory, Shapes,
    ::testing::Values(ShapeCase{"Sphere", [](MeshFactory& f) { return f.Sphere(0.5f, 16, 10); }, true, true},
                      ShapeCase{"Ellipsoid", [](MeshFactory& f) { return f.Ellipsoid({0.3f, 0.2f, 0.5f}); }, true, true},
                      ShapeCase{"Egg", [](MeshFactory& f) { return f.Egg(); }, true, true},
                      ShapeCase{"SharpBox", [](MeshFactory& f) { return f.Box({1, 2, 3}, 0); }, true, true},
                      ShapeCase{"RoundedBox", [](MeshFactory& f) { return f.Box({1, 0.5f, 2}, 0.1f, 3); }, true, true},
                      ShapeCase{"RoundBox", [](MeshFactory& f) { return f.Box({0.4f, 0.4f, 0.4f}, 0.2f, 3); }, true, true},
                      ShapeCase{"Cylinder", [](MeshFactory& f) { return f.Cylinder(); }, true, true},
                      ShapeCase{"Cone", [](MeshFactory& f) { return f.Cone(); }, true, true},
                      ShapeCase{"Capsule", [](MeshFactory& f) { return f.Capsule(0.2f, 1.0f); }, true, true},
                      ShapeCase{"Torus", [](MeshFactory& f) { return f.Torus(); }, true, true},
                      ShapeCase{"Spiral", [](MeshFactory& f) { return f.Spiral(); }, true, true},
                      ShapeCase{"Quad", [](MeshFactory& f) { return f.Quad(2, 1); }, false, true},
                      ShapeCase{"Plane", [](MeshFactory& f) { return f.Plane(4, 4, 4); }, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshFactory, RoundShapesPointTheirNormalsAwayFromTheCentre) {
    MeshFactory f;
    // These shapes are centred on the origin, so a vertex position doubles as its direction from
    // the centre.
    for (MeshPtr m : {f.Sphere(), f.Box({1, 1, 1}, 0.2f), f.Capsule(0.25f, 1.0f), f.Egg()}) {
        for (size_t i = 0; i < m->positions.size(); ++i)
            ASSERT_GT(Dot(m->normals[i], m->positions[i]), 0) << m->name << " vertex " << i;
    }
    MeshPtr s = f.Sphere(0.5f);
    for (size_t i = 0; i < s->positions.size(); ++i) {
        ASSERT_NEAR(s->positions[i].Length(), 0.5f, 1e-5f);
        ASSERT_NEAR(Dot(s->normals[i], s->positions[i].Normalized()), 1.0f, 1e-4f);
    }
    MeshPtr b = f.Box({2, 1, 1}, 0.25f);
    // Size is the full extent and rounding stays inside it: width 2 reaches x = 1 even with a 0.25
    // radius.
    EXPECT_NEAR(b->boundsMax.x, 1.0f, 1e-5f);
    EXPECT_NEAR(b->boundsMin.y, -0.5f, 1e-5f);
    // Flat faces and front-facing quads keep their axis normals.
    EXPECT_EQ(f.Quad()->normals[0], (Vec3{0, 0, 1}));
    EXPECT_EQ(f.Plane()->normals[0], (Vec3{0, 1, 0}));
}

TEST(MeshFactory, SharesOneMeshPerParameterSet) {
    MeshFactory f;
    EXPECT_EQ(f.Sphere(0.5f, 24, 16), f.Sphere());
    EXPECT_NE(f.Sphere(0.5f, 24, 16), f.Sphere(0.5f, 12, 8));
    EXPECT_NE(f.Box({1, 1, 1}, 0.1f), f.Box({1, 1, 1}, 0.2f));
    // Two spheres and two boxes. The count is taken here because the calls below ask the factory
    // for further meshes.
    EXPECT_EQ(f.cachedCount(), 4u);

    // A stretched copy shades like the shape it became: a sphere squashed into an ellipsoid.
    MeshPtr squashed = f.Transformed(f.Sphere(), "squashed", {0, 1, 0}, {}, {2, 1, 1});
    MeshPtr e = f.Ellipsoid({1, 0.5f, 0.5f});
    ASSERT_EQ(squashed->positions.size(), e->positions.size());
    for (size_t i = 0; i < e->positions.size(); ++i) {
        EXPECT_NEAR(Distance(squashed->positions[i], e->positions[i] + Vec3{0, 1, 0}), 0, 1e-5f);
        EXPECT_NEAR(Dot(squashed->normals[i], e->normals[i]), 1.0f, 1e-4f);
    }
    // With the same base and name, different transform arguments still return the first copy, so
    // each distinct transform needs its own name.
    EXPECT_EQ(f.Transformed(f.Sphere(), "squashed", {}, {}, {}), squashed);
}

}  // namespace
