/*
 * Draws one ImGui window that shows the running game and edits it in place. Draw first drops a
 * selection the current scene no longer holds, then writes the frame and renderer figures, the
 * resolution control, the object tree, the selected object and the prefs. DrawTree sets the
 * selection, which Draw shows further down in the same call by handing its components to
 * DrawComponent. DrawComponent turns reflected fields into widgets that write back to the
 * component. Half-typed text and messages outlive a frame in two maps keyed by component address
 * and by field or operation name.
 */
#include "platform/backend/desktop/DevInspector.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cstdio>

#include "platform/backend/gl/GlRenderer.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/DynamicResolution.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/FrameStats.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflect.h"
#include "platform/scene/Scene.h"

namespace wumple::platform {

namespace {

// Depth-first search that compares addresses only. The target is never dereferenced, so it may
// point to an object that has already been destroyed.
bool ContainsIn(const GameObject& o, const GameObject* target) {
    if (&o == target) return true;
    for (auto& ch : o.children())
        if (ContainsIn(*ch, target)) return true;
    return false;
}

// Splits at commas, dropping the spaces before a piece but keeping those inside and after it: "a,
// b c ," gives "a", "b c " and "". There is no quoting, so an argument cannot contain a comma.
std::vector<std::string> SplitArgs(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    // Tells no arguments from one empty argument: blank text gives an empty list, while a lone
    // comma gives two empty strings.
    bool any = false;
    for (char ch : text) {
        if (ch == ',') {
            out.push_back(cur);
            cur.clear();
            any = true;
        } else if (ch != ' ' || !cur.empty()) {
            cur += ch;
            any = true;
        }
    }
    if (any) out.push_back(cur);
    return out;
}

}  // namespace

// Draw relies on this before it touches selected_, so obj may only be compared here, not read.
bool DevInspector::Contains(const Scene& scene, const GameObject* obj) const {
    for (auto& r : scene.roots())
        if (ContainsIn(*r, obj)) return true;
    return false;
}

void DevInspector::Draw(Engine& engine, PrefsStore* prefs, const GlRenderer& renderer, const FrameStats& frames,
                        DynamicResolution& resolution) {
    const RenderStats& stats = renderer.stats();
    Scene* scene = engine.scene();
    // The selection may have been destroyed or belong to a scene that is gone.
    if (selected_ && (!scene || scene != selectedScene_ || !Contains(*scene, selected_))) selected_ = nullptr;

    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(420, 620), ImGuiCond_FirstUseEver);
    // Begin returns false when the window is collapsed, and End is still required then. Tables and
    // tree nodes below differ: they are closed only when their begin call returned true.
    if (!ImGui::Begin("Inspector")) {
        ImGui::End();
        return;
    }
    ImGui::Text("%.0f fps, %.2f ms a frame", frames.fps(), frames.intervalMs());
    // A draw time of 0 shows 0 fps instead of dividing by zero; 4 ms shows 250.
    ImGui::Text("drawing %.2f ms (enough for %.0f fps)", frames.drawMs(), frames.drawMs() > 0 ? 1000.0 / frames.drawMs() : 0.0);
    // The graph's top is at least two frames at 60 fps, so a frame past its budget stands out.
    const auto& recent = frames.recentDraws();
    // The highest draw gets a quarter of headroom: a 40 ms peak sets the top to 50, while a 10 ms
    // peak gives 12.5 and the top stays at 33.3. The list must not be empty, as the result of
    // max_element is dereferenced.
    const float top = std::max(33.3f, *std::max_element(recent.begin(), recent.end()) * 1.25f);
    // The offset names the entry to plot first; PlotLines wraps round at the end of the array.
    ImGui::PlotLines("##draws", recent.data(), int(recent.size()), frames.recentOffset(), "drawing, ms", 0.0f, top,
                     ImVec2(0, 40));
    float scale = resolution.scale();
    ImGui::Text("3D %dx%d, %.0f %% drawn again", renderer.sceneWidth(), renderer.sceneHeight(),
                double(renderer.stats().redrawn) * 100.0);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(ImGui::GetFontSize() * 8);
    if (ImGui::SliderFloat("##scale", &scale, DynamicResolution::kMin, DynamicResolution::kMax, "scale %.2f"))
        resolution.Fix(scale);
    ImGui::SameLine();
    bool automatic = !resolution.fixed();
    // Unticking fixes the scale at its present value, so the picture does not jump; ticking passes
    // 0, which hands the scale back to the automatic control.
    if (ImGui::Checkbox("auto", &automatic)) resolution.Fix(automatic ? 0.0f : resolution.scale());
    ImGui::Text("draws: %d opaque, %d transparent, %d particle sets (%d)", stats.opaqueDraws, stats.transparentDraws,
                stats.particleDraws, stats.particles);
    ImGui::Text("frame %llu, time %.1f s, scale %.2f", static_cast<unsigned long long>(engine.time().frameCount),
                engine.time().time, static_cast<double>(engine.time().timeScale));

