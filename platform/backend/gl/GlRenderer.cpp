/*
 * Draws a scene's meshes and particles with OpenGL, and redraws only the changed parts when it
 * draws into its kept target. RenderKept, RenderDirect and RenderPicture each advance frame_ and
 * then call RenderView, which gathers and sorts the visible items, fills the frame's uniforms,
 * asks Redrawn for the changed rectangles and runs DrawPass on each. Meshes, textures and shader
 * programs are made on first use and cached; the caches are keyed by address, with a weak owner
 * and a version to notice reuse and edits. Calls need a current GL context, and Init has to
 * succeed before anything but a clear is drawn.
 */
#include "platform/backend/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/backend/gl/GlApi.h"
#include "platform/render/Camera.h"
#include "platform/render/DirtyRegion.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace wumple::platform {

namespace {

// Shared by both stages, as BuildMeshProgram puts it before each body. Wrap runs from 1 facing the
// light through 0.5 edge-on to 0 facing away. A normal of zero length, which Upload writes for a
// mesh without normals, becomes straight up instead of a division by zero. LightAt takes the
// larger of light and ambient per channel, so a dim light never makes the lit side darker than the
// shadow side.
constexpr const char* kMeshLighting = R"(
uniform float uNormalSign;
uniform float uRim;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
vec3 SurfaceNormal(vec3 raw) {
    float len2 = dot(raw, raw);
    return len2 > 1e-12 ? raw * (inversesqrt(len2) * uNormalSign) : vec3(0.0, 1.0, 0.0);
}
float Wrap(vec3 n) { return dot(n, uLightDir) * 0.5 + 0.5; }
vec3 LightAt(vec3 n, float band) {
    vec3 hemi = mix(uGround, uSky, n.y * 0.5 + 0.5) * uAmbient;
    return mix(hemi, max(uLightColor, hemi), band);
}
vec3 RimAt(vec3 n, vec3 worldPos, float band) {
    vec3 v = normalize(uCameraPos - worldPos);
    float rim = pow(1.0 - clamp(dot(n, v), 0.0, 1.0), 2.5) * uRim;
    return rim * mix(uSky, max(uLightColor, uSky), 0.5) * (0.6 + 0.4 * band);
}
)";

constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform vec2 uTexScale;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
#if SHADING == 0
out vec3 vLight;
out vec3 vRim;
#endif
void main() {
    vec4 wp = uModel * vec4(aPos, 1.0);
    vWorldPos = wp.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uTexScale;
    gl_Position = uViewProj * wp;
#if SHADING == 0
    // The lit look is soft enough to shade per vertex: the pixels then only take the texture,
    // which is most of a frame's cost on a software renderer.
    vec3 n = SurfaceNormal(vNormal);
    float wrap = Wrap(n);
    float band = mix(wrap * wrap, smoothstep(0.3, 0.7, wrap), 0.5);
    vLight = LightAt(n, band);
    vRim = vec3(0.0);
#if RIM
    vRim = RimAt(n, wp.xyz, band);
#endif
#endif
}
)";

// Shading: 0 lit, 1 toon, 2 unlit, chosen when the program is built (see MeshVariant), as are
// the texture, the rim and the fog: a software renderer runs both sides of every branch, so a
// wall without rim or fog must not pay for them. The lit path lerps from the hemisphere ambient
// to the light colour across a soft band, so a face turned to a white light shows its own
// colour and the shadow side keeps the room's tint; the rim picks out the silhouette of round
// shapes.
constexpr const char* kMeshFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
#if SHADING == 0
in vec3 vLight;
in vec3 vRim;
#endif
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uTex;
uniform vec2 uFog;
uniform vec3 uFogColor;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 albedo = uColor;
#if HAS_TEX
    albedo *= texture(uTex, vUv);
#endif
    vec3 c = albedo.rgb;
#if SHADING == 0
    c = albedo.rgb * vLight + vRim;
#elif SHADING == 1
    vec3 n = SurfaceNormal(vNormal);
    float band = mix(0.2, 1.0, smoothstep(0.45, 0.55, Wrap(n)));
    c = albedo.rgb * LightAt(n, band);
#if RIM
    c += RimAt(n, vWorldPos, band);
#endif
#endif
    c += uEmission;
#if FOG
    float d = length(uCameraPos - vWorldPos) * uFog.y;
    c = mix(uFogColor, c, exp(-d * d));
#endif
    fragColor = vec4(c, albedo.a);
}
)";

// Corners arrive in world space, already turned to the camera by DrawParticles, so there is no
// model matrix. The attribute locations must agree with the layout set up in Init.
constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

constexpr int kMeshStride = 8;       // position, normal, uv
constexpr int kParticleStride = 9;   // position, uv, colour
// Pruning happens on frame numbers divisible by this, so an unused mesh or texture goes somewhat
// later than kForgetAfter: last used in frame 1000, it survives the check at 1560 (560 frames) and
// is deleted at 1680 (680 frames).
constexpr uint64_t kPruneEvery = 120;
constexpr uint64_t kForgetAfter = 600;  // frames a cached mesh may sit unused

// Inverse transpose of the upper 3x3, column-major, for normals under non-uniform scale.
void NormalMatrix(const Mat4& m, float out[9]) {
    // Works from the cofactors, since the inverse transpose is the cofactor matrix divided by the
    // determinant. A scale of (2, 1, 1) gives c00 = 1, c11 = 2 and det = 2, so the result scales
    // normals by (0.5, 1, 1), which keeps them at right angles to the stretched surface. Their
    // length is put right in the shader.
    float a = m(0, 0), b = m(0, 1), c = m(0, 2);
    float d = m(1, 0), e = m(1, 1), f = m(1, 2);
    float g = m(2, 0), h = m(2, 1), i = m(2, 2);
    float c00 = e * i - f * h, c01 = f * g - d * i, c02 = d * h - e * g;
    float c10 = c * h - b * i, c11 = a * i - c * g, c12 = b * g - a * h;
    float c20 = b * f - c * e, c21 = c * d - a * f, c22 = a * e - b * d;
    float det = a * c00 + b * c01 + c * c02;
    float s = std::fabs(det) > 1e-20f ? 1.0f / det : 0.0f;
    // A mesh flattened to a plane or a point has no inverse; the identity keeps its normals
    // finite.
    if (s == 0.0f) {
        const float id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        std::copy(id, id + 9, out);
        return;
    }
    // out[col * 3 + row] = C(row, col) / det
    out[0] = c00 * s, out[1] = c10 * s, out[2] = c20 * s;
    out[3] = c01 * s, out[4] = c11 * s, out[5] = c21 * s;
    out[6] = c02 * s, out[7] = c12 * s, out[8] = c22 * s;
}

