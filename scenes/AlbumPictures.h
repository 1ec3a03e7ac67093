// The memories' pictures, shared by both albums: the gift box, the egg, then each growing stage
// sitting, dancing and asleep before a room backdrop, rendered from the stage models.
#pragma once

#include <memory>

#include "platform/render/RenderSettings.h"
#include "rewards/MemoryPictures.h"
#include "scenes/MainSceneParts.h"

namespace wumple::platform {
struct Services;
}

namespace wumple {

inline constexpr int kMemoryWidth = 256, kMemoryHeight = 192;

// 3 x stages - 7 pixel-less sprites now; their pixels when an album first opens, drawn by the
// services' picture renderer (none headless).
MemoryPicturesPtr MakeMemoryPictures(std::shared_ptr<GameAssets> kit, platform::Services* services,
                                     const platform::RenderSettings& look);

}  // namespace wumple
