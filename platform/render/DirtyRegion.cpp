/*
 * Compares the things drawn in this frame with those of the last and gathers the differing pixels
 * into a few rectangles. A frame runs Begin, then Add for each thing, then End, which also drops
 * what was not seen and returns the region. Entries are updated even when the whole target is
 * redrawn, so the next frame has something to compare with.
 */
#include "platform/render/DirtyRegion.h"

#include <algorithm>

namespace wumple::platform {

void PixelRect::Add(const PixelRect& r) {
    // Without this check an empty rectangle at 0, 0 would stretch the union to the origin.
    if (r.empty()) return;
    if (empty()) {
        *this = r;
        return;
    }
    x0 = std::min(x0, r.x0), y0 = std::min(y0, r.y0);
    x1 = std::max(x1, r.x1), y1 = std::max(y1, r.y1);
}

bool PixelRect::Overlaps(const PixelRect& r) const {
    return !empty() && !r.empty() && x0 < r.x1 && r.x0 < x1 && y0 < r.y1 && r.y0 < y1;
}

PixelRect PixelRect::Clipped(const PixelRect& to) const {
    PixelRect c{std::max(x0, to.x0), std::max(y0, to.y0), std::min(x1, to.x1), std::min(y1, to.y1)};
    return c.empty() ? PixelRect{} : c;
}

namespace {
PixelRect Union(PixelRect a, const PixelRect& b) {
    a.Add(b);
    return a;
}
bool Near(const PixelRect& a, const PixelRect& b) {
    // Both axes must be close. Horizontally, a gap of 23 pixels joins and one of 24 does not.
    const int n = PixelRegion::kNear;
    return a.x0 < b.x1 + n && b.x0 < a.x1 + n && a.y0 < b.y1 + n && b.y0 < a.y1 + n;
}
}  // namespace

// The last rectangle fills the hole at b, so order is not kept. a must be the lower index, or the
// grown rectangle could itself be the one moved.
void PixelRegion::Join(int a, int b) {
    rects_[a].Add(rects_[b]);
    rects_[b] = rects_[--n_];
}

void PixelRegion::Add(const PixelRect& r) {
    if (r.empty()) return;
    // The array has one slot more than kMax for this newcomer; each Add ends with at most kMax
    // rectangles.
    rects_[n_++] = r;
    // What the newcomer touches joins it, and what that grown one then touches, and so on.
    for (int i = n_ - 1; i >= 0;) {
        int joined = -1;
        for (int j = 0; j < n_; ++j)
            if (j != i && Near(rects_[i], rects_[j])) {
                joined = j;
                break;
            }
        if (joined < 0) break;
        const int keep = std::min(i, joined), drop = std::max(i, joined);
        Join(keep, drop);
        i = keep;
    }
    if (n_ <= kMax) return;
    int ba = 0, bb = 1;
    long long best = -1;
    for (int a = 0; a < n_; ++a)
        for (int b = a + 1; b < n_; ++b) {
            // Counts the pixels a merge would redraw for nothing: two 10 x 10 squares 30 apart
            // make a 50 x 10 union, which wastes 300.
            const long long grow = Union(rects_[a], rects_[b]).area() - rects_[a].area() - rects_[b].area();
            if (best < 0 || grow < best) best = grow, ba = a, bb = b;
        }
    const PixelRect merged = Union(rects_[ba], rects_[bb]);
    // The higher index goes first: if bb is the last slot, filling ba first would move bb's
    // rectangle there and then drop the wrong one.
    rects_[bb] = rects_[--n_];
    rects_[ba] = rects_[--n_];
    // The merged rectangle may now be near others, so it goes through the joining again.
    Add(merged);
}

void PixelRegion::Add(const PixelRegion& r) {
    for (const PixelRect& x : r) Add(x);
}

void PixelRegion::Clip(const PixelRect& to) {
    int k = 0;
    for (int i = 0; i < n_; ++i)
        if (PixelRect c = rects_[i].Clipped(to); !c.empty()) rects_[k++] = c;
    n_ = k;
}

// Rectangles that overlap have already been joined, so no pixel is counted twice.
long long PixelRegion::area() const {
    long long a = 0;
    for (const PixelRect& r : *this) a += r.area();
    return a;
}

bool PixelRegion::Overlaps(const PixelRect& r) const {
    for (const PixelRect& x : *this)
        if (x.Overlaps(r)) return true;
    return false;
}

PixelRect PixelRegion::bounds() const {
    PixelRect b;
    for (const PixelRect& r : *this) b.Add(r);
    return b;
}

LookHash& LookHash::Add(const void* data, std::size_t bytes) {
    // Hashes raw bytes, so padding inside a struct would count as a change.
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
    return *this;
}

void DirtyRegion::Begin(uint64_t view, int width, int height) {
    ++frame_;
    whole_ = !kept_ || view != view_ || width != width_ || height != height_;
    view_ = view, width_ = width, height_ = height;
    dirty_ = {};
}

// An id must stand for one thing per frame: a second Add with the same id is compared with the
// first, not with the last frame.
void DirtyRegion::Add(const void* id, uint64_t look, PixelRect rect) {
    auto [it, fresh] = entries_.try_emplace(id);
    Entry& e = it->second;
    if (fresh || e.look != look || !(e.rect == rect)) {
        // The old place is redrawn too, since it now shows what was behind; a fresh entry has
        // none.
        if (!fresh) dirty_.Add(e.rect);
        dirty_.Add(rect);
        e.look = look;
        e.rect = rect;
    }
    e.seen = frame_;
}

PixelRegion DirtyRegion::End() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.seen != frame_) {
            dirty_.Add(it->second.rect);  // gone: what it covered shows what was behind it
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    kept_ = true;
    const PixelRect all{0, 0, width_, height_};
    if (whole_) return all;
    PixelRegion d = dirty_;
    // Clipped before the area is measured, so changes outside the target do not count towards the
    // share.
    d.Clip(all);
    // On a 100 x 100 target, 5000 dirty pixels return the rectangles and 7000 return everything.
    if (double(d.area()) > kWholeShare * double(all.area())) return all;
    return d;
}

}  // namespace wumple::platform
