/*
 * Keeps one framebuffer with its colour and depth renderbuffers, creating the names once and
 * giving them new storage when the size differs. A non-zero fbo_ after Ensure marks a complete
 * target of the stored size.
 */
#include "platform/backend/gl/RenderTarget.h"

#include "platform/backend/gl/GlApi.h"

namespace wumple::platform {

bool RenderTarget::Ensure(int width, int height) {
    if (fbo_ && width == width_ && height == height_) return true;
    if (!fbo_) {
        glGenFramebuffers(1, &fbo_);
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
    }
    // New storage on the same names discards the old pixels, so after a change of size the target
    // must be drawn in full.
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    if (!ok) {
        // Zeroing the names and size makes the next Ensure start from nothing instead of returning
        // early.
        Release();
        return false;
    }
    width_ = width, height_ = height;
    return true;
}

// The three names live and die together, so fbo_ stands for all of them and a second call does
// nothing.
void RenderTarget::Release() {
    if (!fbo_) return;
    glDeleteFramebuffers(1, &fbo_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

}  // namespace wumple::platform