void SetColor3(GLint loc, Color c) { glUniform3f(loc, c.r, c.g, c.b); }

// Where a box (a mesh's bounds under its world matrix) lands in a width x height target: false
// when it lies wholly outside one side of the view (it would cost its vertices and nothing
// else), else its pixel rectangle with a margin for edges and filtering (the whole target when
// it reaches behind the camera).
bool Project(const Mat4& clip, Vec3 lo, Vec3 hi, int width, int height, PixelRect& rect) {
    // One counter per clip plane. Only a box with all eight corners beyond the same plane is
    // rejected, so one that passes diagonally by a corner of the view may still be drawn, but a
    // visible one is never dropped.
    int outside[6] = {};
    float x0 = 1, y0 = 1, x1 = -1, y1 = -1;
    bool behind = false;
    for (int i = 0; i < 8; ++i) {
        const Vec3 p{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
        float c[4];
        for (int r = 0; r < 4; ++r) c[r] = clip(r, 0) * p.x + clip(r, 1) * p.y + clip(r, 2) * p.z + clip(r, 3);
        outside[0] += c[0] < -c[3];
        outside[1] += c[0] > c[3];
        outside[2] += c[1] < -c[3];
        outside[3] += c[1] > c[3];
        outside[4] += c[2] < -c[3];
        outside[5] += c[2] > c[3];
        // At or behind the camera the division by w would blow up or mirror the point, so the
        // corner is left out of the rectangle and the box counts as covering the whole target.
        if (c[3] <= 1e-6f) {
            behind = true;
            continue;
        }
        const float nx = c[0] / c[3], ny = c[1] / c[3];
        x0 = std::min(x0, nx), x1 = std::max(x1, nx);
        y0 = std::min(y0, ny), y1 = std::max(y1, ny);
    }
    for (int n : outside)
        if (n == 8) return false;
    if (behind) {
        rect = {0, 0, width, height};
        return true;
    }
    constexpr int kMargin = 2;
    // Clamping first keeps the conversion to int in range for far-off corners. In an 800 pixel
    // target ndc 0 becomes 400. The margin is added afterwards, so a rectangle may reach 2 pixels
    // beyond the target. Rows count from the bottom, as glScissor expects them.
    auto px = [](float ndc, int size) { return (std::clamp(ndc, -1.0f, 1.0f) * 0.5f + 0.5f) * float(size); };
    rect = {int(std::floor(px(x0, width))) - kMargin, int(std::floor(px(y0, height))) - kMargin,
            int(std::ceil(px(x1, width))) + kMargin, int(std::ceil(px(y1, height))) + kMargin};
    return true;
}

void AddColor(LookHash& h, Color c) { h.Add(c.r).Add(c.g).Add(c.b).Add(c.a); }

}  // namespace

