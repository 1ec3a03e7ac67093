/*
 * Feeds hand-made SDL events to the desktop front end and checks what reaches the engine, the
 * settings and the screen. HandleEvent takes one event at a time; keys and pointer samples are
 * read from the engine's input after t.Frames(1) has run a frame, while pause and focus calls are
 * read from a journal. The later tests cover what the front end does itself: the mute key, message
 * cards that take their own taps, and the loading screen. Pixel positions rely on the fixture's
 * window of 320 by 240.
 */
#include "DesktopFixture.h"
#include "platform/runtime/Notices.h"
#include "platform/backend/desktop/KeyNames.h"
#include "platform/backend/desktop/MixerAudioOutput.h"

namespace wumple::platform::testing {
namespace {

// Writes the engine's pause and focus callbacks into a list in the order they arrive. The journal
// is used without a null check, so it must be set before the first such event.
class AppEvents : public Component {
    WUMPLE_COMPONENT(AppEvents)
public:
    std::vector<std::string>* journal = nullptr;
    void OnApplicationPause(bool p) override { journal->push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { journal->push_back(f ? "focus" : "blur"); }
};

// SDL gives finger positions as fractions of the window, not pixels: 0.5 and 0.25 in a 320 by 240
// window mean 160, 60.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
// Positions here are in pixels. The device id tells a real mouse, 0 by default, from the events
// SDL makes out of touches, which carry SDL_TOUCH_MOUSEID.
SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event Key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}
SDL_Event Window(Uint8 ev) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = ev;
    return e;
}

TEST(KeyNames, GameKeysAndNothingElse) {
    // Keypad keys share the name of their main key, so 7 and Return each have two sources. A key
    // the game has no name for gives an empty string; F13 shows where the function keys end.
    const std::pair<SDL_Keycode, const char*> cases[] = {
        {SDLK_a, "A"},          {SDLK_z, "Z"},          {SDLK_0, "0"},     {SDLK_9, "9"},
        {SDLK_KP_7, "7"},       {SDLK_F1, "F1"},        {SDLK_F12, "F12"}, {SDLK_ESCAPE, "Escape"},
        {SDLK_SPACE, "Space"},  {SDLK_RETURN, "Return"}, {SDLK_KP_ENTER, "Return"}, {SDLK_TAB, "Tab"},
        {SDLK_LEFT, ""},        {SDLK_LSHIFT, ""},      {SDLK_F13, ""},
    };
    for (auto [sym, name] : cases) EXPECT_EQ(KeyName(sym), name) << sym;
}

TEST(WindowSize, ParsesWidthByHeight) {
    // Either case of the x is accepted. 10x10 is well formed yet refused while 64x64 passes, so
    // there is a smallest size. A refused text must leave both outputs at the 0 they started with.
    const std::tuple<const char*, bool, int, int> cases[] = {
        {"1280x720", true, 1280, 720}, {"320X240", true, 320, 240}, {"64x64", true, 64, 64},
        {"10x10", false, 0, 0},        {"1280", false, 0, 0},       {"x720", false, 0, 0},
        {"1280x", false, 0, 0},        {"12a0x720", false, 0, 0},   {"-320x240", false, 0, 0},
    };
    for (auto [text, ok, w, h] : cases) {
        int gw = 0, gh = 0;
        EXPECT_EQ(DesktopOptions::ParseWindowSize(text, gw, gh), ok) << text;
        EXPECT_EQ(gw, w) << text;
        EXPECT_EQ(gh, h) << text;
    }
}

// Mouse and fingers both drive pointer 0; further fingers get 1..n; the mouse events SDL makes
// from touches are dropped so one tap is one press.
TEST_F(DesktopTest, MouseAndFingersBecomePointerSamples) {
    Build([](Scene&) {});
    fe.HandleEvent(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), t.engine);
    fe.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, 160, 60, SDL_TOUCH_MOUSEID), t.engine);
    fe.HandleEvent(Finger(SDL_FINGERDOWN, 78, 0.25f, 0.5f), t.engine);
    fe.HandleEvent(Finger(SDL_FINGERMOTION, 77, 0.75f, 0.25f), t.engine);
    fe.HandleEvent(Finger(SDL_FINGERUP, 77, 0.75f, 0.25f), t.engine);
    // Finger 78 is still down and keeps pointer 1, so the new finger gets the lowest free number,
    // not the next one.
    fe.HandleEvent(Finger(SDL_FINGERDOWN, 79, 0.1f, 0.1f), t.engine);  // takes the freed slot 0
    fe.HandleEvent(Button(SDL_MOUSEBUTTONUP, 160, 60, SDL_TOUCH_MOUSEID), t.engine);
    fe.HandleEvent(Button(SDL_MOUSEBUTTONUP, 10, 10), t.engine);  // never pressed: ignored
    // Finger 79 still holds pointer 0 here, and the mouse uses the same number; only the touch
    // flag tells their samples apart.
    fe.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, 30, 40), t.engine);
    fe.HandleEvent(Button(SDL_MOUSEBUTTONUP, 31, 41), t.engine);
    t.Frames(1);

    struct Want {
        PointerAction action;
        Vec2 pos;
        int id;
        bool touch;
    };
    // Ten events leave seven samples: the two mouse events made from touches and the release
    // without a press are gone. Finger positions are scaled to pixels, so 0.75 of 320 is 240.
    const Want want[] = {
        {PointerAction::Down, {160, 60}, 0, true}, {PointerAction::Down, {80, 120}, 1, true},
        {PointerAction::Move, {240, 60}, 0, true}, {PointerAction::Up, {240, 60}, 0, true},
        {PointerAction::Down, {32, 24}, 0, true},  {PointerAction::Down, {30, 40}, 0, false},
        {PointerAction::Up, {31, 41}, 0, false},
    };
    const auto& got = t.engine.input().samples();
    ASSERT_EQ(got.size(), std::size(want));
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].action, want[i].action) << i;
        EXPECT_EQ(got[i].position, want[i].pos) << i;
        EXPECT_EQ(got[i].pointerId, want[i].id) << i;
        EXPECT_EQ(got[i].touch, want[i].touch) << i;
    }
}

