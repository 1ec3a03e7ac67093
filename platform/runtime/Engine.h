// The frame loop: input, event routing (UI first, then 3D), Start, Update in creation order,
// timed sequences, physics events, LateUpdate, deferred destroys, scene loading.
#pragma once

#include "platform/input/Input.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/sequence/SequenceRunner.h"

namespace wumple::platform {

class Engine {
public:
    // services is filled by the app; the engine adds its own time, input and scene manager.
    explicit Engine(Services& services);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // One frame of realDt seconds of real time.
    void Tick(double realDt);

    // App events, delivered to every active, enabled component of the current scene. While the
    // app is paused the game stands still: Tick does nothing, so no frame time passes, and what
    // happened meanwhile is for the components to catch up on when the pause ends.
    void Pause(bool paused);
    bool paused() const { return paused_; }
    void Focus(bool focused);
    void Quit();

    Services& services() { return services_; }
    Time& time() { return time_; }
    Screen& screen() { return screen_; }
    Input& input() { return input_; }
    SceneManager& scenes() { return scenes_; }
    SequenceRunner& sequences() { return sequences_; }
    Scene* scene() const { return scenes_.active(); }

private:
    Services& services_;
    Time time_;
    Screen screen_;
    Input input_;
    SequenceRunner sequences_;
    SceneManager scenes_;
    bool paused_ = false;
};

}  // namespace wumple::platform