// May be called again, as it releases the previous state first. Only the default mesh program
// decides the result; other variants and the particle program are built later, and a failure there
// loses just what they would draw.
bool GlRenderer::Init(std::string& error, Log* log) {
    Shutdown();
    log_ = log;
    for (bool& b : meshBroken_) b = false;
    if (!BuildMeshProgram(kDefaultVariant, error)) return false;
    particleBroken_ = false;  // its program is built in the loading screen's idle time (WarmUp)

    // The default particle: a white dot with a soft edge, tinted per particle.
    constexpr int kDot = 64;
    std::vector<uint8_t> dot(kDot * kDot * 4);
    for (int y = 0; y < kDot; ++y)
        for (int x = 0; x < kDot; ++x) {
            float dx = (float(x) + 0.5f) / kDot * 2 - 1, dy = (float(y) + 0.5f) / kDot * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            float a = Clamp01(1.0f - r);
            // Smoothstep rounds the linear falloff off at both ends: halfway out a is 0.5 and
            // stays 0.5, a quarter of the way out 0.75 becomes about 0.84.
            a = a * a * (3 - 2 * a);
            uint8_t* p = &dot[size_t(y * kDot + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(a * 255.0f + 0.5f);
        }
    glGenTextures(1, &dotTexture_);
    glBindTexture(GL_TEXTURE_2D, dotTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kDot, kDot, 0, GL_RGBA, GL_UNSIGNED_BYTE, dot.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleVbo_);
    glGenBuffers(1, &particleIbo_);
    // The array object must be bound first: it records the index buffer and, through
    // glVertexAttribPointer, the vertex buffer of each attribute. That is why DrawParticles can
    // bind the array object and find its index buffer in place.
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleIbo_);
    constexpr GLsizei stride = kParticleStride * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(5 * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

// Packs the choices into one index for meshPrograms_ and meshBroken_, which BuildMeshProgram
// unpacks with the same shifts. A textured toon surface with fog and no rim is 8 + 4 + 0 + 1 = 13,
// and 13 gives back SHADING 1, HAS_TEX 1, RIM 0, FOG 1. The highest result is 21, for unlit,
// textured and fogged; a new shading or flag needs larger arrays and both places changed.
int GlRenderer::MeshVariant(Shading shading, bool textured, bool rim, bool fog) {
    int sh = shading == Shading::Unlit ? 2 : shading == Shading::Toon ? 1 : 0;
    // Unlit surfaces have no rim to show. The lit look makes its rim per vertex, so every lit
    // surface shares the program with the rim (a rim of 0 adds nothing): fewer programs are fewer
    // for a software renderer to build on the first frame.
    return sh * 8 + (textured ? 4 : 0) + ((rim && sh == 1) || sh == 0 ? 2 : 0) + (fog ? 1 : 0);
}

bool GlRenderer::BuildMeshProgram(int variant, std::string& error) {
    char defines[96];
    std::snprintf(defines, sizeof defines, "#define SHADING %d\n#define HAS_TEX %d\n#define RIM %d\n#define FOG %d\n",
                  variant / 8, (variant >> 2) & 1, (variant >> 1) & 1, variant & 1);
    const std::string head = std::string(defines) + kMeshLighting;
    GLuint mp = LinkGlProgram(kMeshVertex, kMeshFragment, error, head.c_str());
    if (!mp) {
        // Remembered so that UseMeshProgram does not compile and log the same failure again on
        // every draw.
        meshBroken_[variant] = true;
        return false;
    }
    MeshProgram& m = meshPrograms_[variant];
    // Uniforms that a variant does not use get location -1, which glUniform calls ignore. So the
    // drawing code can set the full list without asking which variant it has.
    m = {};
    m.id = mp;
    m.model = glGetUniformLocation(mp, "uModel");
    m.normalMatrix = glGetUniformLocation(mp, "uNormalMatrix");
    m.viewProj = glGetUniformLocation(mp, "uViewProj");
    m.texScale = glGetUniformLocation(mp, "uTexScale");
    m.color = glGetUniformLocation(mp, "uColor");
    m.emission = glGetUniformLocation(mp, "uEmission");
    m.rim = glGetUniformLocation(mp, "uRim");
    m.normalSign = glGetUniformLocation(mp, "uNormalSign");
    m.tex = glGetUniformLocation(mp, "uTex");
    m.lightDir = glGetUniformLocation(mp, "uLightDir");
    m.lightColor = glGetUniformLocation(mp, "uLightColor");
    m.sky = glGetUniformLocation(mp, "uSky");
    m.ground = glGetUniformLocation(mp, "uGround");
    m.ambient = glGetUniformLocation(mp, "uAmbient");
    m.cameraPos = glGetUniformLocation(mp, "uCameraPos");
    m.fog = glGetUniformLocation(mp, "uFog");
    m.fogColor = glGetUniformLocation(mp, "uFogColor");
    return true;
}

// Makes the variant current and returns null if it cannot be built, in which case the caller skips
// the draw. Uniforms are sent at three rates: the frame's values once per program and frame, the
// normal sign on each switch, and the object's own values in Draw.
const GlRenderer::MeshProgram* GlRenderer::UseMeshProgram(int variant) {
    MeshProgram& p = meshPrograms_[variant];
    if (!p.id) {
        if (meshBroken_[variant]) return nullptr;
        std::string error;
        if (!BuildMeshProgram(variant, error)) {
            if (log_) log_->Error("mesh shader variant " + std::to_string(variant) + " failed: " + error);
            return nullptr;
        }
    }
    // current_ must mirror what GL has bound. Code that calls glUseProgram elsewhere has to set it
    // to null, or this shortcut would send uniforms to the wrong program.
    if (current_ == &p) return &p;
    glUseProgram(p.id);
    current_ = &p;
    // What is the same for every draw of the frame goes in once per program and frame.
    if (p.frame != frame_) {
        p.frame = frame_;
        const FrameUniforms& f = frameUniforms_;
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, viewProj_.m);
        glUniform1i(p.tex, 0);
        glUniform3f(p.lightDir, f.lightDir.x, f.lightDir.y, f.lightDir.z);
        SetColor3(p.lightColor, f.lightColor);
        SetColor3(p.sky, f.sky);
        SetColor3(p.ground, f.ground);
        SetColor3(p.ambient, f.ambient);
        glUniform3f(p.cameraPos, f.cameraPos.x, f.cameraPos.y, f.cameraPos.z);
        glUniform2f(p.fog, f.fog ? 1.0f : 0.0f, f.fogDensity);
        SetColor3(p.fogColor, f.fogColor);
    }
    // Sent on each switch because a program keeps the sign from its last use, which may have been
    // the inside pass of another item.
    glUniform1f(p.normalSign, normalSign_);
    return &p;
}

// Does one piece of work per call and returns true as long as it did some, so the caller can
// spread it over idle frames. Calls one to eight run the steps, the ninth builds the particle
// program, and the tenth frees the warm-up mesh and textures and returns false. Later calls return
// false too.
bool GlRenderer::WarmUp() {
    // What the rooms draw most: lit and unlit, plain and textured (tiling or clamped), opaque,
    // and the lit ones see-through.
    struct Step {
        Shading shading;
        int texture;  // -1 none, else an index into warmTextures_
        bool transparent;
    };
    static constexpr Step kSteps[] = {
        {Shading::Lit, 0, false},   {Shading::Lit, -1, false},   {Shading::Lit, 1, false},
        {Shading::Unlit, 1, false}, {Shading::Unlit, -1, false}, {Shading::Unlit, 0, false},
        {Shading::Lit, -1, true},   {Shading::Lit, 0, true},
    };
    // Then the particles' program, so the first hearts of a game do not wait for it.
    if (isReady() && warmed_ == std::size(kSteps)) {
        ++warmed_;
        ParticleProgramReady();
        return true;
    }
    if (!isReady() || warmed_ >= std::size(kSteps)) {
        warmMesh_.reset();
        for (auto& t : warmTextures_) t.reset();
        return false;
    }
    const Step& step = kSteps[warmed_++];
    WarmStep(step.shading, step.texture, step.transparent);
    return true;
}

// Draws one triangle with the real program, texture and blend state, since a driver may put off
// part of its work until a first draw with that state. Fog is off here, so the fogged variants are
// still built when first needed. The state is put back at the end.
void GlRenderer::WarmStep(Shading shading, int texture, bool transparent) {
    if (!warmMesh_) {
        warmMesh_ = std::make_shared<Mesh>();
        warmMesh_->name = "warm-up";
        warmMesh_->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        warmMesh_->normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
        warmMesh_->uvs = {{0, 0}, {1, 0}, {0, 1}};
        warmMesh_->indices = {0, 1, 2};
        for (int i = 0; i < 2; ++i) {
            warmTextures_[i] = std::make_shared<Texture>("warm-up", 2, 2);
            // Texture 0 repeats and texture 1 is clamped, which is what the indices in kSteps
            // choose between.
            warmTextures_[i]->repeat = i == 0;
        }
    }
    GpuMesh* g = Upload(warmMesh_);
    unsigned tex = texture >= 0 ? TextureFor(warmTextures_[texture]) : 0;
    // A view of nothing: every vertex lands on the clip space's origin, so no pixel is touched.
    std::fill(std::begin(viewProj_.m), std::end(viewProj_.m), 0.0f);
    // Forces UseMeshProgram to bind and look at the frame's uniforms again. The zero matrix does
    // no lasting harm: each render call advances frame_ and RenderView computes viewProj_ anew, so
    // the programs get the real one before they draw a view.
    current_ = nullptr;
    const MeshProgram* p = UseMeshProgram(MeshVariant(shading, tex != 0, true, false));
    if (!g || !p) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    glActiveTexture(GL_TEXTURE0);
    if (tex) glBindTexture(GL_TEXTURE_2D, tex);
    glBindVertexArray(g->vao);
    glDrawElements(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glUseProgram(0);
    current_ = nullptr;
}

// Keeps the stored sign and the bound program in step. The program bound now is updated here; one
// bound later picks up normalSign_ in UseMeshProgram.
void GlRenderer::SetNormalSign(float sign) {
    normalSign_ = sign;
    if (current_) glUniform1f(current_->normalSign, sign);
}

// Deletes the GL objects and sets their names and sizes back to zero, which matters because the
// other methods create an object when its name is 0. The picture objects come before the isReady
// check, guarded by their own names, so they go even when the rest was never set up.
void GlRenderer::Shutdown() {
    scaled_.Release();
    for (auto& [t, g] : pictures_) glDeleteTextures(1, &g.id);
    pictures_.clear();
    if (pictureFbo_) glDeleteFramebuffers(1, &pictureFbo_);
    if (pictureDepth_) glDeleteRenderbuffers(1, &pictureDepth_);
    pictureFbo_ = pictureDepth_ = 0;
    pictureDepthW_ = pictureDepthH_ = 0;
    if (!isReady()) return;
    for (auto& [_, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    meshes_.clear();
    for (auto& [_, t] : textures_) glDeleteTextures(1, &t.id);
    textures_.clear();
    glDeleteTextures(1, &dotTexture_);
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteBuffers(1, &particleVbo_);
    glDeleteBuffers(1, &particleIbo_);
    for (MeshProgram& p : meshPrograms_) {
        if (p.id) glDeleteProgram(p.id);
        p = {};
    }
    for (bool& b : meshBroken_) b = false;
    current_ = nullptr;
    if (particleProgram_.id) glDeleteProgram(particleProgram_.id);
    particleProgram_ = {};
    dotTexture_ = particleVao_ = particleVbo_ = particleIbo_ = 0;
    particleCapacity_ = 0;
}

// Returns the mesh's GPU copy, uploading it when it is new, when its version changed, or when its
// address now belongs to another mesh. The pointer is kept in a DrawItem until the view is
// finished, so entries must not be erased before then; Prune runs in FinishView, after the passes.
GlRenderer::GpuMesh* GlRenderer::Upload(const std::shared_ptr<Mesh>& mesh) {
    auto it = meshes_.find(mesh.get());
    // A dead owner means the address was reused by a new mesh.
    if (it != meshes_.end() && it->second.version == mesh->version && !it->second.owner.expired()) {
        it->second.lastUsed = frame_;
        // A rejected mesh stays in the cache with indexCount 0, so it is neither checked nor
        // warned about again until its version changes.
        return it->second.indexCount > 0 ? &it->second : nullptr;
    }
    GpuMesh& g = meshes_[mesh.get()];
    g.owner = mesh;
    g.version = mesh->version;
    g.lastUsed = frame_;
    g.indexCount = 0;

    const Mesh& m = *mesh;
    const std::size_t n = m.positions.size();
    bool valid = n > 0 && !m.indices.empty() && m.indices.size() % 3 == 0;
    // Indices must come in threes and each must name an existing vertex. With 4 positions, index 3
    // is accepted and index 4 rejects the whole mesh.
    for (uint32_t i : m.indices) valid = valid && i < n;
    if (!valid) {
        // Drawing past the vertex array is undefined on the GPU, so a broken mesh is skipped.
        if (log_ && !m.indices.empty()) log_->Warning("mesh '" + m.name + "' has bad indices; not drawn");
        return nullptr;
    }
    staging_.resize(n * kMeshStride);
    // The box starts at a real vertex, not at zero, or a mesh away from its origin would get
    // bounds that are too large. RenderView passes it to Project.
    g.lo = g.hi = m.positions[0];
    for (std::size_t i = 0; i < n; ++i) {
        float* v = &staging_[i * kMeshStride];
        Vec3 p = m.positions[i];
        g.lo = {std::min(g.lo.x, p.x), std::min(g.lo.y, p.y), std::min(g.lo.z, p.z)};
        g.hi = {std::max(g.hi.x, p.x), std::max(g.hi.y, p.y), std::max(g.hi.z, p.z)};
        // Missing normals or uvs become zeros, so shorter arrays are never read past their end;
        // the shader then takes the normal as straight up.
        Vec3 nn = i < m.normals.size() ? m.normals[i] : Vec3{};
        Vec2 uv = i < m.uvs.size() ? m.uvs[i] : Vec2{};
        v[0] = p.x, v[1] = p.y, v[2] = p.z;
        v[3] = nn.x, v[4] = nn.y, v[5] = nn.z;
        v[6] = uv.x, v[7] = uv.y;
    }
    // A changed mesh reuses its buffer names, and glBufferData below replaces their contents and
    // size.
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(staging_.size() * sizeof(float)), staging_.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * sizeof(uint32_t)), m.indices.data(),
                 GL_STATIC_DRAW);
    constexpr GLsizei stride = kMeshStride * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    // Unbound so that a later index buffer binding cannot change what this array object recorded.
    glBindVertexArray(0);
    g.indexCount = static_cast<int>(m.indices.size());
    return &g;
}

// Returns a GL texture name, or 0 when there is nothing to show, which callers treat as
// untextured. A texture without pixels is looked up among the pictures made by RenderPicture.
// Otherwise its pixels must be exactly width * height * 4 bytes. The upload happens when the
// texture is new or when its version, repeat or smooth setting changed. Callers have to bind the
// result themselves, because a cache hit binds nothing.
unsigned GlRenderer::TextureFor(const std::shared_ptr<Texture>& tex) {
    const Texture& t = *tex;
    if (t.pixels.empty()) {
        auto it = pictures_.find(&t);
        return it != pictures_.end() && !it->second.owner.expired() ? it->second.id : 0;
    }
    if (t.width <= 0 || t.height <= 0 || t.pixels.size() != size_t(t.width) * size_t(t.height) * 4) return 0;
    auto it = textures_.find(&t);
    if (it != textures_.end() && !it->second.owner.expired() && it->second.version == t.version &&
        it->second.repeat == t.repeat && it->second.smooth == t.smooth) {
        it->second.lastUsed = frame_;
        return it->second.id;
    }
    GpuTexture& g = textures_[&t];
    ++textureChanges_;
    g.owner = tex;
    g.version = t.version;
    g.repeat = t.repeat;
    g.smooth = t.smooth;
    g.lastUsed = frame_;
    if (!g.id) glGenTextures(1, &g.id);
    glBindTexture(GL_TEXTURE_2D, g.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.pixels.data());
    if (t.smooth) {
        // The whole chain down to 1x1, made here rather than by glGenerateMipmap (see HalveRgba).
        const uint8_t* level = t.pixels.data();
        int w = t.width, h = t.height;
        for (int i = 1; w > 1 || h > 1; ++i) {
            // Each level is made from the one before, so reading and writing need separate
            // buffers: odd levels go to mipA_, even ones to mipB_. The chain has to be complete
            // down to 1x1, since GL treats a mipmapped texture with missing levels as incomplete
            // and does not sample its image.
            std::vector<uint8_t>& next = i % 2 ? mipA_ : mipB_;
            HalveRgba(level, w, h, next);
            w = HalfSize(w), h = HalfSize(h);
            glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, next.data());
            level = next.data();
        }
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, t.smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t.smooth ? GL_LINEAR : GL_NEAREST);
    GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return g.id;
}

// Frees GPU copies whose owner is gone and those unused for more than kForgetAfter frames. A mesh
// or texture dropped for age alone is simply uploaded again at its next draw. lastUsed is always
// taken from frame_, which only grows, so the subtraction cannot wrap.
void GlRenderer::Prune() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        GpuMesh& g = it->second;
        if (g.owner.expired() || frame_ - g.lastUsed > kForgetAfter) {
            glDeleteVertexArrays(1, &g.vao);
            glDeleteBuffers(1, &g.vbo);
            glDeleteBuffers(1, &g.ibo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    // A picture is kept while its texture lives: it cannot be uploaded again.
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired() || frame_ - it->second.lastUsed > kForgetAfter) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Draws the scene once into a texture that exists only on the GPU. The target must have a size and
// no pixels, because TextureFor turns to pictures_ only for textures without pixels. Returns false
// when the arguments do not fit or the framebuffer is incomplete. The caller's framebuffer and
// viewport are put back on both of the later paths.
bool GlRenderer::RenderPicture(Scene& scene, const Camera& camera, const TexturePtr& target) {
    if (!isReady() || !target || target->width <= 0 || target->height <= 0 || !target->pixels.empty()) return false;
    const int w = target->width, h = target->height;
    GLint previousFbo = 0, viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
    glGetIntegerv(GL_VIEWPORT, viewport);

    GpuTexture& g = pictures_[target.get()];
    // A dead owner means another texture now has this address. Its old image may have another
    // size, so it is deleted and storage is allocated afresh.
    if (g.owner.expired() && g.id) {
        glDeleteTextures(1, &g.id);
        g.id = 0;
    }
    g.owner = target;
    if (!g.id) {
        glGenTextures(1, &g.id);
        glBindTexture(GL_TEXTURE_2D, g.id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    if (!pictureFbo_) glGenFramebuffers(1, &pictureFbo_);
    if (!pictureDepth_) glGenRenderbuffers(1, &pictureDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, pictureDepth_);
    // One depth buffer serves all pictures and only grows, each side on its own: 512 x 256
    // followed by 256 x 512 leaves it at 512 x 512. It may be larger than the colour image, as
    // drawing is limited to the area both cover.
    if (pictureDepthW_ < w || pictureDepthH_ < h) {
        pictureDepthW_ = std::max(pictureDepthW_, w);
        pictureDepthH_ = std::max(pictureDepthH_, h);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, pictureDepthW_, pictureDepthH_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, pictureFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.id, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, pictureDepth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // Our pictures are drawn with row 0 at the bottom, sprites expect it at the top: the
        // picture's sprite flips it back, so the draw itself stays the plain one.
        ++frame_;
        // Tells LookOf that a picture has a new image, so that objects showing one are redrawn in
        // the kept frame.
        ++textureChanges_;
        stats_ = {};
        RenderView(scene, &camera, w, h);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previousFbo));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return complete;
}

// Returns true when the scene is in the kept target, from where CopyKept brings it to the screen,
// and false when that target could not be made and the scene was drawn directly at full size.
// drawn receives the rectangles that were redrawn, in pixels of the size actually used. A scale
// above 1 counts as 1; 1280 x 720 at 0.75 is drawn as 960 x 540.
bool GlRenderer::RenderKept(Scene& scene, int width, int height, float scale, const PixelRegion& also,
                            PixelRegion& drawn) {
    ++frame_;
    stats_ = {};
    const int sw = std::max(1, int(std::lround(float(width) * std::min(scale, 1.0f))));
    const int sh = std::max(1, int(std::lround(float(height) * std::min(scale, 1.0f))));
    // The 3D pass goes into a target of our own, kept from frame to frame so that only what
    // changed is drawn again (see DirtyRegion).
    const unsigned kept = scaled_.fbo();
    if (!scaled_.Ensure(sw, sh)) {
        kept_.Forget();
        sceneW_ = width, sceneH_ = height;
        drawn = PixelRect{0, 0, width, height};
        RenderView(scene, Camera::Main(scene), width, height);
        return false;
    }
    // A different framebuffer means a new, empty target, so nothing of the last frame can be kept.
    if (scaled_.fbo() != kept) kept_.Forget();
    sceneW_ = sw, sceneH_ = sh;
    glBindFramebuffer(GL_FRAMEBUFFER, scaled_.fbo());
    drawn = RenderView(scene, Camera::Main(scene), sw, sh, &kept_, also);
    return true;
}

void GlRenderer::RenderDirect(Scene& scene, int width, int height) {
    ++frame_;
    stats_ = {};
    kept_.Forget();
    sceneW_ = width, sceneH_ = height;
    RenderView(scene, Camera::Main(scene), width, height);
}

// Equal sizes are copied pixel for pixel; otherwise the image is stretched with linear filtering.
// Afterwards target is bound for reading and drawing with a full-size viewport, ready for what is
// drawn on top.
void GlRenderer::CopyKept(unsigned target, int width, int height) {
    const int sw = scaled_.width(), sh = scaled_.height();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scaled_.fbo());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(target));
    glBlitFramebuffer(0, 0, sw, sh, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      sw == width && sh == height ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    glViewport(0, 0, width, height);
}

// Renders one view into the bound framebuffer and returns the redrawn rectangles. Without a region
// it draws everything. The item lists, viewProj_ and the frame uniforms are members that each call
// fills again, so a picture drawn between two frames leaves nothing the next one depends on.
PixelRegion GlRenderer::RenderView(Scene& scene, const Camera* cam, int width, int height, DirtyRegion* region,
                                   const PixelRegion& also) {
    const RenderSettings& rs = scene.renderSettings();
    glViewport(0, 0, width, height);
    // glClear obeys the depth mask and the scissor, so both are opened up before any clear.
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(rs.backgroundColor.r, rs.backgroundColor.g, rs.backgroundColor.b, 1.0f);
    // Without a camera, a size or a ready renderer the view is just the background colour. The
    // early return also keeps a height of 0 out of the aspect ratio below.
    if (!isReady() || width <= 0 || height <= 0 || !cam) {
        if (region) region->Forget();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return PixelRect{0, 0, width, height};
    }
    const Transform& ct = cam->gameObject()->transform();
    Vec3 camPos = ct.position();
    Vec3 camFwd = ct.forward();
    // The view flips X (we look along +Z in a right-handed world), so screen right is -right().
    cameraRight_ = -ct.right();
    cameraUp_ = ct.up();
    viewProj_ = cam->ProjectionMatrix(float(width) / float(height)) * cam->ViewMatrix();

    Light* light = nullptr;
    opaque_.clear();
    transparent_.clear();
    effects_.clear();
    // One walk over the components finds everything drawn this frame.
    for (Component* c : scene.components()) {
        auto* r = dynamic_cast<MeshRenderer*>(c);
        if (!r) {
            // The first active light in component order lights the scene; later ones have no
            // effect.
            if (!light)
                if (auto* l = dynamic_cast<Light*>(c); l && l->IsActiveAndEnabled()) {
                    light = l;
                    continue;
                }
#if defined(WUMPLE_HAS_PARTICLES)
            if (auto* fx = dynamic_cast<ParticleEffect*>(c); fx && fx->IsActiveAndEnabled()) {
                // effectParticles_[i] belongs to effects_[i]. The outer vector only grows and its
                // inner ones are cleared, not freed, so their memory is reused each frame. It must
                // grow before the reference below is taken, or that reference could dangle.
                if (effects_.size() == effectParticles_.size()) effectParticles_.emplace_back();
                std::vector<Particle>& ps = effectParticles_[effects_.size()];
                ps.clear();
                fx->Particles(ps);
                effects_.push_back(fx);
            }
#endif
            continue;
        }
        if (!r->mesh || !r->IsActiveAndEnabled()) continue;
        GpuMesh* g = Upload(r->mesh);
        if (!g) continue;
        // Static so that its address stays the same from frame to frame; LookOf hashes the
        // material's address, and a changing one would make the object look altered each time.
        static const Material kDefault{};
        const Material* mat = r->sharedMaterial ? r->sharedMaterial.get() : &kDefault;
        DrawItem item{r, g, mat, r->gameObject()->transform().WorldMatrix(), 0, {}};
        if (!Project(viewProj_ * item.world, g->lo, g->hi, width, height, item.rect)) {
            ++stats_.culled;
            continue;
        }
        Vec3 centre = item.world.MultiplyPoint((r->mesh->boundsMin + r->mesh->boundsMax) * 0.5f);
        // Distance along the view direction, not to the camera point: a centre 5 ahead and 3 to
        // the side has depth 5.
        item.depth = Dot(centre - camPos, camFwd);
        (mat->transparent ? transparent_ : opaque_).push_back(item);
    }
    // Front to back saves shading hidden pixels; transparent ones blend back to front.
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; });
    std::sort(transparent_.begin(), transparent_.end(), [](const DrawItem& a, const DrawItem& b) {
        // sortingOrder goes before depth, so an item with order 1 is drawn over one with order 0
        // even when it is farther away.
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.depth > b.depth;
    });

    FrameUniforms& f = frameUniforms_;
    if (light) {
        // Points towards the light, the opposite of the way it shines, as Wrap expects.
        f.lightDir = -light->gameObject()->transform().forward();
        f.lightColor = light->color * light->intensity;
    } else {
        f.lightDir = {0, 1, 0};
        // With black light LightAt falls back to the ambient term on both sides, so an unlit scene
        // still shows its ambient colours, and the direction makes no difference to it.
        f.lightColor = Color::Black();
    }
    f.sky = rs.skyColor;
    f.ground = rs.groundColor;
    f.ambient = rs.ambientColor * rs.ambientIntensity;
    f.cameraPos = camPos;
    f.fog = rs.fog;
    f.fogDensity = rs.fogDensity;
    f.fogColor = rs.fogColor;
    current_ = nullptr;
    normalSign_ = 1.0f;

    // Only what changed since the kept frame is drawn again, clipped to where it changed.
    const PixelRect all{0, 0, width, height};
    // The frame uniforms must be filled in by now, because Redrawn hashes them to see whether the
    // view as a whole changed.
    const PixelRegion dirty = region ? Redrawn(rs, *region, width, height, also) : PixelRegion(all);
    // The share of the target that is drawn again: a 96 x 54 rectangle in a 960 x 540 target gives
    // 0.01.
    stats_.redrawn = float(double(dirty.area()) / (double(width) * double(height)));
    // Each rectangle is a pass of its own, clipped to it, over what overlaps it.
    for (const PixelRect& pass : dirty) DrawPass(pass, pass == all);
    FinishView();
    return dirty;
}

// Draws one rectangle completely: clear, opaque items, see-through items, particles. The scissor
// limits the clear as well, so pixels outside keep the last frame. Since the clear wipes
// everything inside, all items that overlap the rectangle are drawn, not only the changed ones. An
// item that touches two rectangles is drawn and counted in both.
void GlRenderer::DrawPass(const PixelRect& pass, bool whole) {
    if (!whole) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(pass.x0, pass.y0, pass.x1 - pass.x0, pass.y1 - pass.y0);
    }
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    auto covered = [&](const DrawItem& item) { return whole || item.rect.Overlaps(pass); };
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    if (cullBackFaces) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    for (const DrawItem& item : opaque_)
        if (covered(item)) Draw(item), ++stats_.opaqueDraws;

    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: a source alpha of 0.5 over
    // 1 gives 0.5 + 1 * 0.5 = 1, while SRC_ALPHA would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces are tested against the opaque ones but write no depth, so they do not
    // hide each other or the particles drawn after them.
    glDepthMask(GL_FALSE);
    // Inside faces first, then outside faces, so a see-through bubble blends in the right order.
    glEnable(GL_CULL_FACE);
    for (const DrawItem& item : transparent_) {
        if (!covered(item)) continue;
        ++stats_.transparentDraws;
        glCullFace(GL_FRONT);
        SetNormalSign(-1.0f);  // the inside of a bubble faces the camera
        Draw(item);
        glCullFace(GL_BACK);
        SetNormalSign(1.0f);
        Draw(item);
    }
    glDisable(GL_CULL_FACE);

#if defined(WUMPLE_HAS_PARTICLES)
    // Effects are not tested against the rectangle; the scissor cuts them. They come after every
    // see-through mesh, whatever their depth.
    for (std::size_t i = 0; i < effects_.size(); ++i) DrawParticles(effectParticles_[i], effects_[i]->sprite.get());
#endif
    // Must be off again at the end, because a scissor would also cut the blit in CopyKept and
    // later clears.
    glDisable(GL_SCISSOR_TEST);
}