TEST_F(DesktopTest, KeysWindowEventsAndClose) {
    std::vector<std::string> journal;
    Build([&](Scene& s) { s.CreateObject("App")->AddComponent<AppEvents>()->journal = &journal; });
    fe.HandleEvent(Key(SDL_KEYDOWN, SDLK_a), t.engine);
    fe.HandleEvent(Key(SDL_KEYDOWN, SDLK_F5), t.engine);
    SDL_Event repeat = Key(SDL_KEYDOWN, SDLK_b);
    // SDL marks the repeats of a held key this way. With no real press before it, B must not count
    // as held.
    repeat.key.repeat = 1;
    fe.HandleEvent(repeat, t.engine);
    t.Frames(1);
    EXPECT_TRUE(t.engine.input().GetKeyDown("A"));
    EXPECT_TRUE(t.engine.input().GetKeyDown("F5"));
    EXPECT_FALSE(t.engine.input().GetKey("B"));
    fe.HandleEvent(Key(SDL_KEYUP, SDLK_a), t.engine);
    t.Frames(1);
    EXPECT_FALSE(t.engine.input().GetKey("A"));
    EXPECT_TRUE(t.engine.input().GetKey("F5"));

    // Minimized and restored are each sent twice, but the journal holds one pause and one resume:
    // only a change of state is passed on.
    for (Uint8 ev : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                     SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED})
        fe.HandleEvent(Window(ev), t.engine);
    EXPECT_EQ(journal, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    EXPECT_TRUE(fe.PumpEvents(t.engine));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(fe.PumpEvents(t.engine));
}

TEST_F(DesktopTest, MuteKeyTogglesAndStoresTheSettings) {
    MemoryPrefs prefs;
    MixerAudioOutput audio;  // never opened: the master settings still apply
    fe.SetPrefs(&prefs);
    fe.SetAudio(&audio);
    Build([](Scene&) {});
    fe.HandleEvent(Key(SDL_KEYDOWN, SDLK_m), t.engine);
    EXPECT_TRUE(audio.muted());
    // The default of -1 can be neither stored value, so a setting that was never written fails the
    // check.
    EXPECT_EQ(prefs.GetInt("settings.muted", -1), 1);
    EXPECT_FLOAT_EQ(prefs.GetFloat("settings.masterVolume", -1), 1.0f);
    // Both settings go out in a single save.
    EXPECT_EQ(prefs.saves, 1);
    fe.HandleEvent(Key(SDL_KEYDOWN, SDLK_m), t.engine);
    EXPECT_FALSE(audio.muted());
    EXPECT_EQ(prefs.GetInt("settings.muted", -1), 0);

    // The stored settings come back when the window opens again.
    prefs.SetInt("settings.muted", 1);
    prefs.SetFloat("settings.masterVolume", 0.25f);
    // The output is unmuted at full volume by now, so the muted state and the 0.25 checked below
    // can only come from the stored settings read while opening.
    fe.Close();
    std::string error;
    DesktopOptions o;
    o.width = 320;
    o.height = 240;
    ASSERT_TRUE(fe.Open(o, error)) << error;
    EXPECT_TRUE(audio.muted());
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0.25f);
}

