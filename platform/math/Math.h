// Small vector, quaternion and matrix types for the runtime and the game.
// Right-handed world, +Y up; the camera looks down its local +Z (forward).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace wumple::platform {

constexpr float kPi = 3.14159265358979323846f;
// Angles are passed in degrees and <cmath> works in radians, so AngleAxis multiplies by this
// before calling sin and cos.
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison, field by field, with no tolerance: results that differ by one rounding
    // step are unequal, and a NaN makes a vector unequal even to itself.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // There is no check for zero: dividing by 0 gives infinities or NaN, so a caller tests the
    // divisor first, as Normalized does.
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root when only a comparison is needed; the limit must then be squared too,
    // as SphereSphere does with the sum of the radii.
    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    Vec3 Normalized() const {
        float l = Length();
        // A vector too short to have a direction gives the zero vector instead of NaN, so the
        // result has length 1 or 0 and callers that need a unit vector must rule out the second
        // case.
        return l > 1e-12f ? *this / l : Vec3{};
    }
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Perpendicular to both inputs, with length |a||b|sin of the angle between them, hence near zero
// for parallel ones. Order matters: Cross(Right, Up) is +Z and swapping the two gives -Z.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
// t is not clamped, so values outside 0 to 1 extrapolate: from 0 to 10, t = 1.5 gives 15.
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Expects lo <= hi. A NaN fails both comparisons and comes back unchanged.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// a + b held at the int range instead of wrapping round.
constexpr int SaturatingAdd(int a, int b) {
    // Widening one operand first makes the addition 64-bit, where two ints cannot overflow; adding
    // them as ints would be undefined at the limits. The largest int plus 1 is thus seen as too
    // big and held.
    const int64_t sum = int64_t{a} + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}
// n + 1, or n at the largest int: counters that the console can set stay defined.
constexpr int IncrementSaturated(int n) { return SaturatingAdd(n, 1); }

struct Color {
    // A default colour is opaque white, unlike the vectors, which start at zero.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Alpha is scaled along with the channels and nothing is clamped, so halving a colour's
    // brightness this way halves its opacity too.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // 0xRRGGBB, for authoring palettes in code.
    static constexpr Color Hex(uint32_t rgb, float a = 1.0f) {
        // Each byte is shifted down, masked and mapped from 0..255 to 0..1: 0xFF8000 gives r = 1,
        // g = 128 / 255 = 0.502, b = 0. Bits above the low 24 are ignored.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, a};
    }
};
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Rotation held as a quaternion with w last; the default is the identity. Rotating a vector and
// Inverse both rely on unit length, which the constructor does not enforce.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Quat&) const = default;
    static constexpr Quat Identity() { return {}; }
    static Quat AngleAxis(float degrees, Vec3 axis) {
        // The axis may have any length except zero, which would leave x, y and z at 0.
        Vec3 n = axis.Normalized();
        // A quaternion stores half the angle: 90 degrees about +Y gives (0, 0.707, 0, 0.707),
        // which turns +Z into +X.
        float h = degrees * kDeg2Rad * 0.5f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    // Rotation about Z, then X, then Y (yaw last), angles in degrees.
    static Quat Euler(float xDeg, float yDeg, float zDeg) {
        // The right-hand factor of a product acts first, so the Z turn stands last here;
        // reordering the factors gives a different rotation.
        return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
    }
    static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
    // Hamilton product: a * b rotates by b, then by a, and is not commutative.
    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Same result as q * v * inverse(q) for a unit quaternion, but with two cross products instead
    // of two full quaternion products.
    constexpr Vec3 operator*(Vec3 v) const {
        Vec3 q{x, y, z};
        Vec3 t = Cross(q, v) * 2.0f;
        return v + t * w + Cross(q, t);
    }
    // This is the conjugate, which equals the inverse just for unit length; normalize first if the
    // quaternion may have drifted.
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const {
        float l = std::sqrt(x * x + y * y + z * z + w * w);
        // A quaternion too short to normalize becomes the identity, so the result is still a
        // usable rotation.
        return l > 1e-12f ? Quat{x / l, y / l, z / l, w / l} : Quat{};
    }
    // Rotation whose forward (+Z) points along dir with up as close to `up` as possible.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
    static Quat Slerp(Quat a, Quat b, float t);
    Vec3 EulerAngles() const;
};

// Column-major 4x4 matrix (m[col*4+row]), as OpenGL expects.
struct Mat4 {
    // Each group of four is a column. Basis in Geometry.cpp reads the first three as the images of
    // the local X, Y and Z axes.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Mat4 Identity() { return {}; }
    static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
    static Mat4 Perspective(float fovYDeg, float aspect, float zNear, float zFar);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float zNear, float zFar);
    // View matrix of a camera at eye with the given rotation (looking along +Z of that rotation).
    static Mat4 View(Vec3 eye, Quat rotation);
    // Arguments are row then column, the reverse of the storage order: (0, 3) is m[12].
    float& operator()(int row, int col) { return m[col * 4 + row]; }
    float operator()(int row, int col) const { return m[col * 4 + row]; }
    Mat4 operator*(const Mat4& o) const;
    Vec3 MultiplyPoint(Vec3 p) const;
    Vec3 MultiplyVector(Vec3 v) const;
    Mat4 Inverse() const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    // As direction has unit length, t is a distance, the same measure that RaycastShape returns.
    Vec3 GetPoint(float t) const { return origin + direction * t; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // screen pixels, origin top-left
    // Edges count as inside, so two rects that share an edge both contain a point on it. Overlaps
    // is strict and reports no overlap for such a pair.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

}  // namespace wumple::platform
