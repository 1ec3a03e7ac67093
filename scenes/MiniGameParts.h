// What the mini-game scenes share on screen, built once for all of them: the canvas and its drag
// area, the loading screen, the timer's pill, the heart row, the score coin and the coins that
// fly to it, the pause button and the win, lose and leave panels that cover the screen.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/Text.h"
#include "scenes/MainSceneParts.h"

namespace wumple {
struct HeartRow;
struct CoinFlights;
class MiniGameDragArea;
}  // namespace wumple

namespace wumple::platform {
class Animator;
class Component;
class ParticleEffect;
}  // namespace wumple::platform

namespace wumple::minigame_scene {

using main_scene::Kit;

// The panels' colours: go on, careful, and the other choice.
inline constexpr platform::Color kGreen = platform::Color::Hex(0x6cc46a);
inline constexpr platform::Color kPink = platform::Color::Hex(0xff7fa6);
inline constexpr platform::Color kBlue = platform::Color::Hex(0x6aa8e8);

// A one-line text, centred up and down, bold unless told otherwise.
platform::Text* Label(platform::Scene& s, const std::string& name, platform::GameObject* parent, platform::Vec2 anchor,
                      platform::Vec2 pos, platform::Vec2 size, const std::string& text, int fontSize,
                      platform::Color color, platform::TextAlignH align = platform::TextAlignH::Center,
                      bool bold = true);

// A one-shot puff of `burst` particles that fade from `color`, falling a little: dust, sparks,
// feathers. Plays on Play only.
platform::ParticleEffect* Puff(platform::Scene& s, platform::GameObject* parent, const std::string& name,
                               platform::Color color, float burst);

// The game's canvas; a drag anywhere on it that no panel takes goes to `mover`. Without a mover
// the canvas leaves the screen open, so presses reach the 3D objects under it.
platform::GameObject* GameCanvas(platform::Scene& s, platform::Component* mover);

// The seconds left, "N sec", in a pill with a clock at the top of the screen.
platform::Text* TimerPill(platform::Scene& s, Kit& kit, platform::GameObject* canvas);

// The hearts' row at the top left and the template of one heart icon.
void HeartRowUi(platform::Scene& s, Kit& kit, platform::GameObject* canvas, HeartRow& row);

struct ScoreCoin {
    platform::GameObject* coin = nullptr;  // the icon the flights go to
    platform::Text* text = nullptr;        // the points beside it
    platform::Animator* animator = nullptr;  // its "Coins_Anim" bump
    platform::Vec2 position{};  // its centre, from the canvas's centre
};
// The points at the top right: a coin icon that bumps as coins arrive.
ScoreCoin ScoreCoinUi(platform::Scene& s, Kit& kit, platform::GameObject* canvas);

// The flying coins' layer and template, bound to the score coin.
void CoinFlightsUi(platform::Scene& s, Kit& kit, platform::GameObject* canvas, const ScoreCoin& target,
                   platform::GameObject* from, CoinFlights& flights);

// The round pause button at the top right, under the score.
platform::Button* PauseButton(platform::Scene& s, Kit& kit, platform::GameObject* canvas, std::function<void()> onPress);

// A panel over the whole screen (dimmed, taking every press and drag) with a card holding
// `title` and `message`; starts hidden. Buttons go on the returned panel's card, "Card".
platform::GameObject* CoverPanel(platform::Scene& s, Kit& kit, platform::GameObject* canvas, const std::string& name,
                                 const std::string& title, const std::string& message, platform::Color accent);
// The points in big figures on a panel's card, under its message.
platform::Text* PanelScore(platform::Scene& s, platform::GameObject* panel);
// A glossy pill on a panel's card: `slot` -1, 0 or 1 places it left, centre or right.
platform::Button* PanelButton(platform::Scene& s, Kit& kit, platform::GameObject* panel, const std::string& name,
                              const std::string& caption, float slot, platform::Color color,
                              std::function<void()> onPress);
// The leave panel every game opens from its pause button: "Leave" and "Keep playing" under
// `message` (what leaving costs in that game). Starts hidden.
platform::GameObject* LeavePanel(platform::Scene& s, Kit& kit, platform::GameObject* canvas, const std::string& message,
                                 std::function<void()> leave, std::function<void()> keepPlaying);

}  // namespace wumple::minigame_scene