// Leaves GL in a neutral state for whoever draws next. The depth mask in particular must be on
// again, or the next depth clear would do nothing.
void GlRenderer::FinishView() {
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glUseProgram(0);
    current_ = nullptr;

    if (frame_ % kPruneEvery == 0) Prune();
    stats_.meshesCached = meshes_.size();
    stats_.texturesCached = textures_.size();
}

// Condenses what decides an item's pixels into one number that is compared with the last frame's.
// Values are hashed besides the addresses, because a material can be edited in place. Any new
// property that Draw reads must be added here, or an object that changes only in that respect
// keeps its old image.
uint64_t GlRenderer::LookOf(const DrawItem& item) const {
    const Material& m = *item.material;
    LookHash h;
    h.Add(item.world.m, sizeof item.world.m);
    h.Add(uint64_t(reinterpret_cast<uintptr_t>(item.mesh))).Add(uint64_t(item.mesh->version));
    h.Add(uint64_t(reinterpret_cast<uintptr_t>(item.material)));
    AddColor(h, m.color);
    AddColor(h, m.emissionColor);
    h.Add(m.textureScale.x).Add(m.textureScale.y).Add(m.rim);
    h.Add(uint64_t(m.shading)).Add(uint64_t(m.transparent)).Add(uint64_t(int64_t(item.renderer->sortingOrder)));
    if (const Texture* t = m.mainTexture.get()) {
        h.Add(uint64_t(reinterpret_cast<uintptr_t>(t))).Add(uint64_t(t->version));
        h.Add(uint64_t(t->repeat)).Add(uint64_t(t->smooth));
        // A picture's image lives on the GPU only: each new one drawn may be this one.
        if (t->pixels.empty()) h.Add(textureChanges_);
    }
    return h.value();
}

