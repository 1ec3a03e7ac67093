// Scene builders registered by name; loading in the background with a progress value; the
// hand-over of surviving objects from one scene to the next.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace wumple::platform {

class SequenceRunner;

using SceneBuilder = std::function<void(Scene&)>;

struct SceneLoad {
    std::string name;
    float progress = 0;  // 0..1
    bool isDone = false;
};

class SceneManager {
public:
    // Frames a background load takes before the new scene replaces the current one.
    static constexpr int kLoadFrames = 4;

    SceneManager(Services& services, SequenceRunner& sequences) : services_(services), sequences_(sequences) {}
    ~SceneManager();

    void Register(const std::string& name, SceneBuilder builder);
    // Forgets a builder: a build without that scene.
    void Unregister(const std::string& name) { builders_.erase(name); }
    bool Has(const std::string& name) const { return builders_.count(name) != 0; }
    std::vector<std::string> Names() const;

    Scene* active() const { return active_.get(); }
    // Replaces the current scene at once (start-up). False if no builder has that name.
    bool LoadNow(const std::string& name);
    // Starts a background load; null if no builder has that name. The swap happens in a later
    // frame's Advance; the returned progress is updated every frame until isDone.
    std::shared_ptr<const SceneLoad> LoadAsync(const std::string& name);
    bool isLoading() const { return static_cast<bool>(pending_); }
    // Called once at the end of every frame.
    void Advance();
    // Tears the current scene down (app shutdown).
    void Unload();

private:
    void Swap(const std::string& name);

    Services& services_;
    SequenceRunner& sequences_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> active_;
    std::shared_ptr<SceneLoad> pending_;
    int pendingFrames_ = 0;
};

}  // namespace wumple::platform
