// Writes the atlas, the wallpapers and a few sounds to /tmp for a look and a listen. Disabled:
// run with --gtest_also_run_disabled_tests --gtest_filter='*Preview*'.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "content/models/EggModel.h"
#include "content/models/GiftModel.h"
#include "content/models/PigModel.h"
#include "content/poses/Poses.h"
#include "content/sound/SoundBank.h"
#include "content/sprites/IconPainter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/TestEngine.h"
#include "content/textures/TexturePatterns.h"

using namespace wumple::content;
using namespace wumple::platform;

namespace {

// Rows are packed, four bytes a pixel, so the stride is width times 4. A failed write is a fatal
// failure that only returns from this helper; the caller carries on.
void WritePng(const Texture& t, const std::string& path) {
    ASSERT_TRUE(stbi_write_png(path.c_str(), t.width, t.height, 4, t.pixels.data(), t.width * 4)) << path;
}

// Pastes textures side by side (two copies of each, to show the seams).
void WriteTiled(const std::vector<TexturePtr>& ts, const std::string& path) {
    // Takes the first texture's width as the side of them all, so the list must not be empty and
    // its textures must be squares of one size. Three 128-pixel textures make a 768 by 256 sheet.
    int s = ts[0]->width;
    Texture sheet("sheet", s * 2 * int(ts.size()), s * 2);
    for (size_t i = 0; i < ts.size(); ++i)
        for (int y = 0; y < s * 2; ++y)
            for (int x = 0; x < s * 2; ++x) sheet.SetPixel(int(i) * s * 2 + x, y, ts[i]->GetPixel(x % s, y % s));
    WritePng(sheet, path);
}

// A tiny z-buffered rasterizer with back-face culling: enough to judge shapes, colours and
// winding without a window.
struct View {
    Texture image;
    // View distance of the nearest opaque surface per pixel, row by row like the image; 1e9 stands
    // for nothing drawn yet.
    std::vector<float> depth;
    View(int w, int h) : image("view", w, h), depth(size_t(w) * h, 1e9f) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.SetPixel(x, y, Lerp(Color::Hex(0xfdf1f5), Color::Hex(0xe3d5f0), float(y) / h));
    }
};