// Finds the rectangles to draw again. The view hash holds what affects the whole target, such as
// camera, light, fog and background; the items follow with a look and a rectangle each, using the
// renderer as their identity. Begin, Also, Add and End have to run in this order. A new uniform
// shared by the whole frame belongs in the view hash.
PixelRegion GlRenderer::Redrawn(const RenderSettings& rs, DirtyRegion& region, int width, int height,
                                const PixelRegion& also) {
    const FrameUniforms& f = frameUniforms_;
    LookHash view;
    view.Add(viewProj_.m, sizeof viewProj_.m);
    view.Add(f.lightDir.x).Add(f.lightDir.y).Add(f.lightDir.z);
    AddColor(view, f.lightColor);
    AddColor(view, f.sky);
    AddColor(view, f.ground);
    AddColor(view, f.ambient);
    AddColor(view, f.fogColor);
    AddColor(view, rs.backgroundColor);
    view.Add(f.cameraPos.x).Add(f.cameraPos.y).Add(f.cameraPos.z);
    view.Add(uint64_t(f.fog)).Add(f.fogDensity).Add(uint64_t(cullBackFaces));
    region.Begin(view.value(), width, height);
    region.Also(also);
    for (const DrawItem& item : opaque_) region.Add(item.renderer, LookOf(item), item.rect);
    for (const DrawItem& item : transparent_) region.Add(item.renderer, LookOf(item), item.rect);
#if defined(WUMPLE_HAS_PARTICLES)
    // Particles move every frame: wherever an effect has some is drawn again.
    const Mat4 identity{};
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        const std::vector<Particle>& ps = effectParticles_[i];
        if (ps.empty()) continue;
        Vec3 lo = ps[0].position, hi = lo;
        for (const Particle& p : ps) {
            const float r = p.size * 0.75f;  // half the quad's diagonal, and a little
            lo = {std::min(lo.x, p.position.x - r), std::min(lo.y, p.position.y - r), std::min(lo.z, p.position.z - r)};
            hi = {std::max(hi.x, p.position.x + r), std::max(hi.y, p.position.y + r), std::max(hi.z, p.position.z + r)};
        }
        PixelRect rect;
        // frame_ serves as the look, which differs in every frame, so an effect with visible
        // particles never counts as unchanged.
        if (Project(viewProj_ * identity, lo, hi, width, height, rect)) region.Add(effects_[i], frame_, rect);
    }
