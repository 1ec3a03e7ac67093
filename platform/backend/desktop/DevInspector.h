// The developer inspector (F1 in --dev): the frame rate, what drawing a frame costs with a graph
// of the last frames and the 3D pass's scale, the object tree with active flags, the selected
// object's fields and operations, and the prefs store. Draws ImGui windows.
#pragma once

#include <map>
#include <string>

namespace wumple::platform {

class Engine;
class GameObject;
class Scene;
class Component;
class PrefsStore;
class GlRenderer;
class FrameStats;
class DynamicResolution;

class DevInspector {
public:
    // Call inside an ImGui frame. The scale can be fixed from here, or left to follow the frames.
    void Draw(Engine& engine, PrefsStore* prefs, const GlRenderer& renderer, const FrameStats& frames,
              DynamicResolution& resolution);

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
