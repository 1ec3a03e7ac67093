// Starts the social SDK once per run and tells it the app is active; while the SDK's own screens
// cover the game, game time stands still. Lives on across scene changes as one instance.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class SocialSdkInitialize : public platform::Component {
    WUMPLE_COMPONENT(SocialSdkInitialize)
public:
    void Awake() override;
};

}  // namespace wumple
