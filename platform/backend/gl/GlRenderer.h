// Draws a scene with OpenGL: every active mesh renderer seen by the main camera, lit by the first
// light and the scene's ambient, transparent objects back to front, then particles as billboards.
// Mesh UV (0,0) is the texture's top-left pixel, as for sprites.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend/gl/RenderTarget.h"
#include "platform/math/Math.h"
#include "platform/render/DirtyRegion.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/PictureRenderer.h"
#include "platform/render/Texture.h"

namespace wumple::platform {

class Scene;
class Camera;
class MeshRenderer;
class Log;

struct RenderStats {
    int opaqueDraws = 0;
    int transparentDraws = 0;
    int particleDraws = 0;
    int particles = 0;
    int culled = 0;  // meshes wholly outside the view, not drawn
    float redrawn = 1;  // share of the 3D pass drawn again (the rest was kept from the last frame)
    std::size_t meshesCached = 0;
    std::size_t texturesCached = 0;
};

class GlRenderer : public PictureRenderer {
public:
    GlRenderer() = default;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer() override { Shutdown(); }

    // Needs a current GL context. False with the shader log when the driver refuses our shaders.
    bool Init(std::string& error, Log* log = nullptr);
    void Shutdown();
    bool isReady() const { return meshPrograms_[kDefaultVariant].id != 0; }
    void SetLog(Log* log) { log_ = log; }

    // The 3D pass of a frame, width x height pixels, into the target kept from the last frame
    // (left bound): a software renderer's cost follows the pixels it shades, so only what changed
    // is drawn again, and wherever `also` says (what goes over the 3D changed there); `drawn` is
    // what was drawn again, in the target's pixels. Below a scale of 1 the target is that many
    // times the size and CopyKept stretches it, so what is drawn after (the UI) stays at full
    // resolution. False when no target could be kept: the 3D pass then went whole into the bound
    // framebuffer.
    bool RenderKept(Scene& scene, int width, int height, float scale, const PixelRegion& also, PixelRegion& drawn);
    // The whole 3D pass straight into the bound framebuffer, keeping nothing: the first frame of a
    // start shows sooner without the kept target's copy, which a software renderer must first
    // build a pipeline for.
    void RenderDirect(Scene& scene, int width, int height);
    // The kept target copied over framebuffer `target` of width x height (stretched when smaller).
    void CopyKept(unsigned target, int width, int height);
    // Counts every texture upload and rendered picture: what shows a texture may look different
    // once it moved.
    uint64_t textureChanges() const { return textureChanges_; }
    // The size the last frame's 3D pass was drawn at.
    int sceneWidth() const { return sceneW_; }
    int sceneHeight() const { return sceneH_; }
    // Into a texture of its own, kept until the texture is gone (see PictureRenderer).
    bool RenderPicture(Scene& scene, const Camera& camera, const TexturePtr& target) override;
    const RenderStats& stats() const { return stats_; }
    // The next frame draws the whole 3D pass again rather than what changed.
    void RedrawAll() { kept_.Forget(); }

    // Skip the back faces of opaque meshes (counter-clockwise is the front). Off by default so a
    // mesh wound the other way still shows; on, a software renderer draws about a third faster.
    bool cullBackFaces = false;

    // Readies what the first frames of a room draw with (the common mesh programs, and the code a
    // software renderer builds for each state they draw in), then the particles' program, one
    // piece a call, so a loading
    // screen can spend the time it waits on it. Draws nothing visible into the bound
    // framebuffer. False once nothing is left.
    bool WarmUp();

