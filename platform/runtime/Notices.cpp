/*
 * Lists each text once while it shows, yet counts every post and logs it when a log is set.
 */
#include "platform/runtime/Notices.h"

#include <algorithm>

#include "platform/runtime/Log.h"

namespace wumple::platform {

void Notices::Post(const std::string& text) {
    ++posted_;
    if (log_) log_->Warning(text);
    if (std::find(showing_.begin(), showing_.end(), text) == showing_.end()) showing_.push_back(text);
}

void Notices::Dismiss(std::size_t index) {
    // An index past the end is ignored.
    if (index < showing_.size()) showing_.erase(showing_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace wumple::platform
