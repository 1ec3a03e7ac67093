// Analytics kept on disk: one JSON line per event, {"time":"YYYY-MM-DD HH:MM:SS","event":"Name"},
// appended to analytics.jsonl in the app's data directory.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/OutsideServices.h"

namespace wumple::platform {

class Log;

// Lines wait in memory until Flush, until enough of them pile up, or until destruction. A file
// that cannot be written costs the lines of that flush and one log line, once; the game goes on.
class JsonlAnalytics : public Analytics {
public:
    static constexpr std::size_t kFlushEvery = 64;

    JsonlAnalytics(std::filesystem::path directory, const Clock* clock, Log* log);
    ~JsonlAnalytics() override;
    JsonlAnalytics(const JsonlAnalytics&) = delete;
    JsonlAnalytics& operator=(const JsonlAnalytics&) = delete;

    void Event(const std::string& name) override;
    void Flush() override;

    // One event as its line, newline included.
    static std::string Line(const DateTime& time, const std::string& name);

    const std::filesystem::path& path() const { return path_; }
    std::size_t buffered() const { return lines_.size(); }

private:
    std::filesystem::path directory_;
    std::filesystem::path path_;
    const Clock* clock_;
    Log* log_;
    std::vector<std::string> lines_;
    bool failureLogged_ = false;
};

}  // namespace wumple::platform
