// Runs a script of console commands, one per line ('#' starts a comment), against the app.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/ScriptHost.h"
#include "platform/math/Math.h"

namespace wumple::platform {
class GameObject;
}

namespace wumple::app {

class ScriptRunner {
public:
    ScriptRunner(ScriptHost& host, std::ostream& out) : host_(host), out_(out) {}

    enum class Status { Continue, Quit, Error };
    // Runs one line; on Error, error() holds "line N: ...".
    Status RunLine(const std::string& line, int lineNumber);
    // Runs every line of the stream; returns the process exit status (0, or 2 on an error).
    int Run(std::istream& in);
    const std::string& error() const { return error_; }
    // The script ended with `quit` (rather than running out of lines).
    bool quitRequested() const { return quit_; }

private:
    Status Fail(int line, const std::string& msg);
    bool ScreenPoint(const std::string& what, platform::Vec2& out, std::string& error);
    void Pointer(int action, platform::Vec2 p);
    void SettleSceneLoad();

    ScriptHost& host_;
    std::ostream& out_;
    std::string error_;
    bool quit_ = false;
};

// Splits a command line into words; "double quotes" keep spaces.
std::vector<std::string> SplitWords(const std::string& line);

// Where an object is on the screen: the centre of its UI rect, or the projection of its
// collider's (or its own) position through the main camera.
bool ScreenPositionOf(const platform::GameObject& obj, platform::Vec2& out);

}  // namespace wumple::app
