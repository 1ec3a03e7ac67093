#include "content/textures/TexturePatterns.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/Rng.h"

namespace wumple::content {

using platform::Color;
using platform::Lerp;
using platform::Texture;
using platform::TexturePtr;
using platform::Vec2;

namespace {

float Smoothstep(float e0, float e1, float x) {
    float t = platform::Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Distance to the nearest multiple of `period` (wrapping coordinates).
float WrapDelta(float d, float period) { return d - period * std::round(d / period); }

template <class Fn>
TexturePtr Paint(const std::string& name, int size, Fn&& colorAt) {
    auto t = std::make_shared<Texture>(name, size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) t->SetPixel(x, y, colorAt(float(x) + 0.5f, float(y) + 0.5f));
    return t;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float len2 = ab.x * ab.x + ab.y * ab.y;
    float t = len2 > 0 ? platform::Clamp01((ap.x * ab.x + ap.y * ab.y) / len2) : 0;
    return (ap - ab * t).Length();
}

}  // namespace

float TexturePatterns::PeriodicNoise(float x, float y, int period, uint32_t seed) {
    period = std::max(period, 1);
    float fx = std::floor(x), fy = std::floor(y);
    int ix = int(fx), iy = int(fy);
    float tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int i, int j) {
        return Hash01(((i % period) + period) % period, ((j % period) + period) % period, seed);
    };
    float a = platform::Lerp(at(ix, iy), at(ix + 1, iy), tx);
    float b = platform::Lerp(at(ix, iy + 1), at(ix + 1, iy + 1), tx);
    return platform::Lerp(a, b, ty);
}

TexturePtr TexturePatterns::Stripes(Color a, Color b, int stripes, int size, bool vertical) {
    stripes = std::max(stripes, 1);
    const float period = float(size) / float(stripes);
    return Paint("stripes", size, [&](float x, float y) {
        float s = vertical ? x : y;
        float local = std::fmod(s, period);
        // Distance in pixels to the nearest stripe edge (at 0 and period/2), signed by side.
        float half = period * 0.5f;
        float d = std::min({local, std::abs(local - half), period - local});
        float side = local < half ? 0.0f : 1.0f;
        float edge = Smoothstep(0.0f, 1.0f, d);
        float mix = Lerp(0.5f, side, edge);
        // A faint pinstripe in the middle of the light stripe for a papery look.
        float pin = 1.0f - 0.06f * (1.0f - Smoothstep(0.5f, 1.5f, std::abs(local - half * 0.5f)));
        return Shade(Lerp(a, b, mix), side < 0.5f ? pin : 1.0f);
    });
}

TexturePtr TexturePatterns::Dots(Color background, Color dot, int dotsPerRow, float radius, int size) {
    dotsPerRow = std::max(dotsPerRow, 1);
    const int rows = dotsPerRow % 2 ? dotsPerRow + 1 : dotsPerRow;  // even, so the stagger wraps
    const float cw = float(size) / float(dotsPerRow), ch = float(size) / float(rows);
    const float r = radius * std::min(cw, ch);
    return Paint("dots", size, [&](float x, float y) {
        float best = 1e9f;
        int row = int(std::floor(y / ch));
        for (int dr = -1; dr <= 1; ++dr) {
            int rr = row + dr;
            float cy = (float(rr) + 0.5f) * ch;
            float offset = (((rr % 2) + 2) % 2) ? cw * 0.5f : 0.0f;
            float cxLocal = WrapDelta(x - offset - cw * 0.5f, cw);
            float dy = WrapDelta(y - cy, float(size));
            best = std::min(best, std::hypot(cxLocal, dy));
        }
        float cover = 1.0f - Smoothstep(r - 0.75f, r + 0.75f, best);
        // A soft lighter spot on each dot keeps them from looking flat.
        Color d = Lerp(dot, Color::White(), 0.18f * (1.0f - Smoothstep(0, r * 0.6f, best)));
        return Lerp(background, d, cover);
    });
}

TexturePtr TexturePatterns::Checks(Color a, Color b, int cells, int size) {
    cells = std::max(2, cells + (cells % 2));
    const float cell = float(size) / float(cells);
    return Paint("checks", size, [&](float x, float y) {
        float fx = std::fmod(x, cell), fy = std::fmod(y, cell);
        int parity = (int(x / cell) + int(y / cell)) % 2;
        // Soft edges: blend towards 50% within a pixel of either edge line.
        float dx = std::min(fx, cell - fx), dy = std::min(fy, cell - fy);
        float edge = Smoothstep(0.0f, 1.0f, std::min(dx, dy));
        return Lerp(Lerp(a, b, 0.5f), parity ? b : a, edge);
    });
}

TexturePtr TexturePatterns::WoodPlanks(Color light, Color dark, int planks, int size, uint32_t seed) {
    planks = std::max(planks, 1);
    const float ph = float(size) / float(planks);
    // Each plank row has one joint at its own offset, so the joints are staggered.
    std::vector<float> joint(planks), tint(planks);
    Rng rng(seed);
    for (int i = 0; i < planks; ++i) {
        joint[i] = rng.Range(0.1f, 0.9f) * float(size);
        tint[i] = rng.Range(0.2f, 0.8f);
    }
    return Paint("wood", size, [&](float x, float y) {
        int row = std::min(int(y / ph), planks - 1);
        float ly = y - float(row) * ph;
        // Grain: stretched periodic noise bent into wavy lines along the plank.
        const int gx = 4, gy = planks * 6;
        float n = PeriodicNoise(x / float(size) * gx, y / float(size) * gy, gx, seed + 1) * 0.6f +
                  PeriodicNoise(x / float(size) * gx * 2, y / float(size) * gy * 2, gx * 2, seed + 2) * 0.4f;
        float rings = 0.5f + 0.5f * std::sin((y / ph * 4.0f + n * 6.0f + float(row) * 1.7f) * platform::kPi);
        float grain = Smoothstep(0.55f, 1.0f, rings) * 0.55f + n * 0.25f;
        Color c = Lerp(light, dark, platform::Clamp01(tint[row] * 0.6f + grain * 0.6f - 0.1f));
        // Dark gaps between rows and at each joint, with a soft bevel.
        float gapY = std::min(ly, ph - ly);
        float gapX = std::abs(WrapDelta(x - joint[row], float(size)));
        float gap = std::min(gapY, gapX);
        float bevel = Smoothstep(0.5f, 3.0f, gap);
        return Lerp(Shade(dark, 0.55f), Shade(c, 0.9f + 0.1f * Smoothstep(3.0f, 6.0f, gap)), bevel);
    });
}

TexturePtr TexturePatterns::Tiles(Color tile, Color grout, int tilesPerRow, int size, float groutWidth,
                                  uint32_t seed) {
    tilesPerRow = std::max(tilesPerRow, 1);
    const float cell = float(size) / float(tilesPerRow);
    const float g = std::max(1.0f, groutWidth * cell * 0.5f);
    return Paint("tiles", size, [&](float x, float y) {
        int tx = int(x / cell), ty = int(y / cell);
        float fx = std::fmod(x, cell), fy = std::fmod(y, cell);
        float d = std::min({fx, cell - fx, fy, cell - fy});
        float variation = 0.96f + 0.05f * Hash01(tx, ty, seed);
        // Glazed look: light from the top-left, a little darker towards the bottom-right.
        float shine = 1.0f + 0.05f * (1.0f - (fx + fy) / cell);
        float bevel = Smoothstep(g, g + 2.5f, d);
        Color face = Shade(tile, variation * shine * (0.9f + 0.1f * bevel));
        return Lerp(grout, face, Smoothstep(g - 0.75f, g + 0.75f, d));
    });
}

TexturePtr TexturePatterns::Gradient(Color top, Color bottom, int size) {
    return Paint("gradient", size, [&](float x, float y) {
        float t = y / float(size);
        t = t * t * (3 - 2 * t);
        // Slight noise hides banding on large walls.
        float n = (PeriodicNoise(x / 8.0f, y / 8.0f, size / 8, 5) - 0.5f) * 0.012f;
        Color c = Lerp(top, bottom, t);
        return Color{c.r + n, c.g + n, c.b + n, c.a};
    });
}

TexturePtr TexturePatterns::EggShell(Color shell, Color speckle, int crackLevel, int maxLevel, int size,
                                     uint32_t seed) {
    maxLevel = std::max(maxLevel, 1);
    crackLevel = std::clamp(crackLevel, 0, maxLevel);
    const float s = float(size);
    Rng rng(seed);

    // Soft round spots on a jittered grid that wraps, so the pattern closes around the egg.
    struct Spot {
        Vec2 c;
        float r;
    };
    std::vector<Spot> spots;
    const int gx = 6, gy = 5;
    for (int j = 0; j < gy; ++j)
        for (int i = 0; i < gx; ++i)
            if (rng.Value() < 0.7f)
                spots.push_back({{(float(i) + rng.Range(0.2f, 0.8f)) * s / gx, (float(j) + rng.Range(0.2f, 0.8f)) * s / gy},
                                 rng.Range(0.025f, 0.05f) * s});

    // Cracks: jagged random walks across the egg's upper half, the first one at u = 0, which is
    // the side facing the camera. Each level grows every crack and starts a new one.
    std::vector<std::vector<Vec2>> cracks;
    for (int c = 0; c < maxLevel; ++c) {
        std::vector<Vec2> line;
        float u = (c == 0 ? -0.12f : (c % 2 ? 0.3f : -0.3f) + 0.05f * float(c)) * s;
        Vec2 p{u, rng.Range(0.3f, 0.4f) * s};
        line.push_back(p);
        float dir = (c % 2) ? -1.0f : 1.0f;
        for (int k = 0; k < 16; ++k) {
            float angle = rng.Range(30.0f, 70.0f) * ((k % 2) ? -1.0f : 1.0f) * platform::kDeg2Rad;
            float step = s * rng.Range(0.03f, 0.06f);
            p = p + Vec2{dir * std::cos(angle), std::sin(angle)} * step;
            p.y = std::clamp(p.y, s * 0.2f, s * 0.55f);
            line.push_back(p);
        }
        cracks.push_back(std::move(line));
    }
    return Paint("eggshell" + std::to_string(crackLevel), size, [&](float x, float y) {
        // Slightly warmer towards the bottom (v grows downwards over the egg).
        Color c = Lerp(shell, Shade(shell, 0.94f), y / s);
        for (const Spot& sp : spots) {
            float dx = WrapDelta(x - sp.c.x, s), dy = WrapDelta(y - sp.c.y, s);
            if (std::abs(dx) > sp.r + 2 || std::abs(dy) > sp.r + 2) continue;
            float d = std::hypot(dx, dy);
            c = Lerp(c, speckle, 0.85f * (1.0f - Smoothstep(sp.r - 1.5f, sp.r + 1.0f, d)));
        }
        float fine = Smoothstep(0.8f, 0.86f, PeriodicNoise(x / s * 64, y / s * 64, 64, seed + 3));
        c = Lerp(c, speckle, fine * 0.5f);
        if (crackLevel == 0) return c;
        float d = 1e9f;
        // Crack ci appears at level ci + 1 and grows with every level after that.
        for (int ci = 0; ci < crackLevel; ++ci) {
            const auto& line = cracks[ci];
            int segs = std::min(int(line.size()) - 1, 4 + 5 * (crackLevel - ci));
            for (int k = 0; k < segs; ++k) {
                Vec2 a = line[k], b = line[k + 1];
                if (y < std::min(a.y, b.y) - 5 || y > std::max(a.y, b.y) + 5) continue;
                for (float wrap : {-s, 0.0f, s}) {
                    float px = x + wrap;
                    if (px < std::min(a.x, b.x) - 5 || px > std::max(a.x, b.x) + 5) continue;
                    d = std::min(d, SegmentDistance({px, y}, a, b));
                }
            }
        }
        float width = 0.8f + 0.3f * float(crackLevel);
        float ink = 1.0f - Smoothstep(width - 0.75f, width + 0.75f, d);
        // A light rim beside each crack sells the broken edge.
        float rim = (1.0f - Smoothstep(width, width + 2.5f, d)) * (1.0f - ink);
        Color dark{0.3f, 0.2f, 0.17f, 1};
        return Lerp(Lerp(c, Color::White(), rim * 0.4f), dark, ink);
    });
}

}  // namespace wumple::content