    // Billboards of one effect; sprite null draws the soft round dot. Public so anything that
    // makes particles can draw them.
    void DrawParticles(const std::vector<Particle>& particles, const Sprite* sprite);
    // GL name of a texture for other drawers (the UI): uploaded once per version, 0 if empty.
    unsigned TextureId(const std::shared_ptr<Texture>& tex) { return tex ? TextureFor(tex) : 0; }

private:
    struct GpuMesh {
        std::weak_ptr<Mesh> owner;
        uint32_t version = 0;
        unsigned vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
        uint64_t lastUsed = 0;
        Vec3 lo, hi;  // of the vertices uploaded, for culling
    };
    struct GpuTexture {
        std::weak_ptr<Texture> owner;
        uint32_t version = 0;
        bool repeat = true, smooth = true;
        unsigned id = 0;
        uint64_t lastUsed = 0;
    };
    struct DrawItem {
        const MeshRenderer* renderer;
        GpuMesh* mesh;
        const Material* material;
        Mat4 world;
        float depth;
        PixelRect rect;  // where it lands in the target
    };
    struct MeshProgram {
        unsigned id = 0;
        uint64_t frame = 0;  // the frame whose shared uniforms it holds
        int model = -1, normalMatrix = -1, viewProj = -1, texScale = -1;
        int color = -1, emission = -1, rim = -1, normalSign = -1, tex = -1;
        int lightDir = -1, lightColor = -1, sky = -1, ground = -1, ambient = -1, cameraPos = -1, fog = -1, fogColor = -1;
    };
    // The same for every draw of a frame.
    struct FrameUniforms {
        Vec3 lightDir{0, 1, 0};
        Color lightColor = Color::Black();
        Color sky, ground, ambient, fogColor;
        Vec3 cameraPos{};
        bool fog = false;
        float fogDensity = 0;
    };
    // One mesh program per shading x texture x rim x fog, built on first use.
    static constexpr int kMeshVariants = 24;
    static constexpr int kDefaultVariant = 4 + 2;  // lit, textured, with rim: built at Init
    static int MeshVariant(Shading shading, bool textured, bool rim, bool fog);
    struct ParticleProgram {
        unsigned id = 0;
        int viewProj = -1, tex = -1;
    };

    bool BuildMeshProgram(int variant, std::string& error);
    // Binds the variant (building it if need be) with this frame's shared uniforms; null if it
    // would not build.
    const MeshProgram* UseMeshProgram(int variant);
    void SetNormalSign(float sign);
    GpuMesh* Upload(const std::shared_ptr<Mesh>& mesh);
    unsigned TextureFor(const std::shared_ptr<Texture>& tex);
    void Draw(const DrawItem& item);
    // With a region, only what changed since the frame kept in the bound framebuffer is drawn.
    // Returns what it drew (all of it without a region).
    PixelRegion RenderView(Scene& scene, const Camera* cam, int width, int height, DirtyRegion* region = nullptr,
                           const PixelRegion& also = {});
    // The scene's meshes and particles that overlap pass, clipped to it (all of them when whole).
    void DrawPass(const PixelRect& pass, bool whole);
    void FinishView();
    void WarmStep(Shading shading, int texture, bool transparent);
    uint64_t LookOf(const DrawItem& item) const;
    PixelRegion Redrawn(const RenderSettings& rs, DirtyRegion& region, int width, int height,
                        const PixelRegion& also);

    void Prune();
    bool ParticleProgramReady();

    MeshProgram meshPrograms_[kMeshVariants];
    bool meshBroken_[kMeshVariants] = {};
    const MeshProgram* current_ = nullptr;
    FrameUniforms frameUniforms_;
    float normalSign_ = 1.0f;
    ParticleProgram particleProgram_;  // built by WarmUp, or when particles are first drawn
    bool particleBroken_ = false;
    unsigned dotTexture_ = 0;
    unsigned particleVao_ = 0, particleVbo_ = 0, particleIbo_ = 0;
    std::size_t particleCapacity_ = 0;
    Log* log_ = nullptr;

    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const Texture*, GpuTexture> textures_;
    // Rendered pictures: textures without pixels whose image lives on the GPU only.
    std::unordered_map<const Texture*, GpuTexture> pictures_;
    unsigned pictureFbo_ = 0, pictureDepth_ = 0;
    RenderTarget scaled_;
    int sceneW_ = 0, sceneH_ = 0;
    int pictureDepthW_ = 0, pictureDepthH_ = 0;
    // Reused every frame so a steady scene allocates nothing.
    std::vector<DrawItem> opaque_, transparent_;
    std::vector<float> staging_;
    std::vector<uint32_t> stagingIndices_;
    std::vector<const ParticleEffect*> effects_;           // this frame's, with their particles
    std::vector<std::vector<Particle>> effectParticles_;
    std::vector<float> particleVerts_;
    std::vector<uint8_t> mipA_, mipB_;  // scratch for the mip levels of an upload
    DirtyRegion kept_;                 // what the 3D target kept from the last frame
    uint64_t textureChanges_ = 0;
    std::size_t warmed_ = 0;           // steps of WarmUp done
    std::shared_ptr<Mesh> warmMesh_;
    TexturePtr warmTextures_[2];       // tiling, clamped
    Mat4 viewProj_{};
    Vec3 cameraRight_{1, 0, 0}, cameraUp_{0, 1, 0};
    uint64_t frame_ = 0;
    RenderStats stats_;
};

}  // namespace wumple::platform
