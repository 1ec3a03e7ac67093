/*
 * Turns collider settings and a world matrix into world-space shapes, then tests those shapes
 * against each other and against rays. The Make functions split the matrix into axes and scale
 * through Basis and store the bounds along with the shape. ShapesOverlap picks a pair test by the
 * two types; capsule pairs are reduced to spheres at the nearest points of their segments, while
 * two boxes use separating axes. Contact normals point from the second shape towards the first,
 * and whichever test swaps its arguments must flip the normal back.
 */
#include "platform/physics/Geometry.h"

#include <cfloat>
#include <utility>

namespace wumple::platform {

namespace {

// Used against lengths, squared lengths and, scaled by a * e, the parallel test, so changing it
// shifts several different limits at once.
constexpr float kEps = 1e-9f;

// Orthonormal axes and per-axis scale of a world matrix. Skew from a non-uniformly scaled,
// rotated parent is squeezed out; a zero scale keeps a usable axis.
void Basis(const Mat4& m, Vec3 axis[3], float scale[3]) {
    Vec3 col[3] = {{m.m[0], m.m[1], m.m[2]}, {m.m[4], m.m[5], m.m[6]}, {m.m[8], m.m[9], m.m[10]}};
    // Lengths carry no sign, so a mirrored axis yields a positive scale.
    for (int i = 0; i < 3; ++i) scale[i] = col[i].Length();
    Vec3 u0 = scale[0] > kEps ? col[0] / scale[0] : Vec3{1, 0, 0};
    // Gram-Schmidt step: removing the part of Y that lies along u0 leaves the part at right angles
    // to it.
    Vec3 u1 = col[1] - u0 * Dot(u0, col[1]);
    if (u1.LengthSquared() < kEps) {
        // Y has vanished or runs along u0, so any perpendicular will do. Crossing with X fails
        // when u0 is itself close to X, so Y is used from 0.9 up.
        u1 = std::fabs(u0.x) < 0.9f ? Cross(u0, Vec3{1, 0, 0}) : Cross(u0, Vec3{0, 1, 0});
        if (Dot(u1, col[1]) < 0) u1 = -u1;
    }
    u1 = u1.Normalized();
    // The cross product of two perpendicular unit vectors is already unit length, so the Z column
    // decides just the sign.
    Vec3 u2 = Cross(u0, u1);
    if (Dot(u2, col[2]) < 0) u2 = -u2;  // a mirrored axis: box and capsule are symmetric anyway
    axis[0] = u0;
    axis[1] = u1;
    axis[2] = u2;
}

Vec3 Min(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vec3 Max(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
float Comp(Vec3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

void SetComp(Vec3& v, int i, float f) { (i == 0 ? v.x : (i == 1 ? v.y : v.z)) = f; }

// Corner of the box furthest along dir, found by choosing the + or - face on each axis separately.
// dir need not be unit length, as its sign along each axis is what counts.
Vec3 BoxSupport(const WorldShape& b, Vec3 dir) {
    Vec3 p = b.center;
    for (int i = 0; i < 3; ++i) {
        float e = Comp(b.halfExtents, i);
        p += b.axis[i] * (Dot(b.axis[i], dir) >= 0 ? e : -e);
    }
    return p;
}

bool InsideBox(const WorldShape& b, Vec3 p, float tol) {
    Vec3 d = p - b.center;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(Dot(d, b.axis[i])) > Comp(b.halfExtents, i) + tol) return false;
    return true;
}

// Finds s and t in 0..1 for which p1 + d1 * s and p2 + d2 * t are nearest. A segment with squared
// length up to kEps is treated as a point, which keeps the divisions by a and e away from zero.
void ClosestOnSegments(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2, Vec3& c1, Vec3& c2) {
    Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    float s = 0, t = 0;
    if (a <= kEps && e <= kEps) {
    } else if (a <= kEps) {
        t = Clamp01(f / e);
    } else {
        float c = Dot(d1, r);
        if (e <= kEps) {
            s = Clamp01(-c / a);
        } else {
            float b = Dot(d1, d2);
            float denom = a * e - b * b;
            // Parallel segments: any pair of points is as close; take the middle of the overlap.
            if (denom > kEps * a * e) {
                s = Clamp01((b * f - c * e) / denom);
            } else {
                // s0 and s1 are the places on the first segment nearest to the two ends of the
                // second. For x = 0..4 beside x = 2..6 they are 0.5 and 1, so s = 0.75, which is x
                // = 3, the middle of the shared stretch 2..4.
                float s0 = Clamp01(-c / a), s1 = Clamp01((b - c) / a);
                s = 0.5f * (s0 + s1);
            }
            // Best t for the chosen s. If it falls off the second segment, t is held at that end
            // and s must be solved again for the end point, or the pair would no longer be the
            // nearest.
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

void SinglePoint(ShapeContact& out, Vec3 normal, float depth, Vec3 point) {
    out.normal = normal;
    out.depth = depth;
    out.count = 1;
    out.points[0] = point;
}

// Spheres that just touch do not count as a contact. With radii 1 and centres at x = 1.5 and x =
// 0, the normal is +X, the depth 0.5 and the point x = 0.75.
bool SphereSphere(Vec3 ca, float ra, Vec3 cb, float rb, ShapeContact& out) {
    Vec3 d = ca - cb;
    float dist2 = d.LengthSquared();
    float sum = ra + rb;
    if (dist2 >= sum * sum) return false;
    float dist = std::sqrt(dist2);
    // Coinciding centres give no direction, so the shapes are pushed apart vertically.
    Vec3 n = dist > 1e-6f ? d / dist : Vec3::Up();
    // Midway between the two deepest surface points.
    SinglePoint(out, n, sum - dist, ((ca - n * ra) + (cb + n * rb)) * 0.5f);
    return true;
}

bool SphereBox(Vec3 c, float r, const WorldShape& box, ShapeContact& out) {
    // The sphere's centre in the box's own axes, where the nearest point is found by clamping each
    // coordinate to the half extents.
    Vec3 local{Dot(c - box.center, box.axis[0]), Dot(c - box.center, box.axis[1]),
               Dot(c - box.center, box.axis[2])};
    bool inside = true;
    Vec3 q = local;
    for (int i = 0; i < 3; ++i) {
        float e = Comp(box.halfExtents, i), v = Comp(local, i);
        if (v > e || v < -e) {
            inside = false;
            SetComp(q, i, Clamp(v, -e, e));
        }
    }
    if (inside) {
        // Centre inside the box: leave through the nearest face.
        int best = 0;
        float bestGap = FLT_MAX;
        for (int i = 0; i < 3; ++i) {
            float gap = Comp(box.halfExtents, i) - std::fabs(Comp(local, i));
            if (gap < bestGap) {
                bestGap = gap;
                best = i;
            }
        }
        Vec3 n = box.axis[best] * (Comp(local, best) >= 0 ? 1.0f : -1.0f);
        // The centre must travel bestGap to the face and then r beyond it. With the face at 1, the
        // centre at 0.8 and r = 0.5, the depth is 0.7 and the point 0.65, midway between the face
        // and the sphere's far side at 0.3.
        SinglePoint(out, n, r + bestGap, c + n * ((bestGap - r) * 0.5f));
        return true;
    }
    Vec3 qw = box.center + box.axis[0] * q.x + box.axis[1] * q.y + box.axis[2] * q.z;
    Vec3 d = c - qw;
    float dist2 = d.LengthSquared();
    if (dist2 >= r * r) return false;
    float dist = std::sqrt(dist2);
    // The centre lies practically on the surface, too close for d to give a direction; the box's
    // own Y axis stands in.
    Vec3 n = dist > 1e-6f ? d / dist : box.axis[1];
    SinglePoint(out, n, r - dist, (qw + (c - n * r)) * 0.5f);
    return true;
}

bool CapsuleBox(const WorldShape& cap, const WorldShape& box, ShapeContact& out) {
    // Alternate between the nearest point on the segment and on the box; a few rounds settle
    // well enough for resting and touching.
    Vec3 p = ClosestPointOnSegment(cap.p0, cap.p1, box.center);
    for (int i = 0; i < 4; ++i) {
        Vec3 q = ClosestPointOnBox(box, p);
        Vec3 next = ClosestPointOnSegment(cap.p0, cap.p1, q);
        // Squared length, so the loop stops once a round moves the point by less than 1e-6. p is
        // updated before the break so that the last result is used.
        bool settled = (next - p).LengthSquared() < 1e-12f;
        p = next;
        if (settled) break;
    }
    return SphereBox(p, cap.radius, box, out);
}

// Separating axis test over 15 directions: three face normals of each box and nine cross products
// of their edges. One direction with a gap proves the boxes apart; otherwise the one with the
// lowest score gives normal and depth. out is written after all tests pass.
bool BoxBox(const WorldShape& a, const WorldShape& b, ShapeContact& out) {
    Vec3 t = a.center - b.center;
    float bestScore = FLT_MAX, bestDepth = 0;
    Vec3 bestAxis{};
    auto test = [&](Vec3 l, bool edge) {
        float len2 = l.LengthSquared();
        if (len2 < 1e-8f) return true;  // parallel edges: covered by the face axes
        // Unit length is needed for the projections below to be true distances and so comparable
        // between axes.
        l = l / std::sqrt(len2);
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            // Adds up half the width of each box's shadow on l; the boxes overlap there when the
            // distance between centres is less than the two halves together.
            ra += Comp(a.halfExtents, i) * std::fabs(Dot(a.axis[i], l));
            rb += Comp(b.halfExtents, i) * std::fabs(Dot(b.axis[i], l));
        }
        float d = Dot(t, l);
        float overlap = ra + rb - std::fabs(d);
        if (overlap <= 0) return false;
        // Prefer a face axis unless an edge axis is clearly shallower: resting boxes keep a
        // steady face normal.
        float score = edge ? overlap * 1.05f + 1e-4f : overlap;
        // An edge overlap of 0.100 scores 0.1051, so a face overlap of 0.105 still wins. The
        // strict comparison lets the axis tested first win ties, beginning with a's faces.
        if (score < bestScore) {
            bestScore = score;
            bestDepth = overlap;
            // t runs from b to a, so this sign makes the normal push a away from b.
            bestAxis = d < 0 ? -l : l;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(a.axis[i], false)) return false;
    for (int i = 0; i < 3; ++i)
        if (!test(b.axis[i], false)) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(Cross(a.axis[i], b.axis[j]), true)) return false;

    out.normal = bestAxis;
    out.depth = bestDepth;
    out.count = 0;
    // Corners of either box inside the other mark the touching patch.
    const float tol = 1e-4f + bestDepth * 0.01f;
    for (int k = 0; k < 2; ++k) {
        const WorldShape& s = k == 0 ? a : b;
        const WorldShape& o = k == 0 ? b : a;
        for (int v = 0; v < 8 && out.count < ShapeContact::kMaxPoints; ++v) {
            // The three low bits of v pick the side on each axis: v = 5 is +x, -y, +z.
            Vec3 p = s.center + s.axis[0] * ((v & 1) ? s.halfExtents.x : -s.halfExtents.x) +
                     s.axis[1] * ((v & 2) ? s.halfExtents.y : -s.halfExtents.y) +
                     s.axis[2] * ((v & 4) ? s.halfExtents.z : -s.halfExtents.z);
            if (InsideBox(o, p, tol)) out.points[out.count++] = p;
        }
    }
    if (out.count == 0) {
        // Edge across edge: midway between the two deepest corners.
        out.points[0] = (BoxSupport(a, -bestAxis) + BoxSupport(b, bestAxis)) * 0.5f;
        out.count = 1;
    }
    return true;
}

// Depth and points are the same seen from either shape, so swapping the pair changes just the
// normal.
void Flip(ShapeContact& c) { c.normal = -c.normal; }

// Solves for the distance at which the ray meets the sphere; d must be unit length, since the
// quadratic's leading term is taken as 1. From z = -5 along +Z at a unit sphere on the origin: b =
// -5, cc = 24, disc = 1, hit = 4.
bool RaySphere(Vec3 o, Vec3 d, Vec3 c, float r, float& t, Vec3& n) {
    Vec3 oc = o - c;
    float b = Dot(oc, d);
    float cc = Dot(oc, oc) - r * r;
    if (cc < 0) return false;  // starts inside
    float disc = b * b - cc;
    if (disc < 0) return false;
    float hit = -b - std::sqrt(disc);
    // The start is outside, so both roots have the same sign and a negative one means the sphere
    // lies behind.
    if (hit < 0) return false;
    t = hit;
    n = ((o + d * hit) - c).Normalized();
    return true;
}

// The lateral surface of the capsule's cylinder between its two ends.
bool RayCylinder(Vec3 o, Vec3 d, Vec3 a, Vec3 b, float r, float& t, Vec3& n) {
    Vec3 axis = b - a;
    float len = axis.Length();
    // With no length between the ends there is no cylinder, and the end spheres cover the shape.
    if (len < 1e-6f) return false;
    Vec3 u = axis / len;
    // Dropping the parts along the axis turns the problem into a ray against a circle. The
    // projected direction is shorter than 1, so qa has to stay in the formula.
    Vec3 dp = d - u * Dot(d, u);
    Vec3 op = (o - a) - u * Dot(o - a, u);
    float qa = Dot(dp, dp);
    if (qa < kEps) return false;  // along the axis: the caps take it
    float qb = Dot(op, dp), qc = Dot(op, op) - r * r;
    float disc = qb * qb - qa * qc;
    if (disc < 0) return false;
    float hit = (-qb - std::sqrt(disc)) / qa;
    if (hit < 0) return false;
    Vec3 p = o + d * hit;
    float s = Dot(p - a, u);
    // The infinite cylinder was hit beyond an end, where the surface belongs to an end sphere.
    if (s < 0 || s > len) return false;
    t = hit;
    n = (p - (a + u * s)).Normalized();
    return true;
}

}  // namespace

// Moves each stored position; axes, extents and radii do not depend on place. A new world-space
// position in WorldShape must be shifted here as well.
void WorldShape::Translate(Vec3 d) {
    center += d;
    p0 += d;
    p1 += d;
    boundsMin += d;
    boundsMax += d;
}

float WorldShape::thinnestHalf() const {
    if (type == ColliderShape::Box) return std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    return radius;
}

WorldShape MakeSphereShape(const Mat4& world, Vec3 center, float radius) {
    WorldShape s;
    float scale[3];
    Basis(world, s.axis, scale);
    s.type = ColliderShape::Sphere;
    s.center = world.MultiplyPoint(center);
    // A sphere stays a sphere under uneven scale by taking the largest: radius 0.5 with scale (1,
    // 2, 3) becomes 1.5.
    s.radius = std::fabs(radius) * std::max({scale[0], scale[1], scale[2]});
    s.p0 = s.p1 = s.center;
    Vec3 r{s.radius, s.radius, s.radius};
    s.boundsMin = s.center - r;
    s.boundsMax = s.center + r;
    s.boundingRadius = s.radius;
    return s;
}

WorldShape MakeBoxShape(const Mat4& world, Vec3 center, Vec3 size) {
    WorldShape s;
    float scale[3];
    Basis(world, s.axis, scale);
    s.type = ColliderShape::Box;
    s.center = world.MultiplyPoint(center);
    s.p0 = s.p1 = s.center;
    s.halfExtents = {std::fabs(size.x) * scale[0] * 0.5f, std::fabs(size.y) * scale[1] * 0.5f,
                     std::fabs(size.z) * scale[2] * 0.5f};
    Vec3 ext{};
    // Sums how far each half edge reaches along the world axes. A box with half extents 1 turned
    // 45 degrees about Y reaches 0.707 + 0.707 = 1.414 in X and Z.
    for (int i = 0; i < 3; ++i) {
        Vec3 e = s.axis[i] * Comp(s.halfExtents, i);
        ext += Vec3{std::fabs(e.x), std::fabs(e.y), std::fabs(e.z)};
    }
    s.boundsMin = s.center - ext;
    s.boundsMax = s.center + ext;
    s.boundingRadius = s.halfExtents.Length();
    return s;
}

WorldShape MakeCapsuleShape(const Mat4& world, Vec3 center, float radius, float height, int direction) {
    WorldShape s;
    float scale[3];
    Basis(world, s.axis, scale);
    int d = direction < 0 ? 0 : (direction > 2 ? 2 : direction);
    s.type = ColliderShape::Capsule;
    s.center = world.MultiplyPoint(center);
    // The radius follows the larger scale of the two axes across the capsule; for d = 1 the modulo
    // picks 2 and 0.
    s.radius = std::fabs(radius) * std::max(scale[(d + 1) % 3], scale[(d + 2) % 3]);
    // Half the distance between the end centres, as height includes the round ends. Unscaled,
    // radius 0.5 and height 2 give 0.5; height 0.8 would give -0.1 and is held at 0, which makes a
    // ball.
    float half = std::max(0.0f, std::fabs(height) * scale[d] * 0.5f - s.radius);
    s.p0 = s.center - s.axis[d] * half;
    s.p1 = s.center + s.axis[d] * half;
    Vec3 r{s.radius, s.radius, s.radius};
    s.boundsMin = Min(s.p0, s.p1) - r;
    s.boundsMax = Max(s.p0, s.p1) + r;
    s.boundingRadius = half + s.radius;
    return s;
}

// Touching bounds count, so a true result marks a candidate pair that the exact tests may still
// reject.
bool BoundsOverlap(const WorldShape& a, const WorldShape& b) {
    return a.boundsMin.x <= b.boundsMax.x && b.boundsMin.x <= a.boundsMax.x && a.boundsMin.y <= b.boundsMax.y &&
           b.boundsMin.y <= a.boundsMax.y && a.boundsMin.z <= b.boundsMax.z && b.boundsMin.z <= a.boundsMax.z;
}

Vec3 ClosestPointOnSegment(Vec3 a, Vec3 b, Vec3 p) {
    Vec3 ab = b - a;
    float len2 = Dot(ab, ab);
    // A capsule shortened to a ball has both ends in one place; returning a avoids a division by
    // zero.
    if (len2 < kEps) return a;
    return a + ab * Clamp01(Dot(p - a, ab) / len2);
}

// A point inside the box comes back as itself, apart from rounding, since no coordinate is
// clamped.
Vec3 ClosestPointOnBox(const WorldShape& box, Vec3 p) {
    Vec3 d = p - box.center;
    Vec3 q = box.center;
    for (int i = 0; i < 3; ++i) {
        float e = Comp(box.halfExtents, i);
        q += box.axis[i] * Clamp(Dot(d, box.axis[i]), -e, e);
    }
    return q;
}

// out is left untouched when the result is false.
bool ShapesOverlap(const WorldShape& a, const WorldShape& b, ShapeContact& out) {
    using S = ColliderShape;
    // Handle each unordered pair once, with the "simpler" shape first; flip the normal back.
    if (static_cast<int>(a.type) > static_cast<int>(b.type) && !(a.type == S::Capsule && b.type == S::Box)) {
        // The swapped call has its types in rising order, so it cannot swap again.
        if (!ShapesOverlap(b, a, out)) return false;
        Flip(out);
        return true;
    }
    if (a.type == S::Box && b.type == S::Capsule) {
        if (!CapsuleBox(b, a, out)) return false;
        Flip(out);
        return true;
    }
    switch (a.type) {
        case S::Sphere:
            switch (b.type) {
                case S::Sphere: return SphereSphere(a.center, a.radius, b.center, b.radius, out);
                case S::Box: return SphereBox(a.center, a.radius, b, out);
                case S::Capsule:
                    // The capsule acts as a sphere at the point of its segment nearest to the
                    // other centre.
                    return SphereSphere(a.center, a.radius, ClosestPointOnSegment(b.p0, b.p1, a.center), b.radius,
                                        out);
            }
            break;
        case S::Box: return BoxBox(a, b, out);  // b is a box here
        case S::Capsule:
            if (b.type == S::Box) return CapsuleBox(a, b, out);
            {
                Vec3 ca, cb;
                ClosestOnSegments(a.p0, a.p1, b.p0, b.p1, ca, cb);
                return SphereSphere(ca, a.radius, cb, b.radius, out);
            }
    }
    return false;
}

// Expects a unit direction. A ray that starts inside the shape misses it, and distance and normal
// are written just on a hit.
bool RaycastShape(const WorldShape& s, const Ray& ray, float maxDistance, float& distance, Vec3& normal) {
    const Vec3 o = ray.origin, d = ray.direction;
    {
        // Cheap miss first: the ray against the bounding sphere.
        Vec3 oc = s.center - o;
        float along = Dot(oc, d), br = s.boundingRadius;
        // Misses when the bounding sphere is behind the start, begins beyond maxDistance, or is
        // passed at more than br, by Pythagoras on the centre's offset.
        if (along < -br || along - br > maxDistance || oc.LengthSquared() - along * along > br * br) return false;
    }
    float t = 0;
    Vec3 n{};
    switch (s.type) {
        case ColliderShape::Sphere:
            if (!RaySphere(o, d, s.center, s.radius, t, n)) return false;
            break;
        case ColliderShape::Capsule: {
            // Must come before the part tests: from inside the cylinder, a ray could otherwise hit
            // an end sphere's surface hidden within the capsule.
            if ((o - ClosestPointOnSegment(s.p0, s.p1, o)).LengthSquared() < s.radius * s.radius) return false;
            // The capsule is the union of its cylinder and two end spheres; entering it means
            // entering the first of them.
            float best = FLT_MAX, ti;
            Vec3 ni;
            // ti and ni are set on a hit alone, so the call has to stand before the comparison.
            if (RayCylinder(o, d, s.p0, s.p1, s.radius, ti, ni) && ti < best) best = ti, n = ni;
            if (RaySphere(o, d, s.p0, s.radius, ti, ni) && ti < best) best = ti, n = ni;
            if (RaySphere(o, d, s.p1, s.radius, ti, ni) && ti < best) best = ti, n = ni;
            if (best == FLT_MAX) return false;
            t = best;
            break;
        }
        case ColliderShape::Box: {
            Vec3 rel = o - s.center;
            float tmin = -FLT_MAX, tmax = FLT_MAX;
            for (int i = 0; i < 3; ++i) {
                float oi = Dot(rel, s.axis[i]), di = Dot(d, s.axis[i]), e = Comp(s.halfExtents, i);
                // The ray runs parallel to this pair of faces: it either stays between them
                // throughout or can never enter, and dividing by di would be meaningless.
                if (std::fabs(di) < kEps) {
                    if (oi > e || oi < -e) return false;
                    continue;
                }
                float t1 = (-e - oi) / di, t2 = (e - oi) / di;
                if (t1 > t2) std::swap(t1, t2);
                // The ray is in the box once it has entered between all three pairs of faces, so
                // the latest entry gives the distance and the face normal, turned against the ray.
                if (t1 > tmin) {
                    tmin = t1;
                    n = di > 0 ? -s.axis[i] : s.axis[i];
                }
                tmax = std::min(tmax, t2);
                // It leaves one pair of faces before entering another, so it passes the box by.
                if (tmin > tmax) return false;
            }
            if (tmin < 0) return false;  // starts inside, or the box is behind
            t = tmin;
            break;
        }
    }
    // The bounding sphere reaches nearer than the shape itself, so the exact distance still needs
    // its own check.
    if (t > maxDistance) return false;
    distance = t;
    normal = n;
    return true;
}

}  // namespace wumple::platform
