/*
 * Buffers one JSON line per event in memory; Flush, which the destructor also calls, adds them to
 * the stored log by reading, trimming and rewriting the whole text.
 */
#include "platform/backend/web/WebAnalytics.h"

#include "platform/backend/web/LocalStorageSlot.h"
#include "platform/runtime/Log.h"
#include "platform/services/JsonlAnalytics.h"

namespace wumple::platform {

void WebAnalytics::Event(const std::string& name) {
    lines_.push_back(JsonlAnalytics::Line(clock_ ? clock_->Now() : DateTime{}, name));
}

void WebAnalytics::Flush() {
    if (lines_.empty()) return;
    std::optional<std::string> old;
    std::string error;
    std::string log;
    if (ReadLocalStorage(kKey, old, error) && old) log = std::move(*old);
    for (const std::string& line : lines_) log += line;
    lines_.clear();
    // The oldest whole lines go first when the log outgrows its share of the storage.
    if (log.size() > kMaxBytes) {
        // At 65,636 bytes the search starts at offset 100; a newline at 130 removes bytes 0 to 130
        // and leaves 65,505.
        std::size_t cut = log.find('\n', log.size() - kMaxBytes);
        log.erase(0, cut == std::string::npos ? log.size() : cut + 1);
    }
    if (WriteLocalStorage(kKey, log, error) || failureLogged_) return;
    // Limits the warning to one per object.
    failureLogged_ = true;
    if (log_) log_->Warning("analytics: cannot write to the browser's storage: " + error + " (events are dropped)");
}

}  // namespace wumple::platform
