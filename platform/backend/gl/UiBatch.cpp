/*
 * Gathers a frame's UI as textured, coloured triangles in one vertex and one index list, cut into
 * commands where the texture or the clip changes. A frame runs from Begin through shapes, text and
 * clips to End, which uploads the lists and draws them; Changes may come just before End to find
 * what differs from the last frame. Shapes sample a white texel of the glyph atlas, so they can
 * share a command with text. Depth testing is off, so later calls paint over earlier ones.
 * Positions are pixels with y down, while changed regions and scissor boxes use GL's y up.
 */
#include "platform/backend/gl/UiBatch.h"

#include <algorithm>
#include <cstring>
#include <cmath>

#include "platform/backend/gl/GlApi.h"
#include "platform/backend/gl/GlRenderer.h"

namespace wumple::platform {

namespace {

// Maps pixels to clip space and flips y: on an 800x600 screen (0, 0) becomes (-1, 1) and (800,
// 600) becomes (1, -1).
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

constexpr float kFringe = 1.0f;  // pixels of soft edge on shapes

bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Only the alpha goes: the fringe blends towards the same colour, where a zeroed colour would
// darken the edge.
uint32_t Transparent(uint32_t col) { return col & 0x00ffffffu; }

// Per-point offset directions of a path, mitred so a band keeps its width at the corners.
void Normals(const std::vector<Vec2>& pts, bool closed, std::vector<Vec2>& out) {
    // An open path needs at least two points, because its end points take the normal of their one
    // edge.
    const std::size_t n = pts.size();
    out.assign(n, Vec2{});
    auto edgeNormal = [&](std::size_t i, std::size_t j) {
        Vec2 d{pts[j].x - pts[i].x, pts[j].y - pts[i].y};
        float len = std::sqrt(d.x * d.x + d.y * d.y);
        // Equal neighbours have no direction, and dividing by their distance would give no usable
        // number.
        if (len < 1e-6f) return Vec2{};
        // An edge running right, (1, 0), gives (0, -1): up on screen, the outside of a clockwise
        // outline.
        return Vec2{d.y / len, -d.x / len};
    };
    for (std::size_t i = 0; i < n; ++i) {
        const bool first = i == 0, last = i + 1 == n;
        Vec2 a = (first && !closed) ? edgeNormal(0, 1) : edgeNormal(first ? n - 1 : i - 1, i);
        Vec2 b = (last && !closed) ? edgeNormal(n - 2, n - 1) : edgeNormal(i, last ? 0 : i + 1);
        Vec2 m{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
        float m2 = m.x * m.x + m.y * m.y;
        if (m2 > 1e-6f) {
            // Dividing the averaged normal by its squared length puts the offset one unit from
            // both edges. At a right angle (0, -1) and (1, 0) average to (0.5, -0.5), and 1 / 0.5
            // = 2 makes it (1, -1). The cap of 4 holds the offset to a length of 2, so sharp
            // corners do not shoot out in spikes.
            float inv = std::min(1.0f / m2, 4.0f);
            m = {m.x * inv, m.y * inv};
        }
        out[i] = m;
    }
}

}  // namespace

// Red goes in the lowest byte, so on a little-endian machine memory holds r, g, b, a as the vertex
// attribute reads them. Opaque (1, 0.5, 0) packs to 0xff0080ff. The alpha argument multiplies the
// colour's own.
uint32_t PackColor(Color c, float alpha) {
    auto byte = [](float v) { return uint32_t(std::lround(Clamp01(v) * 255.0f)); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a * alpha) << 24);
}

bool UiBatch::Init(std::string& error) {
    // Frees the objects of an earlier Init, so calling it again does not leak them.
    Shutdown();
    if (!atlas_.ok()) {
        error = "the UI font could not be read";
        return false;
    }
    program_ = LinkGlProgram(kVertex, kTintedTextureFragment, error);
    if (!program_) return false;
    uScreen_ = glGetUniformLocation(program_, "uScreen");
    uTex_ = glGetUniformLocation(program_, "uTex");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array remembers this binding, so it must be made while vao_ is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    constexpr GLsizei stride = sizeof(Vtx);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the bytes to 0..1 for the shader; the colour sits after the four floats of
    // position and texture coordinate.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    // The new buffers have no storage yet; zero makes the first End allocate it.
    vboBytes_ = iboBytes_ = 0;

    glGenTextures(1, &atlasTex_);
    SizeAtlasTexture();
    UploadAtlasRows(0, atlas_.size());
    upload_.clear();
    upload_.shrink_to_fit();  // later uploads are a few rows
    int first = 0, end = 0;
    atlas_.TakeDirty(first, end);  // all of it just went up
    return true;
}

// Gives the texture storage without contents, so the caller has to upload every row afterwards.
void UiBatch::SizeAtlasTexture() {
    const int side = atlas_.size();
    atlasTexSize_ = side;
    glBindTexture(GL_TEXTURE_2D, atlasTex_);
    // Coverage only, read as white with that alpha: a quarter of an RGBA atlas in memory and
    // uploads, with no conversion. WebGL has no swizzle; there luminance-alpha does the same
    // at half the size.
#if defined(__EMSCRIPTEN__)
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, side, side, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, nullptr);
#else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side, side, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
#endif
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Takes whole rows, end excluded. The texture must already have the atlas's present size, or the
// rows would not match it.
void UiBatch::UploadAtlasRows(int first, int end) {
    if (end <= first) return;
    const int side = atlas_.size();
    const std::size_t texels = std::size_t(end - first) * std::size_t(side);
    const uint8_t* a = &atlas_.coverage()[std::size_t(first) * std::size_t(side)];
    glBindTexture(GL_TEXTURE_2D, atlasTex_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
#if defined(__EMSCRIPTEN__)
    upload_.resize(texels * 2);
    for (std::size_t i = 0; i < texels; ++i) {
        upload_[i * 2] = 255;
        upload_[i * 2 + 1] = a[i];
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, side, end - first, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                    upload_.data());
#else
    (void)texels;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, side, end - first, GL_RED, GL_UNSIGNED_BYTE, a);
#endif
    // Back to GL's default, as this is context state that other uploads share.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void UiBatch::Shutdown() {
    // program_ stands for all the GL objects here, and End draws nothing while it is 0.
    if (!program_) return;
    glDeleteProgram(program_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteTextures(1, &atlasTex_);
    program_ = vao_ = vbo_ = ibo_ = atlasTex_ = 0;
    upload_.clear();
    upload_.shrink_to_fit();
}

unsigned UiBatch::TextureId(const std::shared_ptr<Texture>& tex) { return renderer_.TextureId(tex); }

void UiBatch::Begin(int width, int height) {
    width_ = width;
    height_ = height;
    // Has to come before any shape or text: it may empty or grow the atlas, which moves the glyphs
    // and the white texel's coordinates.
    atlas_.BeginFrame();
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    // The whole window lies at the bottom of the stack, and PopClip never removes it.
    clips_.assign(1, Rect{0, 0, float(width), float(height)});
    texture_ = 0;
}

// Without intersect the new clip replaces the outer one, even where it reaches beyond it.
void UiBatch::PushClip(const Rect& r, bool intersect) {
    Rect c = r;
    if (intersect && !clips_.empty()) {
        const Rect& o = clips_.back();
        float x0 = std::max(c.x, o.x), y0 = std::max(c.y, o.y);
        float x1 = std::min(c.x + c.width, o.x + o.width), y1 = std::min(c.y + c.height, o.y + o.height);
        // Rects that do not meet get size 0 rather than a negative one: 0 to 100 against 150 to
        // 200 gives x0 = 150, x1 = 100 and width 0.
        c = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(c);
}

void UiBatch::PopClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

void UiBatch::UseTexture(unsigned tex) { texture_ = tex; }

// Runs when a triangle is about to be added, so changing texture or clip without drawing makes no
// command.
void UiBatch::StartCommand() {
    const Rect& clip = clips_.empty() ? Rect{0, 0, float(width_), float(height_)} : clips_.back();
    if (!commands_.empty()) {
        Command& c = commands_.back();
        if (c.tex == texture_ && SameRect(c.clip, clip)) return;
        if (c.count == 0) {
            c.tex = texture_;
            c.clip = clip;
            return;
        }
    }
    commands_.push_back({texture_, clip, uint32_t(indices_.size()), 0});
}

// The index counts from the start of the frame, not of the command, so triangles can refer to it
// whatever command they land in.
uint32_t UiBatch::Vertex(Vec2 p, Vec2 uv, uint32_t col) {
    vertices_.push_back({p.x, p.y, uv.x, uv.y, col});
    return uint32_t(vertices_.size() - 1);
}

void UiBatch::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    StartCommand();
    indices_.insert(indices_.end(), {a, b, c});
    commands_.back().count += 3;
}

// p0 and p1 are opposite corners, and texture 0 means the atlas. texture_ stays set afterwards,
// which is why the shapes and Text choose theirs anew.
void UiBatch::Image(unsigned tex, Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, uint32_t col) {
    UseTexture(tex);
    uint32_t a = Vertex(p0, uv0, col), b = Vertex({p1.x, p0.y}, {uv1.x, uv0.y}, col);
    uint32_t c = Vertex(p1, uv1, col), d = Vertex({p0.x, p1.y}, {uv0.x, uv1.y}, col);
    Triangle(a, b, c);
    Triangle(a, c, d);
}

// May reverse the caller's points. Corners become vertex pairs, half a pixel inside in full colour
// and half a pixel outside at alpha 0, so the edge fades across one pixel centred on the outline.
void UiBatch::FillConvex(std::vector<Vec2>& pts, uint32_t col) {
    const std::size_t n = pts.size();
    if (n < 3) return;
    // Our normals point out of a clockwise (on screen) outline; turn the other kind round.
    float area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 &a = pts[i], &b = pts[(i + 1) % n];
        // The shoelace sum: with y down it is positive for a clockwise outline, so (0,0), (1,0),
        // (1,1), (0,1) gives 2.
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(pts.begin(), pts.end());
    UseTexture(0);
    const Vec2 uv = whiteUv();
    std::vector<Vec2>& normals = normals_;
    Normals(pts, true, normals);
    const uint32_t base = uint32_t(vertices_.size());
    const float h = kFringe * 0.5f;
    for (std::size_t i = 0; i < n; ++i) {
        Vertex({pts[i].x - normals[i].x * h, pts[i].y - normals[i].y * h}, uv, col);
        Vertex({pts[i].x + normals[i].x * h, pts[i].y + normals[i].y * h}, uv, Transparent(col));
    }
    // Fans out over the inner vertices, which sit at even offsets; four corners give (0, 2, 4) and
    // (0, 4, 6) from base.
    for (uint32_t i = 2; i < n; ++i) Triangle(base, base + (i - 1) * 2, base + i * 2);
    for (uint32_t i = 0; i < n; ++i) {
        // The last edge wraps to the first point, closing the fringe.
        uint32_t j = (i + 1) % uint32_t(n);
        uint32_t in0 = base + i * 2, out0 = in0 + 1, in1 = base + j * 2, out1 = in1 + 1;
        Triangle(in0, in1, out1);
        Triangle(in0, out1, out0);
    }
}

void UiBatch::StrokeClosed(const std::vector<Vec2>& pts, uint32_t col, float t) {
    const std::size_t n = pts.size();
    if (n < 2) return;
    UseTexture(0);
    const Vec2 uv = whiteUv();
    std::vector<Vec2>& normals = normals_;
    Normals(pts, true, normals);
    // Full colour reaches core either side of the path and fades out by edge: a thickness of 3
    // gives 1 and 2. Up to 1 pixel core is 0, so thinner lines all look the same.
    const float core = std::max(0.0f, t * 0.5f - kFringe * 0.5f), edge = core + kFringe;
    const uint32_t base = uint32_t(vertices_.size());
    const float offsets[4] = {edge, core, -core, -edge};
    for (std::size_t i = 0; i < n; ++i)
        for (int k = 0; k < 4; ++k)
            Vertex({pts[i].x + normals[i].x * offsets[k], pts[i].y + normals[i].y * offsets[k]}, uv,
                   k == 0 || k == 3 ? Transparent(col) : col);
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t j = (i + 1) % uint32_t(n);
        // Three strips an edge: outer fade, core and inner fade.
        for (uint32_t k = 0; k < 3; ++k) {
            uint32_t a = base + i * 4 + k, b = base + j * 4 + k;
            Triangle(a, b, b + 1);
            Triangle(a, b + 1, a + 1);
        }
    }
}

void UiBatch::RoundedRectPath(Vec2 p0, Vec2 p1, float r) {
    path_.clear();
    // Corners cannot be larger than half the shorter side, or the arcs would cross: 18 on a 100x20
    // rect becomes 10.
    r = std::min({r, (p1.x - p0.x) * 0.5f, (p1.y - p0.y) * 0.5f});
    if (r < 0.5f) {
        path_ = {p0, {p1.x, p0.y}, p1, {p0.x, p1.y}};
        return;
    }
    // Larger corners get more segments: a radius of 18 gives 7, and from 30 up it stays at 12.
    const int steps = std::clamp(int(r * 0.4f), 3, 12);
    // Screen y runs down, so growing angles go clockwise: top-left, top-right, bottom-right,
    // bottom-left corners in turn.
    const Vec2 centres[4] = {{p0.x + r, p0.y + r}, {p1.x - r, p0.y + r}, {p1.x - r, p1.y - r}, {p0.x + r, p1.y - r}};
    for (int corner = 0; corner < 4; ++corner) {
        // The first corner starts at pi, pointing left, and ends at 1.5 pi, which is up with y
        // down, so the arcs join in clockwise order.
        const float start = kPi * (1.0f + 0.5f * float(corner));
        for (int i = 0; i <= steps; ++i) {
            float a = start + 0.5f * kPi * float(i) / float(steps);
            path_.push_back({centres[corner].x + std::cos(a) * r, centres[corner].y + std::sin(a) * r});
        }
    }
}

void UiBatch::CirclePath(Vec2 c, float radius) {
    path_.clear();
    const int steps = std::clamp(int(radius * 0.7f), 12, 64);
    // Stops one step short of the full turn: the path is closed, and a repeated first point would
    // make an edge without length.
    for (int i = 0; i < steps; ++i) {
        float a = 2 * kPi * float(i) / float(steps);
        path_.push_back({c.x + std::cos(a) * radius, c.y + std::sin(a) * radius});
    }
}

void UiBatch::RectFilled(Vec2 p0, Vec2 p1, uint32_t col, float rounding) {
    if (p1.x <= p0.x || p1.y <= p0.y) return;
    if (rounding < 0.5f) {
        // Square edges sit on pixel bounds: no fringe, so rects tile without seams.
        Image(0, p0, p1, whiteUv(), whiteUv(), col);
        return;
    }
    RoundedRectPath(p0, p1, rounding);
    FillConvex(path_, col);
}

void UiBatch::RectOutline(Vec2 p0, Vec2 p1, uint32_t col, float rounding, float thickness) {
    // The line's middle runs half a line inside the rect, so the outline stays within it.
    const float h = thickness * 0.5f;
    // Taking h off the radius too gives the outer edge the rounding asked for: 18 with a thickness
    // of 3 makes a path of 16.5, and half the line adds 1.5 back.
    RoundedRectPath({p0.x + h, p0.y + h}, {p1.x - h, p1.y - h}, std::max(0.0f, rounding - h));
    StrokeClosed(path_, col, thickness);
}

void UiBatch::CircleFilled(Vec2 centre, float radius, uint32_t col) {
    if (radius <= 0) return;
    CirclePath(centre, radius);
    FillConvex(path_, col);
}

void UiBatch::CircleOutline(Vec2 centre, float radius, uint32_t col, float thickness) {
    if (radius <= 0) return;
    CirclePath(centre, radius);
    StrokeClosed(path_, col, thickness);
}

// The corners may come in either winding, since FillConvex turns them round.
void UiBatch::TriangleFilled(Vec2 a, Vec2 b, Vec2 c, uint32_t col) {
    path_ = {a, b, c};
    FillConvex(path_, col);
}

void UiBatch::Line(Vec2 a, Vec2 b, uint32_t col, float thickness) {
    Vec2 d{b.x - a.x, b.y - a.y};
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len < 1e-6f) return;
    Vec2 n{-d.y / len * thickness * 0.5f, d.x / len * thickness * 0.5f};
    path_ = {{a.x + n.x, a.y + n.y}, {b.x + n.x, b.y + n.y}, {b.x - n.x, b.y - n.y}, {a.x - n.x, a.y - n.y}};
    FillConvex(path_, col);
}

