// Draws the 2D layer over the 3D view: shapes, images and text gathered through a frame into one
// vertex buffer and drawn in order at End, one draw per run of the same texture and clip. Shape
// edges get a one-pixel soft fringe, so round buttons and cards look smooth. Coordinates are
// drawable pixels with the origin at the top left, the same units as the game's screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/gl/GlyphAtlas.h"
#include "platform/math/Math.h"
#include "platform/render/DirtyRegion.h"

namespace wumple::platform {

class GlRenderer;
struct Texture;

// Colour as four bytes, red first in memory.
uint32_t PackColor(Color c, float alpha = 1.0f);

class UiBatch {
public:
    explicit UiBatch(GlRenderer& renderer) : renderer_(renderer) {}
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;
    ~UiBatch() { Shutdown(); }

    // Needs a current GL context.
    bool Init(std::string& error);
    void Shutdown();
    bool isReady() const { return program_ != 0; }

    void Begin(int width, int height);
    // Draws what was added since Begin into the bound framebuffer; with `only`, just inside it
    // (GL pixels, y up).
    void End(const PixelRegion* only = nullptr);
    // For a frame kept from the last one: where the triangles added since Begin differ from those
    // of the last frame that called this (GL pixels, y up; all of the screen when that frame is
    // unknown or a texture they show may have changed, as textureChanges counts), and keeps these
    // for the next. Whatever covers a pixel outside it is what covered it then, in the same order.
    PixelRegion Changes(uint64_t textureChanges);
    // The next Changes reports all of the screen.
    void ForgetKept() { kept_.valid = false; }
    bool empty() const { return indices_.empty(); }

    // Clips what follows to r (inside the current clip when intersect).
    void PushClip(const Rect& r, bool intersect = true);
    void PopClip();

    // GL name of a game texture (0 when it has no pixels).
    unsigned TextureId(const std::shared_ptr<Texture>& tex);

    void Image(unsigned tex, Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, uint32_t col);
    void RectFilled(Vec2 p0, Vec2 p1, uint32_t col, float rounding = 0);
    void RectOutline(Vec2 p0, Vec2 p1, uint32_t col, float rounding, float thickness);
    void CircleFilled(Vec2 centre, float radius, uint32_t col);
    void CircleOutline(Vec2 centre, float radius, uint32_t col, float thickness);
    void TriangleFilled(Vec2 a, Vec2 b, Vec2 c, uint32_t col);
    void Line(Vec2 a, Vec2 b, uint32_t col, float thickness = 1.0f);

    // Raw triangles: pick the texture (0: untextured), add vertices, then index them.
    void UseTexture(unsigned tex);
    uint32_t Vertex(Vec2 p, Vec2 uv, uint32_t col);
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    // Texture coordinates that read plain white in the current texture when it is 0.
    Vec2 whiteUv() const { return atlas_.whiteUv(); }

    // Text of one line at px pixels a line, its top-left at pos; bold > 0 widens each glyph by
    // that many pixels (see GlyphAtlas::Get).
    void Text(float px, Vec2 pos, uint32_t col, const char* begin, const char* end, int bold = 0);
    float TextWidth(float px, const char* begin, const char* end) const;
    // Where a line starting at begin should break to fit width (after the last space that fits,
    // or before the first character that does not fit when no space does).
    const char* WrapPosition(float px, const char* begin, const char* end, float width) const;
    // Text broken between words to fit width, one line every px; returns the height it takes.
    // With draw false it only measures.
    float TextWrapped(float px, Vec2 pos, uint32_t col, const char* begin, const char* end, float width,
                      bool draw = true);
    bool HasGlyph(uint32_t codepoint) const { return atlas_.HasGlyph(codepoint); }

private:
    struct Vtx {
        float x, y, u, v;
        uint32_t col;
    };
    struct Command {
        unsigned tex;
        Rect clip;
        uint32_t first, count;
    };
    // One triangle as drawn: compared byte for byte between frames.
    struct Drawn {
        unsigned tex;
        Rect clip;
        Vtx v[3];
    };
    static_assert(sizeof(Drawn) == sizeof(unsigned) + sizeof(Rect) + 3 * sizeof(Vtx), "no padding to compare");
    struct Kept {
        std::vector<Drawn> triangles;
        bool valid = false;
        uint64_t textureChanges = 0;
        int atlasClears = 0, width = 0, height = 0;
    };
    PixelRect Bounds(const Drawn& t) const;

    void StartCommand();
    // A convex polygon (clockwise on screen) with its soft edge.
    void FillConvex(std::vector<Vec2>& pts, uint32_t col);
    // A closed outline of thickness t along pts.
    void StrokeClosed(const std::vector<Vec2>& pts, uint32_t col, float t);
    // (Re)makes the atlas texture at the atlas's size.
    void SizeAtlasTexture();
    void UploadAtlasRows(int first, int end);
    void RoundedRectPath(Vec2 p0, Vec2 p1, float rounding);
    void CirclePath(Vec2 centre, float radius);

    GlRenderer& renderer_;
    GlyphAtlas atlas_;
    unsigned program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, atlasTex_ = 0;
    int atlasTexSize_ = 0;
    int uScreen_ = -1, uTex_ = -1;
    int width_ = 0, height_ = 0;
    unsigned texture_ = 0;
    std::vector<Rect> clips_;
    std::vector<Vtx> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Command> commands_;
    std::vector<Vec2> path_, normals_;
    std::vector<uint8_t> upload_;
    std::size_t vboBytes_ = 0, iboBytes_ = 0;
    Kept kept_;
    std::vector<Drawn> drawn_;
};

}  // namespace wumple::platform
