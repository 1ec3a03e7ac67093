// Messages for the player about the game's own files: a damaged save set aside, a save folder that
// cannot be written, rows salvaged from a broken file. Each is printed to stderr as it is posted
// and stays in the list until the player dismisses it; the desktop front end shows the list as a
// banner over the game. Posting never blocks play.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wumple::platform {

class Log;

class Notices {
public:
    explicit Notices(Log* log = nullptr) : log_(log) {}

    // Shows text (and logs it as a warning). The same text already showing is not shown twice.
    void Post(const std::string& text);
    // The messages showing, oldest first.
    const std::vector<std::string>& showing() const { return showing_; }
    bool empty() const { return showing_.empty(); }
    void Dismiss(std::size_t index);
    void DismissAll() { showing_.clear(); }
    // How many messages were ever posted (repeats included), for tests and the smoke script.
    uint64_t postedCount() const { return posted_; }

private:
    Log* log_;
    std::vector<std::string> showing_;
    uint64_t posted_ = 0;
};

}  // namespace wumple::platform