void UiBatch::Text(float px, Vec2 pos, uint32_t col, const char* begin, const char* end, int bold) {
    UseTexture(0);
    // pos is the top left of the line. A whole-pixel baseline keeps the glyph bitmaps aligned with
    // the screen's pixels, so filtering does not blur them.
    const float baseline = std::round(pos.y + atlas_.Ascent(px));
    float x = pos.x;
    for (const char* p = begin; p < end;) {
        const GlyphAtlas::Glyph& g = atlas_.Get(NextCodepoint(p, end), px, bold);
        if (g.visible) {
            // Only the drawn position is rounded; the pen keeps its fraction, so errors do not add
            // up. Advances of 7.4 put glyphs at 0, 7, 15 and 22.
            const float gx = std::round(x);
            uint32_t a = Vertex({gx + g.x0, baseline + g.y0}, g.uv0, col);
            uint32_t b = Vertex({gx + g.x1, baseline + g.y0}, {g.uv1.x, g.uv0.y}, col);
            uint32_t c = Vertex({gx + g.x1, baseline + g.y1}, g.uv1, col);
            uint32_t d = Vertex({gx + g.x0, baseline + g.y1}, {g.uv0.x, g.uv1.y}, col);
            Triangle(a, b, c);
            Triangle(a, c, d);
        }
        x += g.advance;
    }
}

