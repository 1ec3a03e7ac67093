// The polaroid album, Alt flavour: a picture is revealed by an ad of network B.
#pragma once

#include "rewards/PolaroidAlbum.h"

namespace wumple {

class PhotoAlbumAlt : public PolaroidAlbum {
    WUMPLE_COMPONENT(PhotoAlbumAlt)
public:
    PhotoAlbumAlt() : PolaroidAlbum(AdFlavour::Alt) {}
};

}  // namespace wumple
