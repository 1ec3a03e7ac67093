// The bedroom's books: each book has its own sound and its own little animation.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class AudioSource;
class ClipPlayer;
}

namespace wumple {

class BooksBedroom : public platform::Component {
    WUMPLE_COMPONENT(BooksBedroom)
public:
    platform::AudioSource* audioSource = nullptr;
    std::vector<platform::AudioClipPtr> audioClips;  // one per book
    platform::ClipPlayer* animation = nullptr;
    std::vector<std::string> animationClips;  // one per book, by clip name

    // Book n was tapped; a number past either list plays nothing from that list.
    void BooksAudio(int numbersoundbook);

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
