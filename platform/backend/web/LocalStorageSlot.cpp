/*
 * Reads and writes strings in the browser's local storage through the functions of WebBrowser.h.
 * The two free functions do the work, and the slot's Read and Write pass its key to them. Strings
 * handed back through an out pointer go through Take, which copies and frees them.
 */
#include "platform/backend/web/LocalStorageSlot.h"

#include <cstdlib>

#include "platform/backend/web/WebBrowser.h"

namespace wumple::platform {

namespace {

std::string Take(char* p) {
    std::string s = p ? p : "";
    std::free(p);
    return s;
}

}  // namespace

bool ReadLocalStorage(const std::string& key, std::optional<std::string>& text, std::string& error) {
    char* out = nullptr;
    const int rc = wumple_storage_get(key.c_str(), &out);
    // Negative is a failure with the reason in out; 1 is a found value.
    if (rc < 0) {
        error = Take(out);
        return false;
    }
    if (rc == 1) text = Take(out);
    else text.reset();
    return true;
}

bool WriteLocalStorage(const std::string& key, const std::string& text, std::string& error) {
    char* why = nullptr;
    if (wumple_storage_set(key.c_str(), text.c_str(), &why)) return true;
    error = Take(why);
    return false;
}

bool LocalStorageSlot::Read(std::optional<std::string>& text, std::string& error) {
    return ReadLocalStorage(key_, text, error);
}

bool LocalStorageSlot::Write(const std::string& text, std::string& error) { return WriteLocalStorage(key_, text, error); }

bool LocalStorageSlot::SetAside(const std::string& text, std::string& where, std::string& error) {
    where = key_ + ".damaged-" + std::to_string(static_cast<long long>(wumple_now_ms()));
    // Returning before the removal leaves the original text under key_ when the copy can't be
    // written.
    if (!WriteLocalStorage(where, text, error)) return false;
    wumple_storage_remove(key_.c_str());
    return true;
}

}  // namespace wumple::platform
