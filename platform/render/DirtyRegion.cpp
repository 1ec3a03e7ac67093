#include "platform/render/DirtyRegion.h"

#include <algorithm>

namespace wumple::platform {

void PixelRect::Add(const PixelRect& r) {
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

LookHash& LookHash::Add(const void* data, std::size_t bytes) {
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

void DirtyRegion::Add(const void* id, uint64_t look, PixelRect rect) {
    auto [it, fresh] = entries_.try_emplace(id);
    Entry& e = it->second;
    if (fresh || e.look != look || !(e.rect == rect)) {
        if (!fresh) dirty_.Add(e.rect);
        dirty_.Add(rect);
        e.look = look;
        e.rect = rect;
    }
    e.seen = frame_;
}

PixelRect DirtyRegion::End() {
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
    PixelRect d{std::max(dirty_.x0, 0), std::max(dirty_.y0, 0), std::min(dirty_.x1, width_), std::min(dirty_.y1, height_)};
    if (d.empty()) return {};
    return double(d.area()) > kWholeShare * double(all.area()) ? all : d;
}

}  // namespace wumple::platform