    if (scene && ImGui::CollapsingHeader("Scene", ImGuiTreeNodeFlags_DefaultOpen)) {
        ImGui::TextUnformatted(scene->name().c_str());
        ImGui::BeginChild("tree", ImVec2(0, 220), true);
        for (auto& r : scene->roots()) DrawTree(*r);
        ImGui::EndChild();
    }
    // Tested after the tree is drawn, so a click there shows its object in the same frame.
    if (selected_ && ImGui::CollapsingHeader("Selection", ImGuiTreeNodeFlags_DefaultOpen)) {
        ImGui::TextUnformatted(selected_->Path().c_str());
        ImGui::Text("tag %s", selected_->tag().c_str());
        Transform& t = selected_->transform();
        ImGui::DragFloat3("position", &t.localPosition.x, 0.01f);
        // The angles are a converted copy, written back only when dragged, so merely showing an
        // object does not put its rotation through the conversion.
        Vec3 e = t.localEulerAngles();
        if (ImGui::DragFloat3("rotation", &e.x, 0.5f)) t.SetLocalEulerAngles(e);
        ImGui::DragFloat3("scale", &t.localScale.x, 0.01f);
        for (auto& c : selected_->components())
            if (!c->isDestroyed()) DrawComponent(*c);
    }
    if (prefs && ImGui::CollapsingHeader("Prefs")) {
        if (ImGui::BeginTable("prefs", 2, ImGuiTableFlags_RowBg | ImGuiTableFlags_Borders)) {
            for (const PrefsEntry& e : prefs->Entries()) {
                ImGui::TableNextRow();
                ImGui::TableNextColumn();
                ImGui::TextUnformatted(e.key.c_str());
                ImGui::TableNextColumn();
                ImGui::TextUnformatted(e.value.c_str());
            }
            ImGui::EndTable();
        }
    }
    ImGui::End();
}

