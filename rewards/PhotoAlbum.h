// The polaroid album, plain flavour: a picture is revealed by an ad of network A.
#pragma once

#include "rewards/PolaroidAlbum.h"

namespace wumple {

class PhotoAlbum : public PolaroidAlbum {
    WUMPLE_COMPONENT(PhotoAlbum)
public:
    PhotoAlbum() : PolaroidAlbum(AdFlavour::Plain) {}
};

}  // namespace wumple
