/*
 * Runs the game frame by frame and lends its own time, screen, input and scene manager to the
 * services while it lives. Tick advances the clocks first, so everything stepped in that frame
 * works from the same delta. App events go straight to the active scene, outside the frame.
 */
#include "platform/runtime/Engine.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Tweener.h"
#include "platform/ui/EventSystem.h"

namespace wumple::platform {

Engine::Engine(Services& services) : services_(services), scenes_(services, sequences_) {
    services_.time = &time_;
    services_.screen = &screen_;
    services_.input = &input_;
    services_.scenes = &scenes_;
}

Engine::~Engine() {
    // Unloading comes before the pointers are cleared, so code it runs can still reach these
    // services.
    scenes_.Unload();
    services_.time = nullptr;
    services_.input = nullptr;
    services_.screen = nullptr;
    services_.scenes = nullptr;
}

void Engine::Tick(double realDt) {
    if (paused_) return;
    if (realDt < 0) realDt = 0;
    time_.unscaledDeltaTime = realDt;
    // At time scale 0 the frame still runs, input and updates included, but with a delta of 0.
    time_.deltaTime = realDt * static_cast<double>(time_.timeScale);
    time_.time += time_.deltaTime;
    time_.unscaledTime += realDt;
    ++time_.frameCount;

    input_.BeginFrame();
    Scene* s = scenes_.active();
    if (s) {
        s->eventSystem().Process(input_);
        s->StartPending();
        s->UpdateAll();
    }
    sequences_.Step(time_.deltaTime, time_.frameCount);
    if (services_.tweener) services_.tweener->Step(time_.deltaTime);
    // Asked for again instead of reusing the pointer taken before updates, sequences and tweens
    // ran.
    if ((s = scenes_.active())) {
        s->physics().Step(time_.deltaTime);
        s->eventSystem().StepTriggers2D();
        s->LateUpdateAll();
        s->ProcessDestroyQueue(time_.time);
    }
    scenes_.Advance();
}

void Engine::Pause(bool paused) {
    paused_ = paused;
    if (Scene* s = scenes_.active()) s->Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::Focus(bool focused) {
    if (Scene* s = scenes_.active()) s->Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::Quit() {
    if (Scene* s = scenes_.active()) s->Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace wumple::platform
