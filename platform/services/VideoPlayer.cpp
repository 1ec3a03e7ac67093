/*
 * Advances a playback clock for a named clip and draws nothing itself. Play, Pause and Stop set
 * two flags and the time, and Update moves the time on and handles the end or the loop. The clip
 * is looked up by name on every use, so its length follows changes to the library or to the clip
 * name.
 */
#include "platform/services/VideoPlayer.h"

#include <cmath>

#include "platform/runtime/Log.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/services/VideoLibrary.h"

namespace wumple::platform {

float VideoPlayer::length() const {
    if (!gameObject()) return 0;
    const VideoLibrary* lib = services().video;
    return lib ? lib->Length(clip) : 0.0f;
}

// A failed Play leaves the time and flags as they were. Calling it while already playing starts
// again from 0.
bool VideoPlayer::Play() {
    const VideoLibrary* lib = gameObject() ? services().video : nullptr;
    if (!lib || !lib->Has(clip)) {
        if (gameObject() && services().log)
            services().log->Warning("video: no clip '" + clip + "' for " + gameObject()->Path());
        return false;
    }
    if (!paused_) time_ = 0;
    playing_ = true;
    paused_ = false;
    return true;
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

// Stopping also drops a pause, so after enabling again the next Play starts from 0.
void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Update() {
    if (!playing_) return;
    const Services& s = services();
    time_ += s.time ? s.time->unscaledDeltaTime : 0.0;
    const double len = length();
    if (time_ < len) return;
    // The remainder carries over, so loops don't drift: a 4 second clip at 4.1 goes on from 0.1. A
    // zero length can't be divided by, so it ends the playback instead.
    if (loop && len > 0) {
        time_ = std::fmod(time_, len);
        return;
    }
    time_ = len;
    // State is settled before the callback, so a Play made inside it takes effect.
    playing_ = false;
    if (onFinished) {
        auto fn = onFinished;  // the callback may replace it
        fn();
    }
}

void VideoPlayer::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("clip", clip);
    r.Field("loop", loop);
    r.Field("playOnAwake", playOnAwake);
    r.Op("Play", 0, [this](const OpArgs&, std::string& error) -> std::string {
        if (!Play()) error = "no video clip '" + clip + "'";
        return {};
    });
    r.Op("Pause", 0, [this](const OpArgs&, std::string&) -> std::string {
        Pause();
        return {};
    });
    r.Op("Stop", 0, [this](const OpArgs&, std::string&) -> std::string {
        Stop();
        return {};
    });
    r.Op("isPlaying", 0, [this](const OpArgs&, std::string&) -> std::string { return isPlaying() ? "1" : "0"; });
    r.Op("time", 0, [this](const OpArgs&, std::string&) { return detail::FormatFloat(float(time_)); });
}

}  // namespace wumple::platform
