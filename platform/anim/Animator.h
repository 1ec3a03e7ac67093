// Animation controller: named bool parameters choose among named states with clip lengths.
// Game logic waits on clip lengths; the content kit turns the current state into a pose.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace wumple::platform {

class Animator : public Component {
    WUMPLE_COMPONENT(Animator)
public:
    struct State {
        std::string name;
        float length = 1.0f;  // clip length in seconds
        bool loop = true;
        // The state is chosen while this bool parameter is true; states are tried in the order
        // they were added. An empty condition marks the default state (used when no bool is on).
        std::string condition;
    };
    struct ClipEvent {
        std::string state;
        float time = 0;  // seconds into the clip
        std::function<void()> fire;
    };

    void AddParameter(const std::string& name, bool value = false);
    void AddState(State s);
    // Calls fire once each time the state's clip passes `time` (every loop for looping clips).
    void AddEvent(const std::string& state, float time, std::function<void()> fire);

    void SetBool(std::string_view name, bool value);  // unknown names are ignored, as on a phone
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;
    // Sets every parameter false.
    void ResetAllParameters();
    std::vector<std::string> ParameterNames() const;

    // Jumps to a state now, whatever the parameters say (until they choose another).
    void Play(std::string_view state);
    const std::string& currentState() const { return current_; }
    float stateTime() const { return stateTime_; }
    float normalizedTime() const;  // 0..1 over the clip (keeps growing past 1 for a non-looping clip)
    float ClipLength(std::string_view state) const;  // 0 for an unknown state
    const std::vector<State>& states() const { return states_; }

    float speed = 1.0f;
    void Update() override;
    void Reflect(Reflector& r) override;

private:
    struct Param {
        std::string name;
        bool value;
    };
    void Enter(const std::string& state);
    const State* FindState(std::string_view name) const;

    std::vector<Param> params_;
    std::vector<State> states_;
    std::vector<ClipEvent> events_;
    std::string current_;
    std::string forced_;  // set by Play until the parameters change
    float stateTime_ = 0;
};

// A simple clip player: plays named clips of known lengths (a lid rattling, a door swinging).
class ClipPlayer : public Component {
    WUMPLE_COMPONENT(ClipPlayer)
public:
    struct Clip {
        std::string name;
        float length = 1.0f;
        bool loop = false;
    };
    std::vector<Clip> clips;
    std::string playAutomatically;  // clip started at Start, if any

    void AddClip(Clip c) { clips.push_back(std::move(c)); }
    void Play(std::string_view clip);  // restarts the clip; unknown names are ignored
    void Stop();
    bool IsPlaying(std::string_view clip) const;
    bool isPlaying() const { return !playing_.empty(); }
    const std::string& playing() const { return playing_; }
    float clipTime() const { return time_; }

    void Start() override;
    void Update() override;
    void Reflect(Reflector& r) override;

private:
    std::string playing_;
    float time_ = 0;
};

}  // namespace wumple::platform
