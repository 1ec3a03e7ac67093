// Developer log lines and one-line messages to the player's terminal.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace wumple::platform {

class Log {
public:
    enum class Level { Debug, Info, Warning, Error };
    using Sink = std::function<void(Level, const std::string&)>;

    Log();
    void Debug(const std::string& msg) { Write(Level::Debug, msg); }
    void Info(const std::string& msg) { Write(Level::Info, msg); }
    void Warning(const std::string& msg) { Write(Level::Warning, msg); }
    void Error(const std::string& msg) { Write(Level::Error, msg); }
    void Write(Level level, const std::string& msg);
    // A warning written the first time this log is given that text, for a fault that would
    // otherwise repeat at every save.
    void WarningOnce(const std::string& msg);
    // Replaces the default sink (stderr, Info and above).
    void SetSink(Sink sink) { sink_ = std::move(sink); }
    void SetMinimumLevel(Level l) { min_ = l; }

private:
    Sink sink_;
    Level min_ = Level::Info;
    std::vector<std::string> warnedOnce_;
};

// A sink that keeps lines in memory, for tests.
struct LogCapture {
    std::vector<std::string> lines;
    Log::Sink sink() {
        return [this](Log::Level, const std::string& m) { lines.push_back(m); };
    }
};

}  // namespace wumple::platform
