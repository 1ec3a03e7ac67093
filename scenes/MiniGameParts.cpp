/*
 * Builds the interface pieces that mini-game scenes are put together from: the canvas with its
 * drag area, the timer, hearts and score at the top, the coins' flight to the score, and the
 * panels that cover the game. GameCanvas comes first, as the other pieces hang on its canvas and
 * the drag area has to stay behind them. ScoreCoinUi comes before CoinFlightsUi, which aims at the
 * coin it returns. CoverPanel comes before PanelScore and PanelButton, which look up its card by
 * name.
 */
#include "scenes/MiniGameParts.h"

#include "minigames/CoinFlights.h"
#include "minigames/HeartRow.h"
#include "minigames/MiniGameDragArea.h"
#include "minigames/MiniGamePanel.h"
#include "minigames/UiCoinFlight.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace wumple::minigame_scene {

using namespace platform;
using namespace main_scene;

namespace {

constexpr Color kCream = Color::Hex(0xfff7f0, 0.95f);

// Picks the sprite from the image's present colour, so the object needs an Image that already has
// its final tint; a later change of colour would not change the pill.
Image* Pill(GameObject* o, Kit& kit) {
    auto* img = o->GetComponent<Image>();
    img->sprite = kit.icons->Get(PillSprite(img->color));
    return img;
}

}  // namespace

Text* Label(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
            const std::string& text, int fontSize, Color color, TextAlignH align, bool bold) {
    Text* t = UiText(s, name, parent, anchor, pos, size, text, fontSize);
    t->alignH = align;
    t->alignV = TextAlignV::Middle;
    t->color = color;
    t->bold = bold;
    return t;
}

// With a rate of 0 and no loop, the burst is all the effect gives out. The end colour is the start
// colour at alpha 0, so the particles fade without shifting hue.
ParticleEffect* Puff(Scene& s, GameObject* parent, const std::string& name, Color color, float burst) {
    GameObject* o = s.CreateObject(name, parent);
    auto* fx = o->AddComponent<ParticleEffect>();
    fx->startColor = color;
    fx->endColor = Color(color.r, color.g, color.b, 0);
    fx->loop = false;
    fx->rate = 0;
    fx->burst = burst;
    fx->lifetime = 0.7f;
    fx->duration = 0.7f;
    fx->speed = 1.4f;
    fx->spreadDegrees = 70;
    fx->size = 0.12f;
    fx->gravity = {0, -2, 0};
    return fx;
}

// Without a mover the canvas gets no drag area. With one, the 1280 x 720 size is only a start:
// Stretch() ties the area to the whole canvas.
GameObject* GameCanvas(Scene& s, Component* mover) {
    GameObject* canvas = s.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    if (!mover) return canvas;
    // Behind everything else on the canvas: see-through, but it catches the drags.
    GameObject* area = UiImage(s, "DragArea", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720}, Color(1, 1, 1, 0));
    area->GetComponent<RectTransform>()->Stretch();
    area->AddComponent<MiniGameDragArea>()->target = mover;
    return canvas;
}

Text* TimerPill(Scene& s, Kit& kit, GameObject* canvas) {
    // The pill is no raycast target, so a drag that starts on it can still reach the drag area
    // behind.
    GameObject* pill = UiImage(s, "TimerPill", canvas, {0.5f, 1}, {0, -16}, {210, 70}, kCream);
    Pill(pill, kit)->raycastTarget = false;
    UiIcon(s, kit, "Clock", pill, "clock", {0, 0.5f}, {10, 0}, {52, 52});
    return Label(s, "TimeText", pill, {1, 0.5f}, {-14, 0}, {130, 60}, "", 36, kInk, TextAlignH::Right);
}

void HeartRowUi(Scene& s, Kit& kit, GameObject* canvas, HeartRow& row) {
    GameObject* parent = s.CreateObject("Hearts", canvas);
    Place(parent, {0, 1}, {24, -22}, {60, 60});
    // The template is placed on the canvas first, then its anchors and pivot are moved to the left
    // middle and its offset cleared, so that a copy put under Hearts starts at that row's left
    // edge. It stays outside the row itself, hidden.
    GameObject* tmpl = s.CreateObject("HeartTemplate", canvas);
    Place(tmpl, {0, 1}, {24, -22}, {56, 56});
    UiIcon(s, kit, "Heart", tmpl, "heart", {0.5f, 0.5f}, {0, 0}, {56, 56});
    tmpl->SetActive(false);
    tmpl->MarkTemplate();
    // The icons sit in the row's own rect, one after the other.
    tmpl->GetComponent<RectTransform>()->anchorMin = {0, 0.5f};
    tmpl->GetComponent<RectTransform>()->anchorMax = {0, 0.5f};
    tmpl->GetComponent<RectTransform>()->pivot = {0, 0.5f};
    tmpl->GetComponent<RectTransform>()->anchoredPosition = {};
    row.heartTemplate = tmpl;
    row.heartsObjParent = parent;
}

ScoreCoin ScoreCoinUi(Scene& s, Kit& kit, GameObject* canvas) {
    ScoreCoin out;
    // The position returned below is worked out by hand from these numbers: x is 640 - 20 - 200 +
    // 8 + 29 = 457 and y is 360 - 16 - 35 = 309. Moving or resizing the pill or the coin means
    // changing it too, or flying coins would miss.
    GameObject* pill = UiImage(s, "ScorePill", canvas, {1, 1}, {-20, -16}, {200, 70}, kCream);
    Pill(pill, kit)->raycastTarget = false;
    Image* coin = UiIcon(s, kit, "ScoreCoin", pill, "coin", {0, 0.5f}, {8, 0}, {58, 58});
    out.coin = coin->gameObject();
    out.text = Label(s, "ScoreText", pill, {1, 0.5f}, {-16, 0}, {120, 60}, "0", 38, kInk, TextAlignH::Right);
    out.animator = out.coin->AddComponent<Animator>();
    out.animator->AddParameter("Coins_Anim");
    out.animator->AddState({"Idle", 1.0f, true, ""});
    out.animator->AddState({"Bump", 0.5f, false, "Coins_Anim"});
    // The coin's centre on a 1280 x 720 canvas, from its centre: the pill's right edge is 20 in,
    // the coin 8 + 29 from the pill's left edge; both 16 + 35 down.
    out.position = {640 - 20 - 200 + 8 + 29, 360 - 16 - 35};
    return out;
}

