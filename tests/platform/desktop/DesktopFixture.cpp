/*
 * Runs the real game for a screenshot, keeps loaded libraries in memory, builds simple meshes and
 * searches pictures for red. ShootGame starts the game as a child process, waits for it and reads
 * its PNG through Image::Load. Problems on the way are recorded as test failures and an Image is
 * still returned, so callers should expect it to have no pixels. Both meshes are put together from
 * the squares of AddFace.
 */
#include "DesktopFixture.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/wait.h>

#include <fstream>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace wumple::platform::testing {

Image ShootGame(const std::string& dir, const std::string& name, const std::string& script, int frames,
                const std::string& env) {
    const char* bin = std::getenv("WUMPLE_BINARY_DIR");
    EXPECT_NE(bin, nullptr) << "run through ctest";
    const std::string base = dir + "/" + name;
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the game starts.
    std::ofstream(base + ".script") << script;
    // The GL driver's caches read as leaks to the sanitizer's leak check; the smoke run skips it too.
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + env + " " +
                            std::string(bin ? bin : ".") + "/app/wumple --seed 7 --window 640x360 --save-dir " + base +
                            " --script " + base + ".script --screenshot " + base + ".png --frames " +
                            std::to_string(frames) + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    // The exit code only means something after a normal exit, hence the order. The game's output
    // is discarded, so the command is printed for running it by hand.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    Image img;
    EXPECT_TRUE(img.Load(base + ".png")) << base << ".png";
    return img;
}

void PinLoadedLibraries() {
    // Works once per process and covers only what is loaded by then, so the first call must come
    // after a window has been opened.
    static bool done = false;
    if (done) return;
    done = true;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // The main program is listed with an empty name and is skipped. NOLOAD makes dlopen
            // touch only libraries already present, and NODELETE keeps them mapped from then on.
            if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

namespace {
// One square face of side 1 whose front (counter-clockwise side) looks along n.
void AddFace(Mesh& m, Vec3 n) {
    // Takes an axis at right angles to n, which must itself be a unit axis. With v = n x u, u x v
    // gives n again, so the corners below run counter-clockwise seen from the front.
    Vec3 u = std::fabs(n.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    Vec3 v = Cross(n, u);
    // Read before the corners are added: the second face of a cube starts at vertex 4.
    auto base = static_cast<uint32_t>(m.positions.size());
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (auto& c : corners) {
        // For n = (1,0,0) the first corner is (0.5, -0.5, -0.5): the face lies half a unit out
        // from the origin.
        m.positions.push_back((n + u * c[0] + v * c[1]) * 0.5f);
        m.normals.push_back(n);
        m.uvs.push_back({c[0] * 0.5f + 0.5f, c[1] * 0.5f + 0.5f});
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}
}  // namespace

MeshPtr UnitCube() {
    auto m = std::make_shared<Mesh>();
    m->name = "cube";
    for (Vec3 n : {Vec3{1, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, -1, 0}, Vec3{0, 0, 1}, Vec3{0, 0, -1}})
        AddFace(*m, n);
    // Has to follow the last face, since the bounds come from the positions.
    m->RecalculateBounds();
    return m;
}

MeshPtr FacingQuad() {
    auto m = std::make_shared<Mesh>();
    m->name = "quad";
    // Because of AddFace's offset the quad lies at z = -0.5, not in the plane of the origin.
    AddFace(*m, {0, 0, -1});
    m->RecalculateBounds();
    return m;
}

bool Image::Load(const std::string& path) {
    int n = 0;
    // The 4 asks for RGBA whatever the file holds, which At() and the size below depend on; n
    // receives the file's own channel count and is not used.
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &n, 4);
    if (!data) return false;
    rgba.assign(data, data + std::size_t(width) * height * 4);
    stbi_image_free(data);
    return true;
}

bool Image::RedBounds(int& x0, int& y0, int& x1, int& y1) const {
    // Start values that the first red pixel replaces. The box includes its edges, so a single red
    // pixel at (3, 4) gives 3, 4, 3, 4.
    x0 = y0 = 1 << 30;
    x1 = y1 = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = At(x, y);
            if (p[0] > 150 && p[1] < 80 && p[2] < 80) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        }
    // Without a red pixel x1 is still -1, and the corners then hold only the start values.
    return x1 >= 0;
}

}  // namespace wumple::platform::testing
