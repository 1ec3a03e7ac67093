// Draws a scene, as one of its cameras sees it, into a texture for the interface (pictures in
// an album). The texture keeps no pixels of its own: the renderer holds the picture, and any
// image showing a sprite of that texture shows it. Headless runs have no renderer.
#pragma once

#include <memory>

#include "platform/render/Texture.h"

namespace wumple::platform {

class Scene;
class Camera;

class PictureRenderer {
public:
    virtual ~PictureRenderer() = default;
    // Renders into `target` at its width and height; false when nothing could be drawn.
    virtual bool RenderPicture(Scene& scene, const Camera& camera, const TexturePtr& target) = 0;
};

}  // namespace wumple::platform