#endif
    return region.End();
}

// Sends the item's own uniforms and draws it with the cull, blend and normal sign state that
// DrawPass has set. If its texture cannot be used, it picks the untextured variant and shows the
// plain material colour.
void GlRenderer::Draw(const DrawItem& item) {
    const Material& m = *item.material;
    unsigned tex = m.mainTexture ? TextureFor(m.mainTexture) : 0;
    const MeshProgram* prog = UseMeshProgram(MeshVariant(m.shading, tex != 0, m.rim > 0, frameUniforms_.fog));
    if (!prog) return;
    const MeshProgram& p = *prog;
    float nm[9];
    NormalMatrix(item.world, nm);
    glUniformMatrix4fv(p.model, 1, GL_FALSE, item.world.m);
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, nm);
    glUniform4f(p.color, m.color.r, m.color.g, m.color.b, m.color.a);
    SetColor3(p.emission, m.emissionColor);
    glUniform1f(p.rim, m.rim);
    glUniform2f(p.texScale, m.textureScale.x, m.textureScale.y);
    if (tex) glBindTexture(GL_TEXTURE_2D, tex);
    glBindVertexArray(item.mesh->vao);
    glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
}

// Builds the program on first need, from WarmUp or from the first draw. A failure is logged once
// and remembered, so particles are then left out until Init clears the flag.
bool GlRenderer::ParticleProgramReady() {
    if (particleProgram_.id) return true;
    if (particleBroken_) return false;
    std::string error;
    const GLuint pp = LinkGlProgram(kParticleVertex, kTintedTextureFragment, error);
    if (!pp) {
        particleBroken_ = true;
        if (log_) log_->Error("particle shader failed: " + error);
        return false;
    }
    particleProgram_.id = pp;
    particleProgram_.viewProj = glGetUniformLocation(pp, "uViewProj");
    particleProgram_.tex = glGetUniformLocation(pp, "uTex");
    return true;
}

