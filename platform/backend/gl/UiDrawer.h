// Draws the game's UI over the 3D view through the UI batch: every canvas in draw order, its
// images, texts and widgets, in drawable pixels and with the embedded font. Both front ends use it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

namespace wumple::platform {

class UiBatch;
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

    explicit UiDrawer(UiBatch& batch) : batch_(batch) {}

    // Call inside the front end's drawUi hook, between the batch's Begin and End.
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

    void Walk(GameObject& obj, const UiPlacement& parent, float alpha, bool isRoot);
    void DrawImage(const Image& img, const Rect& rect, Color tint, float scale);
    void DrawText(const Text& text, const Rect& rect, Color tint, float scale);
    void DrawCutout(const CutoutOverlay& overlay, Color tint);
    void DrawSlider(const Slider& slider, const Rect& rect, float alpha);
    void DrawScrollbar(const Scrollbar& bar, const Rect& rect, float alpha);
    void DrawDropdownBox(const Dropdown& dropdown, const Rect& rect, float alpha);
    // An option's picture at the left of its row; the width it took (0 without one).
    float DrawOptionImage(const Dropdown& dropdown, int option, const Rect& row, float pad, float alpha);
    void DrawDropdownList(const OpenList& open);
    // Lines of UTF-8 text broken at newlines and, when wrapWidth > 0, between words.
    void LayOut(const char* begin, const char* end, float px, float wrapWidth);
    void DrawLines(float px, const Rect& rect, int alignH, int alignV, uint32_t col, float dx,
                   float dy, int bold = 0);
    // The tint a selectable on this object or its parent gives the graphic.
    static Color StateTint(const GameObject& obj, const Graphic& g);

    UiBatch& batch_;
    int width_ = 0, height_ = 0;
    int drawn_ = 0;
    // Kept between frames so a steady UI allocates nothing.
    std::vector<Canvas*> canvases_;
    std::vector<Line> lines_;
    std::vector<OpenList> openLists_;
};

}  // namespace wumple::platform