float UiBatch::TextWidth(float px, const char* begin, const char* end) const {
    float w = 0;
    for (const char* p = begin; p < end;) w += atlas_.Advance(NextCodepoint(p, end), px);
    return w;
}

const char* UiBatch::WrapPosition(float px, const char* begin, const char* end, float width) const {
    float x = 0;
    const char* lastSpace = nullptr;
    for (const char* p = begin; p < end;) {
        const char* at = p;
        const uint32_t cp = NextCodepoint(p, end);
        const float w = atlas_.Advance(cp, px);
        // Spaces never cause a break themselves, so they may hang over the width at the end of a
        // line.
        if (cp == ' ' || cp == '\t') {
            lastSpace = at;
        } else if (x + w > width && at > begin) {
            // Breaks at the last space, or inside a word that has none before it. With 10-pixel
            // characters and a width of 35, "ab cd" breaks after "ab", since c would end at 40.
            // The first character stays however narrow the width is.
            return lastSpace ? lastSpace : at;
        }
        x += w;
    }
    return end;
}

// Returns the height, px for each line and 0 for empty text; with draw off it only measures.
float UiBatch::TextWrapped(float px, Vec2 pos, uint32_t col, const char* begin, const char* end, float width,
                          bool draw) {
    float y = pos.y;
    for (const char* s = begin; s < end;) {
        const char* nl = std::find(s, end, '\n');
        const char* e = WrapPosition(px, s, nl, width);
        // A line that begins with a space before a word too wide can break right at its start.
        // Taking one code point anyway keeps the loop moving.
        if (e <= s && s < nl) NextCodepoint(e = s, nl);
        if (draw) Text(px, {pos.x, y}, col, s, e);
        y += px;
        s = e;
        while (s < end && (*s == ' ' || *s == '\t')) ++s;
        // Takes one newline at a time, so two in a row leave an empty line, while one at the very
        // end adds none.
        if (s < end && *s == '\n') ++s;
    }
    return y - pos.y;
}