// Writes each particle as a square facing the camera and draws them all in one call, in the order
// given. A sprite without a usable texture falls back to the soft dot with its full uv range.
void GlRenderer::DrawParticles(const std::vector<Particle>& particles, const Sprite* sprite) {
    if (particles.empty() || !isReady() || !ParticleProgramReady()) return;
    unsigned tex = sprite && sprite->texture ? TextureFor(sprite->texture) : 0;
    Vec2 uv0{0, 0}, uv1{1, 1};
    if (tex) uv0 = sprite->uvMin, uv1 = sprite->uvMax;
    else tex = dotTexture_;

    const std::size_t n = particles.size();
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    if (n > particleCapacity_) {
        // Indices of quads never change, so they are only written when the buffer grows.
        particleCapacity_ = std::max<std::size_t>(n, particleCapacity_ * 2);
        stagingIndices_.resize(particleCapacity_ * 6);
        for (std::size_t q = 0; q < particleCapacity_; ++q) {
            uint32_t b = uint32_t(q * 4);
            uint32_t* ix = &stagingIndices_[q * 6];
            // Two triangles that share the diagonal from corner 0 to corner 2; quad 1 gets 4, 5, 6
            // and 4, 6, 7.
            ix[0] = b, ix[1] = b + 1, ix[2] = b + 2, ix[3] = b, ix[4] = b + 2, ix[5] = b + 3;
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(stagingIndices_.size() * sizeof(uint32_t)),
                     stagingIndices_.data(), GL_STATIC_DRAW);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(particleCapacity_ * 4 * kParticleStride * sizeof(float)), nullptr,
                     GL_STREAM_DRAW);
    }
    particleVerts_.resize(n * 4 * kParticleStride);
    static constexpr float kCorner[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (std::size_t i = 0; i < n; ++i) {
        const Particle& pt = particles[i];
        float h = pt.size * 0.5f;
        for (int k = 0; k < 4; ++k) {
            // cameraRight_ and cameraUp_ come from the current RenderView and span the screen
            // plane, so the square always faces the viewer, with sides of pt.size.
            Vec3 pos = pt.position + cameraRight_ * (kCorner[k][0] * h) + cameraUp_ * (kCorner[k][1] * h);
            float* v = &particleVerts_[(i * 4 + size_t(k)) * kParticleStride];
            v[0] = pos.x, v[1] = pos.y, v[2] = pos.z;
            // Bottom corners take the sprite's lower edge (uv y grows downwards).
            v[3] = kCorner[k][0] < 0 ? uv0.x : uv1.x;
            v[4] = kCorner[k][1] < 0 ? uv1.y : uv0.y;
            v[5] = pt.color.r, v[6] = pt.color.g, v[7] = pt.color.b, v[8] = pt.color.a;
        }
    }
    // Fills only the front of the buffer; the draw below stops after n * 6 indices, so older
    // vertices behind it are not used.
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(particleVerts_.size() * sizeof(float)), particleVerts_.data());

    glUseProgram(particleProgram_.id);
    glUniformMatrix4fv(particleProgram_.viewProj, 1, GL_FALSE, viewProj_.m);
    glUniform1i(particleProgram_.tex, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDrawElements(GL_TRIANGLES, GLsizei(n * 6), GL_UNSIGNED_INT, nullptr);
    glDepthMask(GL_TRUE);
    glUseProgram(0);
    current_ = nullptr;  // the next mesh draw binds its program again
    ++stats_.particleDraws;
    stats_.particles += static_cast<int>(n);
}

}  // namespace wumple::platform
