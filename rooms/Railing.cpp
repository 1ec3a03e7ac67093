/*
 * Only exposes the rail's source and clips by name; Kitchen::RailingSound picks and plays one.
 */
#include "rooms/Railing.h"

#include "pet/ReflectHelpers.h"
#include "platform/audio/AudioSource.h"

namespace wumple {

void Railing::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("audioSource", audioSource);
    ReflectAssets(r, "audioClips", audioClips);
}

}  // namespace wumple
