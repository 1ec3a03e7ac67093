// A list of listeners a widget calls when something happens to it (a click, a value change).
#pragma once

#include <functional>
#include <vector>

namespace wumple::platform {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    // A copied widget starts without listeners: they capture the original's context.
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    void AddListener(Listener fn) {
        if (fn) listeners_.push_back(std::move(fn));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // Listeners may add or remove listeners while being called; this call sees the list as it was.
    void Invoke(Args... args) const {
        if (listeners_.empty()) return;
        auto snapshot = listeners_;
        for (auto& fn : snapshot) fn(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace wumple::platform
