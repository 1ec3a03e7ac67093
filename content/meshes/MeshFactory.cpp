#include "content/meshes/MeshFactory.h"

#include <cmath>
#include <cstdio>
#include <tuple>
#include <vector>

namespace wumple::content {

using platform::Mesh;
using platform::Quat;
using platform::Vec2;
using platform::Vec3;
using platform::kPi;

namespace {

// A point of a profile curve in the (radius, y) half plane, revolved around Y.
struct ProfilePoint {
    float r, y;
    float nr, ny;  // outward normal in the half plane
};

// Revolves a profile that runs from the bottom to the top with the outside on its right, so the
// winding comes out counter-clockwise seen from outside. Profile points that coincide (hard
// edges) only give degenerate triangles, which are dropped.
Mesh Revolve(const std::vector<ProfilePoint>& profile, int slices) {
    Mesh m;
    const int rows = int(profile.size());
    std::vector<float> arc(rows, 0.0f);
    for (int i = 1; i < rows; ++i)
        arc[i] = arc[i - 1] + std::hypot(profile[i].r - profile[i - 1].r, profile[i].y - profile[i - 1].y);
    const float total = arc.back() > 0 ? arc.back() : 1.0f;
    for (int i = 0; i < rows; ++i) {
        const ProfilePoint& p = profile[i];
        for (int j = 0; j <= slices; ++j) {
            // The seam column reuses angle 0 exactly so welded positions match bit for bit.
            float phi = 2.0f * kPi * float(j % slices) / float(slices);
            float s = std::sin(phi), c = std::cos(phi);
            m.positions.push_back({p.r * s, p.y, p.r * c});
            m.normals.push_back(Vec3{p.nr * s, p.ny, p.nr * c}.Normalized());
            m.uvs.push_back({float(j) / float(slices), 1.0f - arc[i] / total});
        }
    }
    const uint32_t stride = uint32_t(slices + 1);
    auto degenerate = [&](uint32_t a, uint32_t b, uint32_t c) {
        Vec3 n = Cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        return n.LengthSquared() < 1e-14f;
    };
    for (int i = 0; i + 1 < rows; ++i) {
        for (int j = 0; j < slices; ++j) {
            uint32_t a = uint32_t(i) * stride + uint32_t(j), b = a + 1, c = a + stride + 1, d = a + stride;
            if (!degenerate(a, b, c)) m.indices.insert(m.indices.end(), {a, b, c});
            if (!degenerate(a, c, d)) m.indices.insert(m.indices.end(), {a, c, d});
        }
    }
    m.RecalculateBounds();
    return m;
}

std::vector<ProfilePoint> Arc(float cx, float cy, float radius, float fromDeg, float toDeg, int steps) {
    std::vector<ProfilePoint> out;
    for (int i = 0; i <= steps; ++i) {
        float a = (fromDeg + (toDeg - fromDeg) * float(i) / float(steps)) * platform::kDeg2Rad;
        float c = std::cos(a), s = std::sin(a);
        out.push_back({std::max(0.0f, cx + radius * c), cy + radius * s, c, s});
    }
    // The ends on the axis must sit exactly on it for the pole to close.
    if (std::abs(out.front().r) < 1e-6f) out.front().r = 0;
    if (std::abs(out.back().r) < 1e-6f) out.back().r = 0;
    return out;
}

// Grid coordinates along one axis of a rounded box face: dense in the rounded zones, so the
// projected edge arcs get even angular steps.
std::vector<float> RoundedAxis(float half, float radius, int segments) {
    std::vector<float> out;
    if (radius <= 0) return {-half, half};
    float inner = half - radius;
    for (int k = segments; k >= 1; --k) out.push_back(-inner - radius * std::tan(float(k) / float(segments) * kPi * 0.25f));
    out.push_back(-inner);
    if (inner > 1e-6f) out.push_back(inner);
    for (int k = 1; k <= segments; ++k) out.push_back(inner + radius * std::tan(float(k) / float(segments) * kPi * 0.25f));
    return out;
}

float Axis(Vec3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
void SetAxis(Vec3& v, int i, float value) { (i == 0 ? v.x : (i == 1 ? v.y : v.z)) = value; }

Mesh RoundedBox(Vec3 size, float radius, int segments) {
    Mesh m;
    Vec3 half = size * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    Vec3 inner = half - Vec3{radius, radius, radius};
    // Each face: normal axis, sign, and the two in-plane axes ordered so u x v = outward normal.
    struct Face {
        int n;
        float sign;
        int u, v;
    };
    const Face faces[6] = {{0, 1, 1, 2}, {0, -1, 2, 1}, {1, 1, 2, 0}, {1, -1, 0, 2}, {2, 1, 0, 1}, {2, -1, 1, 0}};
    for (const Face& f : faces) {
        std::vector<float> us = RoundedAxis(Axis(half, f.u), radius, segments);
        std::vector<float> vs = RoundedAxis(Axis(half, f.v), radius, segments);
        uint32_t base = uint32_t(m.positions.size());
        for (float cv : vs) {
            for (float cu : us) {
                Vec3 p;
                SetAxis(p, f.n, f.sign * Axis(half, f.n));
                SetAxis(p, f.u, cu);
                SetAxis(p, f.v, cv);
                Vec3 clamped{std::clamp(p.x, -inner.x, inner.x), std::clamp(p.y, -inner.y, inner.y),
                             std::clamp(p.z, -inner.z, inner.z)};
                Vec3 dir = p - clamped;
                Vec3 n;
                SetAxis(n, f.n, f.sign);
                if (radius > 0) {
                    n = dir.Normalized();
                    p = clamped + n * radius;
                }
                m.positions.push_back(p);
                m.normals.push_back(n);
                float hu = Axis(half, f.u), hv = Axis(half, f.v);
                m.uvs.push_back({(cu + hu) / (2 * hu), 1.0f - (cv + hv) / (2 * hv)});
            }
        }
        uint32_t nu = uint32_t(us.size()), nv = uint32_t(vs.size());
        for (uint32_t j = 0; j + 1 < nv; ++j) {
            for (uint32_t i = 0; i + 1 < nu; ++i) {
                uint32_t a = base + j * nu + i, b = a + 1, c = a + nu + 1, d = a + nu;
                // u x v points outward, so (a, b, c) turns counter-clockwise seen from outside.
                m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
            }
        }
    }
    m.RecalculateBounds();
    return m;
}

std::string Key(const char* fmt, auto... args) {
    char buf[160];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

}  // namespace

template <class Build>
MeshFactory::MeshPtr MeshFactory::Cached(const std::string& key, Build&& build) {
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    auto mesh = std::make_shared<Mesh>(build());
    // The shapes are built a vertex at a time, so the arrays hold up to twice what they use; the
    // cache keeps them for the whole game.
    mesh->positions.shrink_to_fit();
    mesh->normals.shrink_to_fit();
    mesh->uvs.shrink_to_fit();
    mesh->indices.shrink_to_fit();
    mesh->name = key;
    cache_.emplace(key, mesh);
    return mesh;
}

MeshFactory::MeshPtr MeshFactory::Sphere(float radius, int slices, int stacks) {
    slices = std::max(slices, 3);
    stacks = std::max(stacks, 2);
    return Cached(Key("sphere:%g:%d:%d", radius, slices, stacks),
                  [&] { return Revolve(Arc(0, 0, radius, -90, 90, stacks), slices); });
}

MeshFactory::MeshPtr MeshFactory::Ellipsoid(Vec3 radii, int slices, int stacks) {
    slices = std::max(slices, 3);
    stacks = std::max(stacks, 2);
    return Cached(Key("ellipsoid:%g:%g:%g:%d:%d", radii.x, radii.y, radii.z, slices, stacks), [&] {
        Mesh m = Revolve(Arc(0, 0, 1.0f, -90, 90, stacks), slices);
        for (size_t i = 0; i < m.positions.size(); ++i) {
            Vec3 p = m.positions[i];
            m.positions[i] = Scale(p, radii);
            m.normals[i] = Vec3{p.x / radii.x, p.y / radii.y, p.z / radii.z}.Normalized();
        }
        m.RecalculateBounds();
        return m;
    });
}

MeshFactory::MeshPtr MeshFactory::Egg(float height, float width, int slices, int stacks) {
    slices = std::max(slices, 3);
    stacks = std::max(stacks, 4);
    return Cached(Key("egg:%g:%g:%d:%d", height, width, slices, stacks), [&] {
        // Radius r(t) = sin(t) * (1 - k cos t) over t in [0, pi] from the bottom up: a sphere
        // made fuller below the middle and pointier on top; centred like every other shape.
        const float k = 0.18f;
        auto radiusAt = [&](float t) { return std::sin(t) * (1.0f + k * std::cos(t)); };
        auto heightAt = [&](float t) { return -std::cos(t); };
        float maxR = 0;
        for (int i = 0; i <= 200; ++i) maxR = std::max(maxR, radiusAt(kPi * float(i) / 200.0f));
        std::vector<ProfilePoint> profile;
        for (int i = 0; i <= stacks; ++i) {
            float t = kPi * float(i) / float(stacks);
            float r = radiusAt(t) / maxR * width * 0.5f, y = heightAt(t) * height * 0.5f;
            if (i == 0 || i == stacks) r = 0;
            // Normal from the derivative of the curve, turned to the outside.
            float dt = 1e-3f;
            float dr = (radiusAt(t + dt) - radiusAt(t - dt)) / maxR * width * 0.5f;
            float dy = (heightAt(t + dt) - heightAt(t - dt)) * height * 0.5f;
            Vec2 n{dy, -dr};
            float len = n.Length();
            n = len > 1e-9f ? n / len : Vec2{0, i == 0 ? -1.0f : 1.0f};
            profile.push_back({r, y, n.x, n.y});
        }
        return Revolve(profile, slices);
    });
}

MeshFactory::MeshPtr MeshFactory::Box(Vec3 size, float radius, int segments) {
    segments = std::max(segments, 1);
    return Cached(Key("box:%g:%g:%g:%g:%d", size.x, size.y, size.z, radius, radius > 0 ? segments : 0),
                  [&] { return RoundedBox(size, radius, segments); });
}

MeshFactory::MeshPtr MeshFactory::Cylinder(float radius, float height, int slices) {
    slices = std::max(slices, 3);
    return Cached(Key("cylinder:%g:%g:%d", radius, height, slices), [&] {
        float h = height * 0.5f;
        return Revolve({{0, -h, 0, -1}, {radius, -h, 0, -1}, {radius, -h, 1, 0}, {radius, h, 1, 0}, {radius, h, 0, 1},
                        {0, h, 0, 1}},
                       slices);
    });
}

MeshFactory::MeshPtr MeshFactory::Cone(float radius, float height, int slices) {
    slices = std::max(slices, 3);
    return Cached(Key("cone:%g:%g:%d", radius, height, slices), [&] {
        float h = height * 0.5f;
        Vec2 slant = Vec2{height, radius} / std::hypot(height, radius);
        // The apex is a ring of coincident points so every slice keeps its own slant normal.
        return Revolve({{0, -h, 0, -1}, {radius, -h, 0, -1}, {radius, -h, slant.x, slant.y}, {0, h, slant.x, slant.y}},
                       slices);
    });
}

MeshFactory::MeshPtr MeshFactory::Capsule(float radius, float height, int slices, int capStacks) {
    slices = std::max(slices, 3);
    capStacks = std::max(capStacks, 2);
    return Cached(Key("capsule:%g:%g:%d:%d", radius, height, slices, capStacks), [&] {
        float straight = std::max(0.0f, height * 0.5f - radius);
        std::vector<ProfilePoint> profile = Arc(0, -straight, radius, -90, 0, capStacks);
        std::vector<ProfilePoint> top = Arc(0, straight, radius, 0, 90, capStacks);
        profile.insert(profile.end(), top.begin(), top.end());
        return Revolve(profile, slices);
    });
}

MeshFactory::MeshPtr MeshFactory::Torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments) {
    majorSegments = std::max(majorSegments, 3);
    minorSegments = std::max(minorSegments, 3);
    return Cached(Key("torus:%g:%g:%d:%d", majorRadius, minorRadius, majorSegments, minorSegments), [&] {
        // The tube's cross-section, from the innermost point round the outside and back.
        std::vector<ProfilePoint> profile = Arc(majorRadius, 0, minorRadius, -180, 180, minorSegments);
        profile.back().r = profile.front().r;
        profile.back().y = profile.front().y;
        return Revolve(profile, majorSegments);
    });
}

MeshFactory::MeshPtr MeshFactory::Spiral(float radius, float tubeRadius, float turns, int segments) {
    segments = std::max(segments, 4);
    return Cached(Key("spiral:%g:%g:%g:%d", radius, tubeRadius, turns, segments), [&] {
        const int ring = 8;
        const float total = turns * 2.0f * kPi;
        auto center = [&](float s) {
            float a = s * total;
            float r = radius * (1.0f - 0.45f * s);
            return Vec3{r * std::sin(a), r * (1.0f - std::cos(a)), -radius * 0.9f * s};
        };
        Mesh m;
        Vec3 prevNormal{0, 1, 0};
        for (int i = 0; i <= segments; ++i) {
            float s = float(i) / float(segments);
            Vec3 c = center(s);
            Vec3 t = (center(std::min(1.0f, s + 1e-3f)) - center(std::max(0.0f, s - 1e-3f))).Normalized();
            // Parallel transport of the ring frame keeps the tube from twisting.
            Vec3 n = (prevNormal - t * Dot(prevNormal, t)).Normalized();
            if (n.LengthSquared() < 0.5f) n = Cross(t, Vec3{1, 0, 0}).Normalized();
            prevNormal = n;
            Vec3 b = Cross(t, n);
            // Rounded ends: the tube closes to a point at both ends.
            float edge = std::min(s, 1.0f - s) * float(segments) / 1.5f;
            float r = tubeRadius * (1.0f - 0.3f * s) * std::sqrt(std::clamp(edge, 0.0f, 1.0f));
            for (int j = 0; j <= ring; ++j) {
                float a = 2.0f * kPi * float(j % ring) / float(ring);
                Vec3 dir = n * std::cos(a) + b * std::sin(a);
                m.positions.push_back(c + dir * r);
                m.normals.push_back(dir);
                m.uvs.push_back({float(j) / float(ring), s});
            }
        }
        const uint32_t stride = ring + 1;
        for (uint32_t i = 0; i < uint32_t(segments); ++i) {
            for (uint32_t j = 0; j < uint32_t(ring); ++j) {
                uint32_t a = i * stride + j, b = a + 1, c = a + stride + 1, d = a + stride;
                // Round the ring (n -> b) then along the tube (t): b x t = n, outward. The
                // closed tips give degenerate triangles, which are dropped.
                for (auto [p, q, r] : {std::tuple{a, b, c}, std::tuple{a, c, d}})
                    if (Cross(m.positions[q] - m.positions[p], m.positions[r] - m.positions[p]).LengthSquared() > 1e-14f)
                        m.indices.insert(m.indices.end(), {p, q, r});
            }
        }
        m.RecalculateBounds();
        return m;
    });
}

MeshFactory::MeshPtr MeshFactory::Quad(float width, float height) {
    return Cached(Key("quad:%g:%g", width, height), [&] {
        Mesh m;
        float w = width * 0.5f, h = height * 0.5f;
        m.positions = {{-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}};
        m.normals.assign(4, Vec3{0, 0, 1});
        m.uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        m.indices = {0, 1, 2, 0, 2, 3};
        m.RecalculateBounds();
        return m;
    });
}

MeshFactory::MeshPtr MeshFactory::Plane(float width, float depth, float tiles) {
    return Cached(Key("plane:%g:%g:%g", width, depth, tiles), [&] {
        Mesh m;
        float w = width * 0.5f, d = depth * 0.5f;
        // Seen from above (+Y), going -Z -> +Z -> ... must be counter-clockwise: far-left,
        // near-left, near-right, far-right.
        m.positions = {{-w, 0, -d}, {-w, 0, d}, {w, 0, d}, {w, 0, -d}};
        m.normals.assign(4, Vec3{0, 1, 0});
        m.uvs = {{0, 0}, {0, tiles}, {tiles, tiles}, {tiles, 0}};
        m.indices = {0, 1, 2, 0, 2, 3};
        m.RecalculateBounds();
        return m;
    });
}

MeshFactory::MeshPtr MeshFactory::Transformed(const MeshPtr& source, const std::string& key, Vec3 offset, Quat rotation,
                                              Vec3 scale) {
    return Cached(key, [&] {
        Mesh m = *source;
        for (size_t i = 0; i < m.positions.size(); ++i) {
            m.positions[i] = rotation * Scale(m.positions[i], scale) + offset;
            // Normals go through the inverse scale so stretched spheres still shade round.
            Vec3 n = m.normals[i];
            m.normals[i] = (rotation * Vec3{n.x / scale.x, n.y / scale.y, n.z / scale.z}).Normalized();
        }
        m.RecalculateBounds();
        m.version = 1;
        return m;
    });
}

}  // namespace wumple::content
