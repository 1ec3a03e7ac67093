// The app's service locator, handed to every scene: the one place components reach the clock,
// the store, input, audio and the outside services. Owned by the app; scenes only borrow it.
#pragma once

namespace wumple::platform {

struct Time;
struct Screen;
class Input;
class Log;
class Notices;
class PrefsStore;
class Clock;
class Random;
class AudioOutput;
class Vibration;
class Analytics;
class Notifications;
class SocialSdk;
class ReviewService;
class RewardedAdNetwork;
class Tweener;
class VideoLibrary;
class SceneManager;
class ConsoleRegistry;
class PictureRenderer;

struct Services {
    Time* time = nullptr;
    Screen* screen = nullptr;
    Input* input = nullptr;
    Log* log = nullptr;
    // Messages for the player (save problems); shown in the window, printed to stderr.
    Notices* notices = nullptr;
    PrefsStore* prefs = nullptr;
    Clock* clock = nullptr;
    Random* random = nullptr;
    AudioOutput* audio = nullptr;
    Vibration* vibration = nullptr;
    Analytics* analytics = nullptr;
    Notifications* notifications = nullptr;
    SocialSdk* social = nullptr;
    ReviewService* review = nullptr;
    RewardedAdNetwork* ads = nullptr;
    Tweener* tweener = nullptr;
    VideoLibrary* video = nullptr;
    SceneManager* scenes = nullptr;
    // Renders scenes into textures; null headless (pictures then stay without pixels).
    PictureRenderer* pictures = nullptr;
    // Developer mode (--dev): only then do developer keys act.
    bool devMode = false;
};

}  // namespace wumple::platform
