/*
 * Keeps clips in a plain list searched by exact name, so a name occurs once. A pointer from Find
 * is good only until the next Add, which may move the clips.
 */
#include "platform/services/VideoLibrary.h"

namespace wumple::platform {

void VideoLibrary::Add(std::string name, float length) {
    for (auto& c : clips_)
        if (c.name == name) {
            c.length = length;
            return;
        }
    clips_.push_back({std::move(name), length});
}

const VideoClip* VideoLibrary::Find(std::string_view name) const {
    for (auto& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

float VideoLibrary::Length(std::string_view name) const {
    const VideoClip* c = Find(name);
    return c ? c->length : 0.0f;
}

}  // namespace wumple::platform