// The part of the triangle inside its clip, in GL's pixels: at height 720, y from 10 to 20 becomes
// 699 to 711, margin included.
PixelRect UiBatch::Bounds(const Drawn& t) const {
    float x0 = t.v[0].x, x1 = x0, y0 = t.v[0].y, y1 = y0;
    for (const Vtx& v : t.v) x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    x0 = std::max(x0, t.clip.x), y0 = std::max(y0, t.clip.y);
    x1 = std::min(x1, t.clip.x + t.clip.width), y1 = std::min(y1, t.clip.y + t.clip.height);
    if (x1 <= x0 || y1 <= y0) return {};
    // A pixel of margin for rounding; y flips to GL's.
    return {int(std::floor(x0)) - 1, height_ - int(std::ceil(y1)) - 1, int(std::ceil(x1)) + 1,
            height_ - int(std::floor(y0)) + 1};
}

// Belongs after the frame's last shape. It stores this frame as the one to compare with next, so a
// second call in the same frame finds no change.
PixelRegion UiBatch::Changes(uint64_t textureChanges) {
    drawn_.clear();
    for (const Command& c : commands_)
        for (uint32_t i = c.first; i + 2 < c.first + c.count; i += 3)
            drawn_.push_back({c.tex, c.clip, {vertices_[indices_[i]], vertices_[indices_[i + 1]], vertices_[indices_[i + 2]]}});
    // Equal triangles prove nothing once a texture has new pixels or the atlas was emptied, as the
    // same coordinates may then show something else.
    const bool whole = !kept_.valid || kept_.textureChanges != textureChanges || kept_.atlasClears != atlas_.clears() ||
                       kept_.width != width_ || kept_.height != height_;
    PixelRegion d;
    if (whole) {
        d = PixelRect{0, 0, width_, height_};
    } else {
        const std::vector<Drawn>& was = kept_.triangles;
        // Compares bytes, so 0 and -0 count as different; that only redraws more.
        auto same = [](const Drawn& a, const Drawn& b) { return std::memcmp(&a, &b, sizeof(Drawn)) == 0; };
        const std::size_t n = drawn_.size(), m = was.size();
        // Skips what both frames share at the start and the end. From ABCDE to ABXYDE head and
        // tail are 2 each, leaving C against X and Y. The tail stops at the head, so no triangle
        // is counted twice.
        std::size_t head = 0, tail = 0;
        while (head < n && head < m && same(drawn_[head], was[head])) ++head;
        while (tail < n - head && tail < m - head && same(drawn_[n - 1 - tail], was[m - 1 - tail])) ++tail;
        if (n == m) {
            // The same count: what moved or changed in place, both where it was and where it is.
            for (std::size_t i = head; i < n - tail; ++i)
                if (!same(drawn_[i], was[i])) d.Add(Bounds(drawn_[i])), d.Add(Bounds(was[i]));
        } else {
            // With different counts the middles do not pair up by index, so both go in whole: the
            // new places to paint, the old ones to wipe.
            for (std::size_t i = head; i < n - tail; ++i) d.Add(Bounds(drawn_[i]));
            for (std::size_t i = head; i < m - tail; ++i) d.Add(Bounds(was[i]));
        }
    }
    // Swapping leaves the old list's memory in drawn_ for the next frame to reuse.
    std::swap(kept_.triangles, drawn_);
    kept_.valid = true;
    kept_.textureChanges = textureChanges;
    kept_.atlasClears = atlas_.clears();
    kept_.width = width_, kept_.height = height_;
    return d;
}

