// The videos the game can show (on the TV): names and lengths. The desktop draws a procedural
// picture for each; headless only the time counts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wumple::platform {

struct VideoClip {
    std::string name;
    float length = 0;  // seconds
};

class VideoLibrary {
public:
    // Adding a name again replaces its length.
    void Add(std::string name, float length);
    const VideoClip* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    float Length(std::string_view name) const;  // 0 for an unknown clip
    const std::vector<VideoClip>& clips() const { return clips_; }

private:
    std::vector<VideoClip> clips_;
};

}  // namespace wumple::platform