TEST_F(DesktopTest, MessageCardsShowOverTheGameAndCloseOnATapThatIsTheirsAlone) {
    Build([](Scene&) {});
    Notices notices;
    fe.SetNotices(&notices);
    notices.Post("Your save file was damaged. It is kept as prefs.sqlite3.damaged.");
    notices.Post("The save folder cannot be written. Your pet's progress stays in memory until it can.");
    notices.Post("Your save file was damaged. It is kept as prefs.sqlite3.damaged.");  // once is enough
    Image img = Shoot("notice_cards");
    const auto cards = fe.banner().cards();
    // Three posts carry two different texts, so two cards show, the first posted on top.
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_LT(cards[0].y + cards[0].height, cards[1].y);
    // This point, 4 pixels above the first card's lower edge, is used twice: its colour is
    // checked, then it is tapped.
    const Vec2 inside{cards[0].x + cards[0].width * 0.5f, cards[0].y + cards[0].height - 4};
    const unsigned char* px = img.At(int(inside.x), int(inside.y));
    EXPECT_GT(px[0], 230);  // the light card, not the black of the empty scene
    EXPECT_GT(px[1], 220);

    // A tap on a card closes it and never reaches the game; a tap beside the cards does.
    fe.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, int(inside.x), int(inside.y)), t.engine);
    fe.HandleEvent(Button(SDL_MOUSEBUTTONUP, int(inside.x), int(inside.y)), t.engine);
    t.Frames(1);
    // Both halves of the tap must be swallowed; a release let through alone would show up here as
    // a sample.
    EXPECT_TRUE(t.engine.input().samples().empty());
    ASSERT_EQ(notices.showing().size(), 1u);
    EXPECT_NE(notices.showing()[0].find("cannot be written"), std::string::npos);
    Shoot("notice_cards_one");
    // Near the bottom left corner, clear of the remaining card. Only the press is sent, hence
    // exactly one sample.
    fe.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, 5, 230), t.engine);
    t.Frames(1);
    EXPECT_EQ(t.engine.input().samples().size(), 1u);
}

TEST_F(DesktopTest, TheLoadingScreenIsTheFirstFrameAndItsBarFollowsTheProgress) {
    DesktopFrontEnd::LoadingLook look;
    look.background = Color::Hex(0xffe9ef);
    look.fill = Color::Hex(0xff0000);
    look.title = "Wumple";
    for (float progress : {0.25f, 0.75f}) {
        // No scene has been built, so this drawing must not depend on one.
        fe.RenderLoading(progress, look);
        std::string path = ::testing::TempDir() + "loading.png", error;
        ASSERT_TRUE(fe.SaveScreenshot(path, error)) << error;
        Image img;
        ASSERT_TRUE(img.Load(path));
        // The background 0xffe9ef is 255, 233, 239, which the two limits below let through with a
        // little room.
        const unsigned char* corner = img.At(4, 4);
        EXPECT_GT(corner[0], 240) << "the loading background, not black";
        EXPECT_GT(corner[1], 220);
        // The bar runs along the bottom; its red fill ends where the progress says.
        int x0, y0, x1, y1;
        ASSERT_TRUE(img.RedBounds(x0, y0, x1, y1));
        EXPECT_GT(y0, img.height * 3 / 4);
        // The full bar is taken as nine tenths of the width. At 320 pixels that is 288, so a
        // progress of 0.25 should fill about 72, and the tolerance of 0.1 allows some 29 either
        // way.
        const float filled = float(x1 - x0) / (float(img.width) * 0.9f);
        EXPECT_NEAR(filled, progress, 0.1f) << progress;
    }
}

}  // namespace
}  // namespace wumple::platform::testing
