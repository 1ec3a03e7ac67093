/*
 * Keeps scene builders by name and replaces the active scene, either at once or after a few
 * Advance calls. Both ways end in Swap, which carries persistent roots over, tears the old scene
 * down and builds the new one.
 */
#include "platform/scene/SceneManager.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Services.h"

namespace wumple::platform {

SceneManager::~SceneManager() { Unload(); }

void SceneManager::Register(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

std::vector<std::string> SceneManager::Names() const {
    std::vector<std::string> out;
    for (auto& [k, v] : builders_) out.push_back(k);
    return out;
}

bool SceneManager::LoadNow(const std::string& name) {
    if (!Has(name)) return false;
    // Drops a background load in progress; its handle, if a caller kept it, never becomes done.
    pending_.reset();
    Swap(name);
    return true;
}

std::shared_ptr<const SceneLoad> SceneManager::LoadAsync(const std::string& name) {
    if (!Has(name)) {
        if (services_.log) services_.log->Error("no scene named '" + name + "'");
        return nullptr;
    }
    if (pending_) return pending_;  // one load at a time; the first one wins
    pending_ = std::make_shared<SceneLoad>();
    pending_->name = name;
    pendingFrames_ = 0;
    return pending_;
}

void SceneManager::Advance() {
    if (!pending_) return;
    ++pendingFrames_;
    if (pendingFrames_ < kLoadFrames) {
        // With four frames, progress reads 0.225, 0.45 and 0.675, and the fourth Advance swaps.
        pending_->progress = 0.9f * static_cast<float>(pendingFrames_) / static_cast<float>(kLoadFrames);
        return;
    }
    auto load = pending_;
    // Cleared before Swap so that a LoadAsync from the new scene's hooks starts a fresh load.
    pending_.reset();
    Swap(load->name);
    load->progress = 1.0f;
    load->isDone = true;
}

void SceneManager::Swap(const std::string& name) {
    std::vector<std::unique_ptr<GameObject>> survivors;
    if (active_) {
        // Survivors must leave before DestroyAll, which would destroy them too.
        survivors = active_->TakePersistentRoots();
        active_->DestroyAll();
        active_.reset();
    }
    active_ = std::make_unique<Scene>(name, &services_, &sequences_);
    active_->AdoptPersistentRoots(std::move(survivors));
    active_->BeginBuild();
    builders_.at(name)(*active_);
    active_->FinishBuild();
}

void SceneManager::Unload() {
    pending_.reset();
    if (active_) {
        active_->DestroyAll();
        active_.reset();
    }
}

}  // namespace wumple::platform
