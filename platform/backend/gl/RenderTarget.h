// A framebuffer of our own: an RGBA8 colour and a 24-bit depth renderbuffer of one size, made on
// first use and remade when the size changes. Needs a current GL context.
#pragma once

namespace wumple::platform {

class RenderTarget {
public:
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget() = default;  // Release while the context lives; the context's end frees it too

    // False (and nothing kept) when the driver will not complete it; the binding is left as it was.
    bool Ensure(int width, int height);
    void Release();
    unsigned fbo() const { return fbo_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace wumple::platform