void UiBatch::End(const PixelRegion* only) {
    if (!program_ || indices_.empty() || width_ <= 0 || height_ <= 0) return;
    // Returns before TakeDirty, so rows not yet uploaded stay marked for a later End.
    if (only && only->empty()) return;
    int first = 0, last = 0;
    atlas_.TakeDirty(first, last);
    const bool grown = atlasTexSize_ != atlas_.size();
    if (grown) SizeAtlasTexture();  // every row is dirty then
    UploadAtlasRows(first, last);
    if (grown) upload_ = {};

    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const std::size_t vb = vertices_.size() * sizeof(Vtx), ib = indices_.size() * sizeof(uint32_t);
    if (vb > vboBytes_) {
        // At least doubles, so a UI that grows a little each frame does not reallocate each time:
        // needing 50000 bytes with 40000 in place makes it 80000.
        vboBytes_ = std::max(vb, vboBytes_ * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vboBytes_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vb), vertices_.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    if (ib > iboBytes_) {
        iboBytes_ = std::max(ib, iboBytes_ * 2);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(iboBytes_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(ib), indices_.data());

    // The viewport covers the window even for a partial redraw; the scissor does the limiting, so
    // positions come out the same.
    glViewport(0, 0, width_, height_);
    glUseProgram(program_);
    glUniform2f(uScreen_, float(width_), float(height_));
    glUniform1i(uTex_, 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so coverage adds up in the target: half over half leaves 0.75,
    // where the colour factors would leave 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    const PixelRegion all(PixelRect{0, 0, width_, height_});
    // Blending builds on what is there, so the parts must already hold the picture below the UI,
    // and where two overlapped, translucent pixels would be blended twice.
    for (const PixelRect& part : only ? *only : all)
        for (const Command& c : commands_) {
            if (c.count == 0) continue;
            // Rounds outwards, so a pixel only partly inside the clip is still drawn.
            const int x0 = int(std::floor(c.clip.x)), y0 = int(std::floor(c.clip.y));
            const int x1 = int(std::ceil(c.clip.x + c.clip.width)), y1 = int(std::ceil(c.clip.y + c.clip.height));
            // Scissor boxes count y from the bottom: at height 720 a clip from y 10 to 50 becomes
            // 670 to 710.
            const PixelRect r = PixelRect{x0, height_ - y1, x1, height_ - y0}.Clipped(part);
            if (r.empty()) continue;
            glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
            glBindTexture(GL_TEXTURE_2D, c.tex ? c.tex : atlasTex_);
            glDrawElements(GL_TRIANGLES, GLsizei(c.count), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(std::size_t(c.first) * sizeof(uint32_t)));
        }
    // A scissor left on, or depth writes left off, would also limit later glClear calls. Depth
    // testing and culling stay off.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
}

}  // namespace wumple::platform
