/*
 * Plays the sound and the animation of a tapped book, using its number as an index into two
 * parallel lists that may differ in length.
 */
#include "pet/BooksBedroom.h"

#include <string>

#include "pet/ReflectHelpers.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Services.h"

namespace wumple {

void BooksBedroom::BooksAudio(int numbersoundbook) {
    const auto n = static_cast<std::size_t>(numbersoundbook);
    // Refused only when the number is negative or past both lists: with 3 sounds and 5 animations,
    // book 4 passes and just animates.
    if (numbersoundbook < 0 || (n >= audioClips.size() && n >= animationClips.size())) {
        // Only a console call can get here: the books pass their own numbers.
        if (auto* log = services().log) log->Warning("BooksAudio: no book " + std::to_string(numbersoundbook));
        return;
    }
    // Each half checks its own list and player, so one can be absent.
    if (audioSource && n < audioClips.size() && audioClips[n]) audioSource->PlayOneShot(audioClips[n]);
    if (animation && n < animationClips.size()) animation->Play(animationClips[n]);
}

void BooksBedroom::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("audioSource", audioSource);
    ReflectAssets(r, "audioClips", audioClips);
    r.Field("animation", animation);
    r.Field("animationClips", animationClips);
    r.Op("BooksAudio", this, &BooksBedroom::BooksAudio);
}

}  // namespace wumple
