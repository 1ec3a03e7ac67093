// A headless engine for runtime tests: builds a scene from a lambda and ticks it at a fixed dt.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"

namespace wumple::platform::testing {

struct TestEngine {
    Log log;
    // Declared before engine, which is constructed from it; members go in reverse order, so
    // services and log also outlive the engine's teardown.
    Services services;
    Engine engine{services};
    double dt = 1.0 / 60.0;

    TestEngine() { services.log = &log; }

    // Registers the builder under the name and loads it at once, so the scene is ready without a
    // tick. Call it before scene(), which dereferences the engine's current scene unchecked.
    Scene& Build(const std::function<void(Scene&)>& builder, const std::string& name = "Test") {
        engine.scenes().Register(name, builder);
        engine.scenes().LoadNow(name);
        return *engine.scene();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(dt);
    }
    Scene& scene() { return *engine.scene(); }
};

// Records lifecycle calls as "name:Hook" into a shared log.
class Probe : public Component {
    WUMPLE_COMPONENT(Probe)
public:
    // Not owned. While null, Note records nothing, so a Probe without a journal can sit in a scene
    // without disturbing the order under test.
    std::vector<std::string>* journal = nullptr;
    std::string id;
    int updates = 0;
    Probe* other = nullptr;
    GameObject* target = nullptr;
    // Lists the references as well as the plain values, the two kinds the Instantiate tests follow
    // into a copy. The journal is not among them.
    void Reflect(Reflector& r) override {
        Component::Reflect(r);
        r.Field("id", id);
        r.Field("updates", updates);
        r.Field("other", other);
        r.Field("target", target);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        // Only the first update goes into the journal, so its length doesn't depend on how many
        // frames run; updates keeps the count.
        if (updates == 1) Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const char* hook) {
        if (journal) journal->push_back(id + ":" + hook);
    }
};

}  // namespace wumple::platform::testing
