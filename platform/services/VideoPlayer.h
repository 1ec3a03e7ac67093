// Plays a clip of the video library on its object (the TV screen). The time runs in real time,
// as a video does, so it keeps going while the game's time scale is 0.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace wumple::platform {

class VideoPlayer : public Component {
    WUMPLE_COMPONENT(VideoPlayer)
public:
    std::string clip;  // name in services().video
    bool loop = false;
    bool playOnAwake = false;     // plays each time the player becomes active and enabled
    std::function<void()> onFinished;  // a non-looping clip reached its end

    // Resumes after Pause, otherwise starts from 0. An unknown clip logs a warning, returns false.
    bool Play();
    void Pause();
    void Stop();  // back to 0
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    double time() const { return time_; }
    float length() const;  // of the clip; 0 if unknown

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Reflect(Reflector& r) override;

private:
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
};

}  // namespace wumple::platform
