// The polaroid album, no-ads flavour: every unlocked picture shows.
#pragma once

#include "rewards/PolaroidAlbum.h"

namespace wumple {

class PhotoAlbumNoAds : public PolaroidAlbum {
    WUMPLE_COMPONENT(PhotoAlbumNoAds)
public:
    PhotoAlbumNoAds() : PolaroidAlbum(AdFlavour::NOads) {}
};

}  // namespace wumple
