/*
 * Collects events as text lines in lines_ and appends them to the file in batches. Event stamps
 * and stores a line and calls Flush at kFlushEvery lines; the destructor calls it for the rest, so
 * log_ must outlive this object.
 */
#include "platform/services/JsonlAnalytics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/runtime/Log.h"
#include "platform/services/JsonText.h"

namespace wumple::platform {

JsonlAnalytics::JsonlAnalytics(std::filesystem::path directory, const Clock* clock, Log* log)
    : directory_(std::move(directory)), path_(directory_ / "analytics.jsonl"), clock_(clock), log_(log) {}

JsonlAnalytics::~JsonlAnalytics() { Flush(); }

std::string JsonlAnalytics::Line(const DateTime& time, const std::string& name) {
    return "{\"time\":" + JsonQuote(time.ToString()) + ",\"event\":" + JsonQuote(name) + "}\n";
}

void JsonlAnalytics::Event(const std::string& name) {
    // Without a clock the line carries a default DateTime.
    lines_.push_back(Line(clock_ ? clock_->Now() : DateTime{}, name));
    if (lines_.size() >= kFlushEvery) Flush();
}

void JsonlAnalytics::Flush() {
    if (lines_.empty()) return;
    std::vector<std::string> lines;
    // The buffer is emptied before writing, so a failed flush drops its lines instead of letting
    // them pile up.
    lines.swap(lines_);
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);  // a failure shows up at fopen below
    std::FILE* f = std::fopen(path_.c_str(), "ab");
    bool ok = f != nullptr;
    // Saved at once, since later calls may change errno.
    const int openErr = errno;
    for (std::size_t i = 0; ok && i < lines.size(); ++i)
        ok = std::fwrite(lines[i].data(), 1, lines[i].size(), f) == lines[i].size();
    // fclose can report a failed write that fwrite had only buffered.
    if (f && std::fclose(f) != 0) ok = false;
    if (ok || failureLogged_) return;
    failureLogged_ = true;
    if (log_)
        log_->Warning("analytics: cannot write " + path_.string() + ": " +
                      std::strerror(f ? EIO : openErr) + " (events are dropped)");
}

}  // namespace wumple::platform
