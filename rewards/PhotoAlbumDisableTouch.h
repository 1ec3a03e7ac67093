// Marks the photo album's panel, over which the house takes no taps. No fields, no behaviour.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class PhotoAlbumDisableTouch : public platform::Component {
    WUMPLE_COMPONENT(PhotoAlbumDisableTouch)
};

}  // namespace wumple
