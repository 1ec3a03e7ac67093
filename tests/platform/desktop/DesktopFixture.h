// Shared pieces of the desktop tests: an offscreen front end over a headless test engine, a
// hand-built cube, PNG read-back and a small in-memory prefs store.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/backend/desktop/DesktopFrontEnd.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/TestEngine.h"

namespace wumple::platform::testing {

// Unit cube centred on the origin, 4 vertices per face so each face has its own normal.
MeshPtr UnitCube();
// A unit square facing -Z (towards a camera behind it), for see-through panes.
MeshPtr FacingQuad();

// The GL driver is unloaded when the last window closes, and the leak checker then counts its
// caches as lost; keeping every library loaded for the whole run avoids that false report.
void PinLoadedLibraries();

struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    bool Load(const std::string& path);
    const unsigned char* At(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }
    // Bounding box of pixels whose red is above 150 and green and blue below 80.
    bool RedBounds(int& x0, int& y0, int& x1, int& y1) const;
};

// The real game in an offscreen 640x360 window from a fresh save in dir/name: the script, then
// `frames` frames of 1/60 s and a screenshot of the last, read back. `env` goes before the
// command (NAME=value ...).
Image ShootGame(const std::string& dir, const std::string& name, const std::string& script, int frames,
                const std::string& env = "");

class MemoryPrefs : public PrefsStore {
public:
    std::map<std::string, std::pair<PrefsType, std::string>, std::less<>> values;
    int saves = 0;
    int GetInt(std::string_view k, int def) const override {
        auto it = values.find(k);
        return it != values.end() && it->second.first == PrefsType::Int ? std::stoi(it->second.second) : def;
    }
    float GetFloat(std::string_view k, float def) const override {
        auto it = values.find(k);
        return it != values.end() && it->second.first == PrefsType::Float ? std::stof(it->second.second) : def;
    }
    std::string GetString(std::string_view k, std::string_view def) const override {
        auto it = values.find(k);
        return it != values.end() && it->second.first == PrefsType::Text ? it->second.second : std::string(def);
    }
    void SetInt(std::string_view k, int v) override { values[std::string(k)] = {PrefsType::Int, std::to_string(v)}; }
    void SetFloat(std::string_view k, float v) override {
        values[std::string(k)] = {PrefsType::Float, std::to_string(v)};
    }
    void SetString(std::string_view k, std::string_view v) override {
        values[std::string(k)] = {PrefsType::Text, std::string(v)};
    }
    bool HasKey(std::string_view k) const override { return values.find(k) != values.end(); }
    void DeleteKey(std::string_view k) override {
        if (auto it = values.find(k); it != values.end()) values.erase(it);
    }
    void DeleteAll() override { values.clear(); }
    bool Save() override { return ++saves > 0; }
    std::vector<PrefsEntry> Entries() const override {
        std::vector<PrefsEntry> out;
        for (auto& [k, v] : values) out.push_back({k, v.first, v.second});
        return out;
    }
};

// An offscreen window of 320x240 over a test engine; skips the test when no GL context can be made.
class DesktopTest : public ::testing::Test {
protected:
    TestEngine t;
    DesktopFrontEnd fe;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        DesktopOptions o;
        o.width = 320;
        o.height = 240;
        o.vsync = false;
        std::string error;
        if (!fe.Open(o, error)) GTEST_SKIP() << "no OpenGL window here: " << error;
        PinLoadedLibraries();
    }

    Scene& Build(const std::function<void(Scene&)>& builder) { return t.Build(builder); }

    // Camera at z = -4 looking at the origin along +Z, a light over the camera's shoulder.
    static void AddCameraAndLight(Scene& s) {
        GameObject* cam = s.CreateObject("Camera");
        cam->SetTag("MainCamera");
        cam->transform().localPosition = {0, 0, -4};
        cam->AddComponent<Camera>();
        GameObject* sun = s.CreateObject("Sun");
        sun->transform().localRotation = Quat::LookRotation(Vec3{0.3f, -0.6f, 1.0f});
        sun->AddComponent<Light>();
    }
    static MeshRenderer* AddBox(Scene& s, const std::string& name, Vec3 pos, Vec3 scale, Color c, Shading shading,
                                bool transparent = false) {
        GameObject* o = s.CreateObject(name);
        o->transform().localPosition = pos;
        o->transform().localScale = scale;
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = UnitCube();
        r->sharedMaterial = std::make_shared<Material>();
        r->sharedMaterial->color = c;
        r->sharedMaterial->shading = shading;
        r->sharedMaterial->transparent = transparent;
        r->sharedMaterial->rim = 0;
        return r;
    }

    // One frame through the same calls the app makes, then the picture as a PNG read back.
    Image Shoot(const std::string& name) {
        fe.PumpEvents(t.engine);
        t.Frames(1);
        fe.Render(t.engine);
        std::string path = ::testing::TempDir() + name + ".png", error;
        Image img;
        EXPECT_TRUE(fe.SaveScreenshot(path, error)) << error;
        EXPECT_TRUE(img.Load(path));
        return img;
    }
};

}  // namespace wumple::platform::testing
