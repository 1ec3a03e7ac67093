// The developer inspector (F1 in --dev): frame time, the object tree with active flags, the
// selected object's fields and operations, and the prefs store. Draws ImGui windows.
#pragma once

#include <map>
#include <string>

namespace wumple::platform {

class Engine;
class GameObject;
class Scene;
class Component;
class PrefsStore;
struct RenderStats;

class DevInspector {
public:
    // Call inside an ImGui frame. frameMs: smoothed real frame time.
    void Draw(Engine& engine, PrefsStore* prefs, const RenderStats& stats, double frameMs);

    GameObject* selected() const { return selected_; }
    void Select(GameObject* obj) { selected_ = obj; }

private:
    void DrawTree(GameObject& obj);
    void DrawComponent(Component& c);
    bool Contains(const Scene& scene, const GameObject* obj) const;

    GameObject* selected_ = nullptr;
    const Scene* selectedScene_ = nullptr;
    // Text being edited, by widget id, so an edit in progress survives the frame.
    std::map<std::string, std::string> edits_;
    std::map<std::string, std::string> results_;
};

}  // namespace wumple::platform
