// Animation controller: named bool parameters choose among named states with clip lengths.
// Game logic waits on clip lengths; the content kit turns the current state into a pose.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace wumple::platform {

// How a state is chosen, checked at every Update of the animator:
// - The parameters choose the first state, in the order states were added, whose condition bool
//   is true; if none is, the default state (the first state with an empty condition, or failing
//   that the first state added).
// - Play(state) enters that state at once and holds it while the parameters keep choosing what
//   they chose at the moment of Play. As soon as a SetBool or ResetAllParameters makes them
//   choose a different state, the hold ends and the next Update enters the parameters' choice
//   (even if a later change brings the old choice back before that Update).
// - Entering a state (also re-entering the same state through Play) restarts its time at 0.
// State time advances by frame time x speed, so the animator stands still at time scale 0.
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
    // Calls fire once each time the state's clip passes `time` (every loop for looping clips). An
    // event at time 0 fires on entering the state, and again at each wrap of a looping clip.
    void AddEvent(const std::string& state, float time, std::function<void()> fire);

    void SetBool(std::string_view name, bool value);  // unknown names are ignored, as on a phone
    bool GetBool(std::string_view name) const;         // false for unknown names
    bool HasParameter(std::string_view name) const;
    // Sets every parameter false.
    void ResetAllParameters();
    std::vector<std::string> ParameterNames() const;

    // Jumps to a state now, whatever the parameters say (until they choose another, see above).
    // Unknown names are ignored; returns whether the state exists.
    bool Play(std::string_view state);
    // As Play, starting at that fraction of the clip (no events fire for the part skipped).
    bool Play(std::string_view state, float normalizedTime);
    // Empty until the first Update or Play.
    const std::string& currentState() const { return current_; }
    bool isForced() const { return forced_; }
    // Seconds into the current clip: wraps for a looping clip, keeps growing for a non-looping one.
    float stateTime() const;
    float normalizedTime() const;  // 0..1 over the clip (keeps growing past 1 for a non-looping clip)
    float ClipLength(std::string_view state) const;  // 0 for an unknown state
    const std::vector<State>& states() const { return states_; }
    // The state the parameters choose right now (empty without states).
    const std::string& ChosenState() const;

    float speed = 1.0f;  // negative counts as 0
    void Update() override;
    void Reflect(Reflector& r) override;

private:
    struct Param {
        std::string name;
        bool value;
    };
    void Enter(const std::string& state);
    void ParametersChanged();
    const State* FindState(std::string_view name) const;
    void FireBetween(double from, double to);

    std::vector<Param> params_;
    std::vector<State> states_;
    std::vector<ClipEvent> events_;
    std::string current_;
    bool forced_ = false;      // set by Play until the parameters choose another state
    std::string forcedOver_;   // what the parameters chose when Play was called
    double elapsed_ = 0;       // seconds since entering the current state, unwrapped
    uint64_t entries_ = 0;     // counts state entries, so event firing notices a switch
};

// A simple clip player: plays named clips of known lengths (a lid rattling, a door swinging).
// Clip time advances by frame time; a non-looping clip stops by itself at its end.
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
    // Restarts the clip; unknown names are ignored. Returns whether the clip exists.
    bool Play(std::string_view clip);
    void Stop();
    bool IsPlaying(std::string_view clip) const;
    bool isPlaying() const { return !playing_.empty(); }
    const std::string& playing() const { return playing_; }
    float clipTime() const { return time_; }
    float ClipLength(std::string_view clip) const;  // 0 for an unknown clip

    void Start() override;
    void Update() override;
    void Reflect(Reflector& r) override;

private:
    const Clip* Find(std::string_view name) const;
    std::string playing_;
    float time_ = 0;
};

}  // namespace wumple::platform
