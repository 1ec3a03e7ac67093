/*
 * Runs a scene change as a sequence: it requests the load, then once a frame copies the progress
 * to the image until the load is done.
 */
#include "core/Loading.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"

namespace wumple {

void Loading::Show(bool show) {
    if (progressImage) progressImage->gameObject()->SetActive(show);
    if (progressBar) progressBar->SetActive(show);
}

// Every scene with a loading screen starts with time running again.
void Loading::Start() {
    services().time->timeScale = 1;
    Show(false);
}

void Loading::LoadingFunction(std::string nameSceneString) { StartSequence(LoadScene(std::move(nameSceneString))); }

// The name is taken by value because the sequence outlives the call that started it.
platform::Sequence Loading::LoadScene(std::string name) {
    auto& s = services();
    // Null stands for a missing scene service as well as an unknown name. Either way the sequence
    // ends before time is stopped.
    auto load = s.scenes ? s.scenes->LoadAsync(name) : nullptr;
    if (!load) {
        if (s.log) s.log->Error("Loading: no scene named '" + name + "'");
        co_return;
    }
    Show(true);
    while (true) {
        if (load->isDone) {
            Show(false);
            co_return;
        }
        if (progressImage) progressImage->SetFillAmount(load->progress);
        // Written again each frame, so a change made elsewhere does not last. It is not undone
        // when the load ends; Start does that.
        s.time->timeScale = 0;
        co_await platform::NextFrame();
    }
}

void Loading::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("progressImage", progressImage);
    r.Field("progressBar", progressBar);
    r.Op("LoadingFunction", this, &Loading::LoadingFunction);
}

}  // namespace wumple