void CoinFlightsUi(Scene& s, Kit& kit, GameObject* canvas, const ScoreCoin& target, GameObject* from,
                   CoinFlights& flights) {
    // Centred and 1280 x 720, so a position measured from the canvas's centre, as target.position
    // is, means the same inside this layer.
    GameObject* layer = s.CreateObject("CoinFlights", canvas);
    Place(layer, {0.5f, 0.5f}, {0, 0}, {1280, 720});
    GameObject* tmpl = UiIcon(s, kit, "FlyingCoin", canvas, "coin", {0.5f, 0.5f}, {0, 0}, {44, 44})->gameObject();
    tmpl->AddComponent<UiCoinFlight>();
    tmpl->SetActive(false);
    tmpl->MarkTemplate();
    flights.coinPoint = from;
    flights.coinTemplate = tmpl;
    flights.coinParentObj = layer;
    flights.scoreCoin = target.coin;
    flights.scoreCoinPosition = target.position;
    flights.scoreCoinAnimator = target.animator;
    flights.toCanvas = [&s](Vec3 world, Vec2& out) { return CanvasPointOf(s, world, out); };
}

// The score pill reaches from 16 to 86 units below the top edge, so the offset of 100 leaves a gap
// of 14 under it. The bars ignore raycasts so that a press on them lands on the button.
Button* PauseButton(Scene& s, Kit& kit, GameObject* canvas, std::function<void()> onPress) {
    GameObject* o = UiImage(s, "PauseButton", canvas, {1, 1}, {-20, -100}, {76, 76}, Color::Hex(0xff9fb8));
    o->GetComponent<Image>()->sprite = kit.icons->Get("button_round");
    // Two bars: the sign every player knows.
    for (float x : {-10.0f, 10.0f}) {
        GameObject* bar = UiImage(s, "Bar", o, {0.5f, 0.5f}, {x, 0}, {12, 36}, Color::White());
        bar->GetComponent<Image>()->raycastTarget = false;
    }
    return UiButton(o, std::move(onPress));
}

GameObject* CoverPanel(Scene& s, Kit& kit, GameObject* canvas, const std::string& name, const std::string& title,
                       const std::string& message, Color accent) {
    GameObject* panel = UiImage(s, name, canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720}, Color(0.12f, 0.08f, 0.1f, 0.55f));
    panel->GetComponent<RectTransform>()->Stretch();
    panel->AddComponent<MiniGamePanel>();
    // PanelScore and PanelButton find this object by the name "Card"; under another name they
    // would fall back to the panel itself.
    GameObject* card = UiImage(s, "Card", panel, {0.5f, 0.5f}, {0, 0}, {720, 420}, Color::Hex(0xfff7f0, 0.98f));
    Pill(card, kit);
    GameObject* band = UiImage(s, "Band", card, {0.5f, 1}, {0, -22}, {520, 84}, accent);
    Pill(band, kit)->raycastTarget = false;
    Label(s, "Title", band, {0.5f, 0.5f}, {0, 2}, {500, 76}, title, 48, Color::White());
    Label(s, "Message", card, {0.5f, 1}, {0, -122}, {640, 90}, message, 30, kInk, TextAlignH::Center, false);
    panel->SetActive(false);
    return panel;
}

Text* PanelScore(Scene& s, GameObject* panel) {
    GameObject* card = panel->Find("Card");
    return Label(s, "ScoreTextWin", card ? card : panel, {0.5f, 0.5f}, {0, -42}, {300, 80}, "0", 64, kInk);
}

// The slot counts steps of 180 units from the card's middle. At 300 wide, slot -1 covers -330 to
// -30 and slot 1 covers 30 to 330, inside the card's 360 to each side. A lone button fits at slot
// 0, but would overlap either neighbour.
Button* PanelButton(Scene& s, Kit& kit, GameObject* panel, const std::string& name, const std::string& caption,
                    float slot, Color color, std::function<void()> onPress) {
    GameObject* card = panel->Find("Card");
    GameObject* o = UiImage(s, name, card ? card : panel, {0.5f, 0}, {slot * 180, 40}, {300, 84}, color);
    Pill(o, kit);
    Label(s, "Label", o, {0.5f, 0.5f}, {0, 2}, {280, 76}, caption, 34, Color::White())->raycastTarget = false;
    return UiButton(o, std::move(onPress));
}

// The panel comes back hidden, as CoverPanel leaves it, so the caller has to show it when the
// player asks to leave.
GameObject* LeavePanel(Scene& s, Kit& kit, GameObject* canvas, const std::string& message,
                       std::function<void()> leave, std::function<void()> keepPlaying) {
    GameObject* panel = CoverPanel(s, kit, canvas, "ReturnGameObj", "Leave the game?", message, kBlue);
    PanelButton(s, kit, panel, "Leave", "Leave", -1, kPink, std::move(leave));
    PanelButton(s, kit, panel, "KeepPlaying", "Keep playing", 1, kGreen, std::move(keepPlaying));
    return panel;
}

}  // namespace wumple::minigame_scene
