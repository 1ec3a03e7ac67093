/*
 * Turns script text into actions on a running app, reached through ScriptHost. Run passes the
 * stream's lines one by one to RunLine, which drops a comment, splits the rest with SplitWords,
 * checks the arguments and acts on the engine, the prefs or the host. Results go to out_; a
 * failure is kept in error_ and reported as Status::Error, which ends Run. Input is only queued
 * until a frame runs, so the pointer and key commands run frames themselves. A successful command
 * other than frames, wait or quit ends in SettleSceneLoad, which runs frames while a scene load is
 * under way.
 */
#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

#include "app/CommandLine.h"
#include "platform/console/Console.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Reflect.h"
#include "platform/ui/RectTransform.h"

namespace wumple::app {

using namespace wumple::platform;

// A quote only switches the quoted state and does not end a word, so a"b c"d is the one word ab
// cd. `any` records that a word has begun even if it holds no characters: "" gives an empty word,
// while a run of spaces adds none. Counting \r as a blank keeps CRLF line endings out of the last
// word.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string cur;
    bool quoted = false, any = false;
    for (char ch : line) {
        if (ch == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (ch == ' ' || ch == '\t' || ch == '\r')) {
            if (any) words.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += ch;
            any = true;
        }
    }
    if (any) words.push_back(cur);
    return words;
}

// The object must belong to a scene. A RectTransform settles the answer without a camera; other
// objects need a main camera, and out is left alone on false.
bool ScreenPositionOf(const GameObject& obj, Vec2& out) {
    if (auto* rt = obj.GetComponent<RectTransform>()) {
        out = rt->ScreenRect().Center();
        return true;
    }
    Scene& scene = *obj.scene();
    Camera* cam = Camera::Main(scene);
    if (!cam) return false;
    Vec3 world = obj.transform().position();
    if (auto* col = obj.GetComponent<Collider>()) world = obj.transform().TransformPoint(col->center);
    const Screen& screen = *scene.services().screen;
    Vec3 p = cam->WorldToScreenPoint(world, screen.width, screen.height);
    // A depth of zero or less is not in front of the camera, so its x and y mean nothing. A point
    // beyond the screen's edges still counts as found.
    if (p.z <= 0) return false;
    out = {p.x, p.y};
    return true;
}

namespace {

// from_chars takes a minus but not a plus, so a leading + is stepped over first. The whole word
// must be used up: +60 gives 60, while 12x, a lone + and a number too big for 64 bits are refused.
bool ToInt64(const std::string& s, int64_t& out) {
    const char* b = s.data();
    if (!s.empty() && s[0] == '+') ++b;
    auto r = std::from_chars(b, s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && b != s.data() + s.size();
}

// strtod also reads inf and nan and turns 1e999 into infinity; the isfinite test refuses them all.
bool ToDouble(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out);
}

// Joins the words from index `from` with single spaces, so unquoted runs of blanks shrink to one.
// Gives an empty string when `from` is past the end.
std::string Rest(const std::vector<std::string>& w, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < w.size(); ++i) {
        if (i > from) out += ' ';
        out += w[i];
    }
    return out;
}

const char* TypeName(PrefsType t) {
    switch (t) {
        case PrefsType::Int: return "int";
        case PrefsType::Float: return "float";
        case PrefsType::Text: return "text";
    }
    return "?";
}

}  // namespace

// Returns Status::Error so that a caller can record the message and leave in one statement.
ScriptRunner::Status ScriptRunner::Fail(int line, const std::string& msg) {
    error_ = "line " + std::to_string(line) + ": " + msg;
    return Status::Error;
}