// Draws one row and, when it is open, its children by recursion. All rows use the same two labels,
// so the object's address is pushed as an ID to keep them apart. The checkbox shows the object's
// own flag and the grey text the inherited state: a ticked child under an inactive parent is grey.
void DevInspector::DrawTree(GameObject& obj) {
    ImGui::PushID(&obj);
    bool active = obj.activeSelf();
    if (ImGui::Checkbox("##active", &active)) obj.SetActive(active);
    ImGui::SameLine();
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (obj.childCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
    if (&obj == selected_) flags |= ImGuiTreeNodeFlags_Selected;
    if (!obj.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    bool open = ImGui::TreeNodeEx("node", flags, "%s", obj.name().c_str());
    if (!obj.activeInHierarchy()) ImGui::PopStyleColor();
    // A click on the arrow only opens or closes the node. The scene is stored with the object
    // because Draw clears a selection whose scene is not the current one.
    if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) {
        selected_ = &obj;
        selectedScene_ = obj.scene();
    }
    if (open) {
        // Children may be added while we draw (a toggled object's OnEnable); index, don't iterate.
        for (std::size_t i = 0; i < obj.childCount(); ++i) DrawTree(*obj.child(i));
        ImGui::TreePop();
    }
    ImGui::PopID();
}

// Reflects the component afresh on each call, so the field pointers are used only while it is
// being drawn. Simple fields are edited through those pointers, lists as text that must parse, and
// operations run from a button.
void DevInspector::DrawComponent(Component& c) {
    ImGui::PushID(&c);
    std::string title(c.TypeName());
    if (!ImGui::TreeNodeEx("component", ImGuiTreeNodeFlags_DefaultOpen, "%s", title.c_str())) {
        ImGui::PopID();
        return;
    }
    Reflector r;
    c.Reflect(r);
    char idBuf[32];
    // The address keeps apart the edits of two components of the same type.
    std::snprintf(idBuf, sizeof idBuf, "%p/", static_cast<void*>(&c));
    const std::string idBase = idBuf;
    for (const FieldInfo& f : r.fields) {
        const char* name = f.name.c_str();
        switch (f.kind) {
            case FieldKind::Bool: {
                bool v = *static_cast<bool*>(f.value);
                if (ImGui::Checkbox(name, &v)) {
                    // The enabled flag goes through SetEnabled so OnEnable/OnDisable still run.
                    if (f.name == "enabled") c.SetEnabled(v);
                    else *static_cast<bool*>(f.value) = v;
                }
                break;
            }
            case FieldKind::Int: ImGui::DragInt(name, static_cast<int*>(f.value)); break;
            case FieldKind::Float: ImGui::DragFloat(name, static_cast<float*>(f.value), 0.01f); break;
            case FieldKind::Text: ImGui::InputText(name, static_cast<std::string*>(f.value)); break;
            case FieldKind::Vec2: ImGui::DragFloat2(name, &static_cast<Vec2*>(f.value)->x, 0.01f); break;
            case FieldKind::Vec3: ImGui::DragFloat3(name, &static_cast<Vec3*>(f.value)->x, 0.01f); break;
            case FieldKind::Color: ImGui::ColorEdit4(name, &static_cast<Color*>(f.value)->r); break;
            case FieldKind::Quat: {
                auto* q = static_cast<Quat*>(f.value);
                Vec3 e = q->EulerAngles();
                if (ImGui::DragFloat3(name, &e.x, 0.5f)) *q = Quat::Euler(e);
                break;
            }
            case FieldKind::IntList:
            case FieldKind::FloatList:
            case FieldKind::BoolList:
            case FieldKind::TextList: {
                std::string key = idBase + f.name;
                auto it = edits_.find(key);
                // Text being typed wins over the live value, which would otherwise overwrite it on
                // the next frame.
                std::string text = it != edits_.end() ? it->second : FormatField(f);
                // With this flag the call returns true only on Enter. Until then the active box
                // saves its text, and leaving it without Enter discards the edit.
                if (ImGui::InputText(name, &text, ImGuiInputTextFlags_EnterReturnsTrue)) {
                    std::string error;
                    if (ParseField(f, text, error)) results_.erase(key);
                    else results_[key] = error;
                    // Dropped on failure too: the box goes back to the field's own value, and the
                    // error stays below it until a later entry parses.
                    edits_.erase(key);
                } else if (ImGui::IsItemActive()) {
                    edits_[key] = text;
                } else {
                    edits_.erase(key);
                }
                if (auto e = results_.find(key); e != results_.end())
                    ImGui::TextColored(ImVec4(1, 0.5f, 0.4f, 1), "%s", e->second.c_str());
                break;
            }
            default:
                // References: shown as paths; rewiring them by hand is the console's job.
                ImGui::LabelText(name, "%s", FormatField(f).c_str());
                break;
        }
    }
    for (const OpInfo& op : r.ops) {
        // The "op/" part keeps an operation from sharing a key with a field of the same name.
        std::string key = idBase + "op/" + op.name;
        ImGui::PushID(op.name.c_str());
        bool run = false;
        // Creates the entry if needed. A std::map does not move its elements, so the reference
        // stays valid when others are added, and the arguments remain for another run.
        std::string& args = edits_[key];
        if (op.arity > 0) {
            ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x * 0.5f);
            run = ImGui::InputTextWithHint("##args", "a, b, ...", &args, ImGuiInputTextFlags_EnterReturnsTrue);
            ImGui::SameLine();
        }
        // The button comes first in the expression: the other way round, Enter in the argument box
        // would skip the call and the button would vanish for that frame.
        run = ImGui::Button(op.name.c_str()) || run;
        if (run) {
            std::string error;
            std::string result = op.call(op.arity > 0 ? SplitArgs(args) : OpArgs{}, error);
            results_[key] = error.empty() ? result : "error: " + error;
        }
        if (auto it = results_.find(key); it != results_.end() && !it->second.empty()) {
            ImGui::SameLine();
            ImGui::TextUnformatted(it->second.c_str());
        }
        ImGui::PopID();
    }
    ImGui::TreePop();
    ImGui::PopID();
}

}  // namespace wumple::platform
