// Draws the game's UI over the 3D view with Dear ImGui draw lists: every canvas in draw order,
// its images, texts and widgets, in drawable pixels and with the embedded font.
#pragma once

#include <vector>

#include "platform/math/Math.h"

struct ImDrawList;

namespace wumple::platform {

class DesktopFrontEnd;
class Scene;
class GameObject;
class Canvas;
class Graphic;
class Image;
class Text;
class Slider;
class Scrollbar;
class Dropdown;
class CutoutOverlay;
struct UiPlacement;

class UiDrawer {
public:
    // Colours of what the widgets draw themselves (their backgrounds are ordinary images).
    struct Style {
        Color text = Color::Hex(0x5b3b4c);          // dropdown captions and options
        Color panel = Color::Hex(0xfffaf5);         // the open dropdown list
        Color highlight = Color::Hex(0xffe1ea);     // the chosen option in the list
        Color accent = Color::Hex(0xff86ab);        // slider fill, the dropdown arrow
        Color track = Color::Hex(0xe9d3dc);         // slider and scrollbar tracks
        Color handle = Color::White();              // slider knob, scrollbar handle
        Color shadow = Color(0.25f, 0.1f, 0.15f, 0.22f);
    };

    // Fonts and textures come from the front end's renderer and font atlas.
    explicit UiDrawer(DesktopFrontEnd& front) : front_(front) {}

    // Call inside the front end's drawUi hook. Draws behind ImGui windows, so the inspector stays
    // on top of the game's UI.
    void Draw(Scene& scene, int width, int height);

    Style style;
    // Graphics and widgets drawn by the last Draw.
    int drawnLastFrame() const { return drawn_; }

private:
    struct Line {
        const char* begin;
        const char* end;
        float width;
    };
    struct OpenList {
        const Dropdown* dropdown;
        float alpha;
    };

    void Walk(ImDrawList* dl, GameObject& obj, const UiPlacement& parent, float alpha, bool isRoot);
    void DrawImage(ImDrawList* dl, const Image& img, const Rect& rect, Color tint, float scale);
    void DrawText(ImDrawList* dl, const Text& text, const Rect& rect, Color tint, float scale);
    void DrawCutout(ImDrawList* dl, const CutoutOverlay& overlay, Color tint);
    void DrawSlider(ImDrawList* dl, const Slider& slider, const Rect& rect, float alpha);
    void DrawScrollbar(ImDrawList* dl, const Scrollbar& bar, const Rect& rect, float alpha);
    void DrawDropdownBox(ImDrawList* dl, const Dropdown& dropdown, const Rect& rect, float alpha);
    // An option's picture at the left of its row; the width it took (0 without one).
    float DrawOptionImage(ImDrawList* dl, const Dropdown& dropdown, int option, const Rect& row, float pad, float alpha);
    void DrawDropdownList(ImDrawList* dl, const OpenList& open);
    // Lines of UTF-8 text broken at newlines and, when wrapWidth > 0, between words.
    void LayOut(const char* begin, const char* end, float px, float wrapWidth);
    void DrawLines(ImDrawList* dl, float px, const Rect& rect, int alignH, int alignV, unsigned col, float dx,
                   float dy);
    // The tint a selectable on this object or its parent gives the graphic.
    static Color StateTint(const GameObject& obj, const Graphic& g);

    DesktopFrontEnd& front_;
    int width_ = 0, height_ = 0;
    int drawn_ = 0;
    // Kept between frames so a steady UI allocates nothing.
    std::vector<Canvas*> canvases_;
    std::vector<Line> lines_;
    std::vector<OpenList> openLists_;
};

}  // namespace wumple::platform