// A comma alone does not make a point: unless both halves are numbers, the whole text is looked up
// as an object name.
bool ScriptRunner::ScreenPoint(const std::string& what, Vec2& out, std::string& error) {
    // "X,Y" is a screen point; anything else names an object.
    if (auto comma = what.find(','); comma != std::string::npos) {
        double x, y;
        if (ToDouble(what.substr(0, comma), x) && ToDouble(what.substr(comma + 1), y)) {
            out = {float(x), float(y)};
            return true;
        }
    }
    Scene* scene = host_.engine().scene();
    GameObject* obj = scene ? scene->Find(what) : nullptr;
    if (!obj) {
        error = "no object '" + what + "'";
        return false;
    }
    if (!ScreenPositionOf(*obj, out)) {
        error = "object '" + what + "' is not on the screen";
        return false;
    }
    return true;
}

// One frame per event, so the game sees a press, each move and the release in separate frames.
void ScriptRunner::Pointer(int action, Vec2 p) {
    host_.engine().input().QueuePointer(static_cast<PointerAction>(action), p);
    host_.RunFrames(1);
}

ScriptRunner::Status ScriptRunner::RunLine(const std::string& rawLine, int n) {
    std::string line = rawLine;
    if (auto hash = line.find('#'); hash != std::string::npos) {
        // '#' starts a comment unless it is part of a word such as Type#1.
        if (hash == 0 || line[hash - 1] == ' ' || line[hash - 1] == '\t') line = line.substr(0, hash);
    }
    std::vector<std::string> w = SplitWords(line);
    // A blank line or a bare comment succeeds without running a frame.
    if (w.empty()) return Status::Continue;
    const std::string& cmd = w[0];
    // Holds only until host_.Restart, which tears the app down; the restart branch must not use it
    // afterwards.
    Engine& engine = host_.engine();
    auto argc = w.size() - 1;
    auto usage = [&](const char* u) { return Fail(n, std::string("usage: ") + u); };

    if (cmd == "frames") {
        int64_t k;
        if (argc != 1 || !ToInt64(w[1], k) || k < 0) return usage("frames N");
        if (k > kMaxFrames) return Fail(n, "frames " + w[1] + ": at most " + std::to_string(kMaxFrames) + " frames");
        host_.RunFrames(k);
    } else if (cmd == "wait") {
        double s;
        if (argc != 1 || !ToDouble(w[1], s) || s < 0) return usage("wait SECONDS");
        // Compared before the conversion: a huge wait does not fit an integer.
        const double k = std::ceil(s / host_.frameTime() - 1e-9);
        // The 1e-9 taken off before rounding up absorbs division noise: a quotient of 6.0000000001
        // gives 6 frames, 6.01 gives 7, and wait 0 gives none.
        if (k > double(kMaxFrames))
            return Fail(n, "wait " + w[1] + ": at most " + std::to_string(kMaxFrames) + " frames, " +
                               detail::FormatFloat(float(kMaxFrames * host_.frameTime())) + " seconds at this frame time");
        host_.RunFrames(static_cast<int64_t>(k));
    } else if (cmd == "clock") {
        int64_t s;
        // The sign is required because this is a shift, not a time to set; restart below takes its
        // seconds with or without one.
        if (argc != 1 || (w[1][0] != '+' && w[1][0] != '-') || !ToInt64(w[1], s)) return usage("clock +S | clock -S");
        std::string err;
        if (!host_.ShiftClock(s, err)) return Fail(n, err);
    } else if (cmd == "pause" || cmd == "resume") {
        if (argc) return usage(cmd.c_str());
        engine.Pause(cmd == "pause");
    } else if (cmd == "blur" || cmd == "focus") {
        if (argc) return usage(cmd.c_str());
        engine.Focus(cmd == "focus");
    } else if (cmd == "restart") {
        int64_t s = 0;
        if (argc > 1 || (argc == 1 && !ToInt64(w[1], s))) return usage("restart [SECONDS]");
        std::string err;
        if (!host_.Restart(s, err)) return Fail(n, err);
        // The next line sees the scene as a player would: started, with its save loaded.
        host_.RunFrames(1);
    } else if (cmd == "quit") {
        if (argc) return usage("quit");
        // Only reports the wish to quit: Run stops reading and sets quit_, and shutting the app
        // down is left to the caller.
        return Status::Quit;
    } else if (cmd == "get") {
        if (argc != 1) return usage("get T.field");
        if (!engine.scene()) return Fail(n, "no scene");
        std::string value, err;
        // The Console is made for each command on the current scene, so none outlives a scene
        // change.
        if (!Console(*engine.scene()).Get(w[1], value, err)) return Fail(n, err);
        out_ << w[1] << " = " << value << "\n";
    } else if (cmd == "set") {
        if (argc < 2) return usage("set T.field VALUE");
        if (!engine.scene()) return Fail(n, "no scene");
        std::string err;
        // The value is the rest of the line, so `set T.field big pet` sets "big pet" without
        // quotes.
        if (!Console(*engine.scene()).Set(w[1], Rest(w, 2), err)) return Fail(n, err);
    } else if (cmd == "call") {
        if (argc < 1) return usage("call T.Op [ARGS]");
        if (!engine.scene()) return Fail(n, "no scene");
        std::string result, err;
        // Unlike set, the arguments stay separate words. argc is at least 1 here, so begin() + 2
        // is at most end().
        std::vector<std::string> args(w.begin() + 2, w.end());
        if (!Console(*engine.scene()).Call(w[1], args, result, err)) return Fail(n, err);
        if (!result.empty()) out_ << w[1] << " = " << result << "\n";
    } else if (cmd == "tap") {
        if (argc != 1) return usage("tap NAME");
        Vec2 p;
        std::string err;
        // Looked up once, so the release lands where the press did even if the object moves in
        // between.
        if (!ScreenPoint(w[1], p, err)) return Fail(n, err);
        Pointer(int(PointerAction::Down), p);
        Pointer(int(PointerAction::Up), p);
    } else if (cmd == "drag") {
        int64_t steps = 10;
        if (argc < 2 || argc > 3 || (argc == 3 && (!ToInt64(w[3], steps) || steps < 1 || steps > kMaxFrames)))
            return usage("drag FROM TO [STEPS]");
        Vec2 a, b;
        std::string err;
        // Both ends are resolved before the press; a bad name must not leave the pointer held
        // down.
        if (!ScreenPoint(w[1], a, err) || !ScreenPoint(w[2], b, err)) return Fail(n, err);
        Pointer(int(PointerAction::Down), a);
        // Starts at 1 because the press already covers FROM: with 4 steps t is 0.25, 0.5, 0.75 and
        // 1, so the last move reaches TO before the release. A drag takes steps + 2 frames, 12 by
        // default.
        for (int64_t i = 1; i <= steps; ++i) {
            float t = float(i) / float(steps);
            Pointer(int(PointerAction::Move), a + (b - a) * t);
        }
        Pointer(int(PointerAction::Up), b);
    } else if (cmd == "pointer") {
        double x, y;
        if (argc != 3 || !ToDouble(w[2], x) || !ToDouble(w[3], y)) return usage("pointer down|move|up X Y");
        int action = w[1] == "down" ? int(PointerAction::Down)
                     : w[1] == "move" ? int(PointerAction::Move)
                     : w[1] == "up"   ? int(PointerAction::Up)
                                      : -1;
        // -1 marks an unknown word and must be caught here, before Pointer casts it to a
        // PointerAction.
        if (action < 0) return usage("pointer down|move|up X Y");
        Pointer(action, {float(x), float(y)});
    } else if (cmd == "key") {
        if (argc != 1) return usage("key K");
        engine.input().QueueKeyDown(w[1]);
        host_.RunFrames(1);
        // The press had its own frame above; the release waits in the queue for the next frame
        // that runs.
        engine.input().QueueKeyUp(w[1]);
    } else if (cmd == "prefs") {
        PrefsStore& prefs = host_.prefs();
        std::string sub = argc ? w[1] : "";
        if (sub == "get" && argc == 2) {
            bool found = false;
            // Going through the entries gives the stored type along with the value, with no need
            // to know the type beforehand.
            for (auto& e : prefs.Entries())
                if (e.key == w[2]) {
                    out_ << e.key << " " << TypeName(e.type) << " " << e.value << "\n";
                    found = true;
                }
            // A missing key is an answer, not an error, so the script goes on.
            if (!found) out_ << w[2] << " absent\n";
        } else if (sub == "set" && argc >= 4) {
            const std::string& key = w[2];
            const std::string& type = w[3];
            // At least one value word is required, so an empty text is written as `prefs set K
            // text ""`. A number that does not parse leaves the store unchanged.
            std::string value = Rest(w, 4);
            if (type == "int") {
                int v;
                if (!detail::ParseArg(value, v)) return Fail(n, "bad int '" + value + "'");
                prefs.SetInt(key, v);
            } else if (type == "float") {
                float v;
                if (!detail::ParseArg(value, v) || !std::isfinite(v)) return Fail(n, "bad float '" + value + "'");
                prefs.SetFloat(key, v);
            } else if (type == "text") {
                prefs.SetString(key, value);
            } else {
                return usage("prefs set K int|float|text V");
            }
        } else if (sub == "del" && argc == 2) {
            prefs.DeleteKey(w[2]);
        } else if (sub == "dump" && argc == 1) {
            for (auto& e : prefs.Entries()) out_ << e.key << " " << TypeName(e.type) << " " << e.value << "\n";
        } else {
            return usage("prefs get K | prefs set K int|float|text V | prefs del K | prefs dump");
        }
    } else if (cmd == "scene") {
        if (argc) return usage("scene");
        out_ << "scene = " << (engine.scene() ? engine.scene()->name() : "") << "\n";
    } else if (cmd == "active") {
        if (argc != 1) return usage("active NAME");
        GameObject* obj = engine.scene() ? engine.scene()->Find(w[1]) : nullptr;
        if (!obj) return Fail(n, "no object '" + w[1] + "'");
        out_ << w[1] << " active=" << (obj->activeInHierarchy() ? 1 : 0) << "\n";
    } else if (cmd == "analytics" || cmd == "notifications" || cmd == "sounds") {
        if (argc) return usage(cmd.c_str());
        // The Take calls hand over what is new since the last one, so repeating the command does
        // not list the same events again.
        auto lines = cmd == "analytics" ? host_.TakeAnalytics()
                     : cmd == "notifications" ? host_.TakeNotifications()
                                              : host_.TakeSounds();
        out_ << cmd << ": " << lines.size() << "\n";
        for (auto& l : lines) out_ << "  " << l << "\n";
    } else {
        return Fail(n, "unknown command '" + cmd + "'");
    }
    // A command that began loading another scene (a call to the loading screen, say) returns
    // once that scene is in and has run its first frame; `frames` and `wait` run what they say.
    if (cmd != "frames" && cmd != "wait") SettleSceneLoad();
    return Status::Continue;
}

void ScriptRunner::SettleSceneLoad() {
    SceneManager& scenes = host_.engine().scenes();
    if (!scenes.isLoading()) return;
    // A load takes a few frames; the bound only guards against a load that never ends.
    for (int k = 0; k < 10 * SceneManager::kLoadFrames && scenes.isLoading(); ++k) host_.RunFrames(1);
    // Gives the newly loaded scene its first frame; when nothing was loading, the early return
    // above means no frame is spent.
    host_.RunFrames(1);
}

int ScriptRunner::Run(std::istream& in) {
    std::string line;
    int n = 0;
    // The first line sees a started scene too: what it sets is not overwritten by the loads.
    if (host_.engine().time().frameCount == 0) host_.RunFrames(1);
    while (std::getline(in, line)) {
        // Counted before the line runs and for blank lines too, so the number in an error matches
        // the script from 1.
        ++n;
        Status s = RunLine(line, n);
        // Flushed per line so that earlier answers are already out when a later line fails or
        // takes long.
        out_.flush();
        if (s == Status::Quit) {
            quit_ = true;
            return 0;
        }
        // The first error ends the script; the lines after it are not read.
        if (s == Status::Error) return 2;
    }
    return 0;
}

}  // namespace wumple::app