// Renders root into the square cell at (ox, oy). Call it with transparentPass false first, then
// true with the same camera: the opaque call fills depth, and the transparent call tests against
// that depth and blends over the image.
void Draw(View& v, int ox, int oy, int size, GameObject* root, Vec3 eye, Vec3 target, bool transparentPass) {
    Vec3 f = (target - eye).Normalized();
    // Right and up come from cross products with the world's up axis, so the view must not point
    // straight up or down, where the product is zero.
    Vec3 r = Cross(f, Vec3::Up()).Normalized();
    Vec3 u = Cross(r, f);
    const Vec3 light = Vec3{-0.4f, 0.8f, 0.6f}.Normalized();
    auto renderers = root->GetComponentsInChildren<MeshRenderer>();
    for (MeshRenderer* mr : renderers) {
        if (!mr->mesh || !mr->sharedMaterial) continue;
        const Material& mat = *mr->sharedMaterial;
        if (mat.transparent != transparentPass) continue;
        Mat4 m = mr->gameObject()->transform().WorldMatrix();
        const Mesh& mesh = *mr->mesh;
        std::vector<Vec3> sp(mesh.positions.size());
        std::vector<Vec3> wn(mesh.positions.size());
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            Vec3 w = m.MultiplyPoint(mesh.positions[i]) - eye;
            float z = Dot(w, f);
            // Perspective scale in pixels per unit: with a 256 cell, something 2.56 units away is
            // drawn at 160. Dividing by z means the model has to lie wholly in front of the eye.
            float k = size * 1.6f / z;
            // Keeps the view distance as z for the depth test. The up term is subtracted because
            // image rows run downward.
            sp[i] = {ox + size * 0.5f + Dot(w, r) * k, oy + size * 0.5f - Dot(w, u) * k, z};
            wn[i] = m.MultiplyVector(mesh.normals[i]).Normalized();
        }
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            uint32_t ia = mesh.indices[t], ib = mesh.indices[t + 1], ic = mesh.indices[t + 2];
            Vec3 a = sp[ia], b = sp[ib], c = sp[ic];
            // Screen y points down, so a counter-clockwise front face has negative area here.
            float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            // Also drops zero-area triangles, which would otherwise divide by zero below.
            if (area >= 0) continue;
            // Clamps the triangle's box to the cell, so a model that is too large is cut off
            // rather than drawn into its neighbour.
            int x0 = std::max(ox, int(std::min({a.x, b.x, c.x}))), x1 = std::min(ox + size - 1, int(std::max({a.x, b.x, c.x})) + 1);
            int y0 = std::max(oy, int(std::min({a.y, b.y, c.y}))), y1 = std::min(oy + size - 1, int(std::max({a.y, b.y, c.y})) + 1);
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    float px = x + 0.5f, py = y + 0.5f;
                    // Barycentric weights, taken at the pixel centre. Dividing by the negative
                    // area makes all three non-negative inside the triangle, and at vertex a w0 is
                    // 1.
                    float w0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
                    float w1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
                    float w2 = 1 - w0 - w1;
                    if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                    float z = w0 * a.z + w1 * b.z + w2 * c.z;
                    float& d = v.depth[size_t(y) * v.image.width + x];
                    if (z >= d) continue;
                    Vec3 n = (wn[ia] * w0 + wn[ib] * w1 + wn[ic] * w2).Normalized();
                    Color col = mat.color;
                    if (mat.mainTexture) {
                        Vec2 uv = mesh.uvs[ia] * w0 + mesh.uvs[ib] * w1 + mesh.uvs[ic] * w2;
                        const Texture& tex = *mat.mainTexture;
                        // Takes the nearest texel; the clamp matters at uv 1, where 128 would be
                        // one past the last column of a 128-pixel texture.
                        Color tc = tex.GetPixel(std::clamp(int(uv.x * tex.width), 0, tex.width - 1),
                                                std::clamp(int(uv.y * tex.height), 0, tex.height - 1));
                        col = {col.r * tc.r, col.g * tc.g, col.b * tc.b, col.a * tc.a};
                    }
                    float lit = 1.0f;
                    if (mat.shading != Shading::Unlit) {
                        float ndl = std::max(0.0f, Dot(n, light));
                        // f points away from the eye, so -Dot(n, f) is 1 facing the viewer and 0
                        // at the silhouette. The cube keeps the glow near the outline: at 0.5 only
                        // 0.125 of mat.rim is added.
                        float rim = std::pow(1.0f - std::max(0.0f, -Dot(n, f)), 3.0f) * mat.rim;
                        lit = 0.45f + 0.6f * ndl + rim;
                    }
                    Color out{col.r * lit, col.g * lit, col.b * lit, 1};
                    if (transparentPass) {
                        // Depth is left alone here, so transparent surfaces do not hide one
                        // another and blend in drawing order.
                        out = Lerp(v.image.GetPixel(x, y), out, col.a);
                    } else {
                        d = z;
                    }
                    v.image.SetPixel(x, y, out);
                }
        }
    }
}

// Starts from the recorded rest poses, not the current transforms, so successive poses do not
// build up. rest must be in PartNames() order, and phase is a fraction of the clip.
void Pose(GameObject* pig, std::string_view state, float phase, const std::vector<LocalPose>& rest) {
    const auto& names = PigModel::PartNames();
    float len = DefaultClipLength(state);
    for (size_t i = 0; i < names.size(); ++i) {
        GameObject* part = ModelBuilder::FindPart(pig, names[i]);
        LocalPose p = ApplyPose(rest[i], EvaluatePose(state, phase * len, len, names[i]));
        part->transform().localPosition = p.position;
        part->transform().localRotation = p.rotation;
        part->transform().localScale = p.scale;
    }
}

