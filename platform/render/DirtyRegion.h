// Which part of a frame needs drawing again. A renderer that keeps its last frame tells it, each
// frame, every thing it draws: an identity, a hash of everything that decides its pixels, and
// the rectangle of the target it covers. What changed look or place, appeared or went away since
// the last frame marks its old and new rectangles; a different view (camera, lights, size)
// marks the whole target. A pet breathing in a still room then costs the pixels around the pet,
// not the room's.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

namespace wumple::platform {

// Pixels [x0, x1) x [y0, y1) of a render target, y up as GL counts them.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : (long long)(x1 - x0) * (y1 - y0); }
    void Add(const PixelRect& r);
    bool Overlaps(const PixelRect& r) const;
    PixelRect Clipped(const PixelRect& to) const;
    bool operator==(const PixelRect& r) const { return x0 == r.x0 && y0 == r.y0 && x1 == r.x1 && y1 == r.y1; }
};

// A few rectangles, so that two small changes far apart (a pulsing button, the pet) do not make
// one big one. A rectangle added near another joins it; past kMax, the two whose union grows
// least are joined.
class PixelRegion {
public:
    static constexpr int kMax = 4;
    static constexpr int kNear = 24;  // pixels apart that still join: fewer passes cost less

    PixelRegion() = default;
    PixelRegion(const PixelRect& r) { Add(r); }  // NOLINT: a rectangle is a region
    void Add(const PixelRect& r);
    void Add(const PixelRegion& r);
    void Clip(const PixelRect& to);
    bool empty() const { return n_ == 0; }
    int size() const { return n_; }
    long long area() const;
    bool Overlaps(const PixelRect& r) const;
    PixelRect bounds() const;
    const PixelRect* begin() const { return rects_.data(); }
    const PixelRect* end() const { return rects_.data() + n_; }

private:
    void Join(int a, int b);
    std::array<PixelRect, kMax + 1> rects_{};
    int n_ = 0;
};

// A small hash for the looks and views fed to DirtyRegion.
class LookHash {
public:
    LookHash& Add(const void* data, std::size_t bytes);
    LookHash& Add(uint64_t v) { return Add(&v, sizeof v); }
    LookHash& Add(float v) { return Add(&v, sizeof v); }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 1469598103934665603ull;
};

class DirtyRegion {
public:
    // Past this share of the target, the whole target is drawn: one big redraw costs less than
    // tracking what it would spare.
    static constexpr double kWholeShare = 0.6;

    // Starts a frame of a view (a hash of what every pixel depends on) into a width x height target.
    void Begin(uint64_t view, int width, int height);
    void Add(const void* id, uint64_t look, PixelRect rect);
    // Draw r again this frame whatever changed there.
    void Also(const PixelRegion& r) { dirty_.Add(r); }
    // What to draw again this frame: empty when nothing changed, the whole target when the view
    // did, nothing was kept or too much moved.
    PixelRegion End();
    // The kept frame is gone (the target was remade or drawn over): the next frame is drawn whole.
    void Forget() { kept_ = false; }

private:
    struct Entry {
        uint64_t look = 0;
        PixelRect rect;
        uint64_t seen = 0;
    };
    std::unordered_map<const void*, Entry> entries_;
    uint64_t view_ = 0;
    uint64_t frame_ = 0;
    int width_ = 0, height_ = 0;
    bool kept_ = false;
    bool whole_ = true;
    PixelRegion dirty_;
};

}  // namespace wumple::platform