TEST(ContentPreview, DISABLED_WriteModelViews) {
    wumple::platform::testing::TestEngine t;
    MeshFactory meshes;
    GameObject *pig = nullptr, *spotty = nullptr, *egg = nullptr, *gift = nullptr;
    t.Build([&](Scene& s) {
        ModelBuilder b(s, meshes);
        pig = PigModel{}.Build(b, nullptr);
        PigModel other;
        other.spots = true;
        other.earDroop = 0.9f;
        other.color = Color::Hex(0xf6c7a8);
        other.headSize = 1.12f;
        spotty = other.Build(b, nullptr, "Spotty");
        egg = EggModel{.crackLevel = 2}.Build(b, nullptr);
        gift = GiftModel{}.Build(b, nullptr);
    });
    const int cell = 256;
    View v(cell * 4, cell * 4);
    Vec3 target{0, 0.5f, 0};
    Draw(v, 0, 0, cell, pig, {1.2f, 1.0f, 2.4f}, target, false);
    Draw(v, 0, 0, cell, pig, {1.2f, 1.0f, 2.4f}, target, true);
    Draw(v, cell, 0, cell, pig, {0, 0.6f, 2.6f}, target, false);
    Draw(v, cell, 0, cell, pig, {0, 0.6f, 2.6f}, target, true);
    Draw(v, cell * 2, 0, cell, pig, {-2.6f, 0.6f, -0.4f}, target, false);
    Draw(v, cell * 3, 0, cell, spotty, {1.2f, 1.0f, 2.4f}, target, false);
    Draw(v, cell * 3, 0, cell, spotty, {1.2f, 1.0f, 2.4f}, target, true);
    Draw(v, 0, cell, cell, egg, {0.4f, 0.6f, 1.8f}, {0, 0.3f, 0}, false);
    Draw(v, cell, cell, cell, gift, {0.9f, 1.0f, 1.4f}, {0, 0.25f, 0}, false);
    // Recorded before the first Pose call, while the transforms still hold the model as built.
    std::vector<LocalPose> rest;
    for (auto& n : PigModel::PartNames()) {
        auto& tr = ModelBuilder::FindPart(pig, n)->transform();
        rest.push_back({tr.localPosition, tr.localRotation, tr.localScale});
    }
    const std::pair<const char*, float> poses[] = {{"Walk", 0.25f}, {"Sit", 0.0f},  {"Eat", 0.5f},   {"Cry", 0.25f},
                                                   {"Happy", 0.25f}, {"Dance", 0.3f}, {"No", 0.3f},  {"Sleep", 0.2f},
                                                   {"Seat", 0.3f},  {"Idle", 0.42f}};
    // The egg and gift occupy the first two cells of the second row. Slot 2 therefore lands at x =
    // 512, y = 256, and the tenth pose, slot 11, fills the last cell of the grid.
    int slot = 2;
    for (auto& [state, phase] : poses) {
        Pose(pig, state, phase, rest);
        int x = (slot % 4) * cell, y = (1 + slot / 4) * cell;
        Draw(v, x, y, cell, pig, {2.2f, 0.9f, 1.3f}, target, false);
        Draw(v, x, y, cell, pig, {2.2f, 0.9f, 1.3f}, target, true);
        ++slot;
    }
    WritePng(v.image, "/tmp/wumple_models.png");
}

// Writes a mono 16-bit PCM WAV. Numbers go out in the machine's byte order, and the format wants
// little-endian.
void WriteWav(const AudioClip& c, const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f) << path;
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    uint32_t bytes = uint32_t(c.samples().size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size counts everything after this field: 36 remaining header bytes plus the
    // samples. For 1000 samples that is 2036.
    u32(36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);
    u16(1);
    u32(uint32_t(c.sampleRate));
    u32(uint32_t(c.sampleRate) * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(bytes);
    // Clamping first makes 1.5 come out as 32767; unclamped, it would not fit in 16 bits. The cast
    // to unsigned keeps the bit pattern.
    for (float s : c.samples()) u16(uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    std::fclose(f);
}

// Waveform envelopes, one row per sound, to eyeball attacks, tails and loudness.
TEST(ContentPreview, DISABLED_WriteSounds) {
    SoundBank bank;
    const std::vector<std::string> names = {"hru_hru_hru", "CryAudioClip", "EatAudio", "Happy1", "salutAudio",
                                            "SleepHrap", "applodismenti", "kassa", "Music1", "Music3"};
    const int w = 800, rowH = 60;
    Texture img("waves", w, rowH * int(names.size()));
    for (size_t r = 0; r < names.size(); ++r) {
        AudioClipPtr c = bank.Get(names[r]);
        WriteWav(*c, "/tmp/wumple_" + names[r] + ".wav");
        double sq = 0;
        for (float s : c->samples()) sq += double(s) * s;
        std::printf("%-14s %6.2f s  peak %.2f  rms %.3f\n", names[r].c_str(), c->length(),
                    double(*std::max_element(c->samples().begin(), c->samples().end())), std::sqrt(sq / double(c->samples().size())));
        // Samples per image column, at least 1 so a clip shorter than 800 samples still advances;
        // its remaining columns show a flat line.
        size_t per = std::max<size_t>(1, c->samples().size() / w);
        for (int x = 0; x < w; ++x) {
            float m = 0;
            for (size_t i = size_t(x) * per; i < std::min(c->samples().size(), size_t(x + 1) * per); ++i)
                m = std::max(m, std::abs(c->samples()[i]));
            // Half a row less a 2-pixel margin: a peak of 1 reaches 28 pixels either way and stays
            // inside its 60-pixel row.
            int hgt = int(m * float(rowH / 2 - 2));
            for (int y = -hgt; y <= hgt; ++y) img.SetPixel(x, int(r) * rowH + rowH / 2 + y, Color::Hex(0x5a7ad0));
            img.SetPixel(x, int(r) * rowH, Color::Black());
        }
    }
    WritePng(img, "/tmp/wumple_waves.png");
}

TEST(ContentPreview, DISABLED_WritePreviews) {
    auto atlas = IconPainter::BuildAtlas(64);
    WritePng(*atlas->texture(), "/tmp/wumple_icons.png");
    auto big = IconPainter::BuildAtlas(128);
    WritePng(*big->texture(), "/tmp/wumple_icons128.png");
    using TP = TexturePatterns;
    WriteTiled({TP::Stripes(Color::Hex(0xfde2ea), Color::Hex(0xf9c5d5)),
                TP::Dots(Color::Hex(0xe6f4ff), Color::Hex(0xa9d6ff)),
                TP::Checks(Color::Hex(0xfff6d8), Color::Hex(0xffe2a0))},
               "/tmp/wumple_walls.png");
    WriteTiled({TP::WoodPlanks(Color::Hex(0xe2b27a), Color::Hex(0x9c6a3e)),
                TP::Tiles(Color::Hex(0xdff2f7), Color::Hex(0xa3c4cc)),
                TP::Gradient(Color::Hex(0xfff3e0), Color::Hex(0xffd6e0))},
               "/tmp/wumple_floors.png");
    std::vector<TexturePtr> eggs;
    // Crack levels 0 to 3 side by side, all at the same default size, as WriteTiled needs.
    for (int l = 0; l <= 3; ++l) eggs.push_back(TP::EggShell(Color::Hex(0xfff4e0), Color::Hex(0xf2b8c6), l));
    WriteTiled(eggs, "/tmp/wumple_eggs.png");
}

}  // namespace
