/*
 * Mirrors channels and pending notifications between memory and one JSON file. The constructor
 * loads it, and changes to the lists rewrite the file whole through ToJson and Save, so what
 * ToJson writes must stay readable for Load. events_ is a separate journal, kept in memory only,
 * that TakeEvents drains. written_ tells whether the file matches memory, which lets CancelAll
 * skip a needless write.
 */
#include "platform/services/FileNotifications.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "platform/runtime/Log.h"
#include "platform/runtime/Notices.h"
#include "platform/services/JsonText.h"

namespace wumple::platform {

std::string NotificationEvent::ToString() const {
    if (kind == Kind::CancelledAll) return "cancel all";
    const ScheduledNotification& n = notification;
    return "schedule " + n.deliveryTime.ToString() + " [" + n.channel + "] " + n.title + ": " + n.body;
}

FileNotifications::FileNotifications(std::filesystem::path directory, Log* log, Notices* notices)
    : directory_(std::move(directory)), path_(directory_ / "notifications.json"), log_(log), notices_(notices) {
    Load();
}

namespace {

// An entry needs a string id; a missing name or description is read as empty text.
std::optional<NotificationChannel> ReadChannel(const JsonValue& v) {
    if (v.type != JsonValue::Type::Object || !v.Get("id") || v.Get("id")->type != JsonValue::Type::String)
        return std::nullopt;
    return NotificationChannel{v.GetText("id"), v.GetText("name"), v.GetText("description")};
}

// The delivery time is the one field that must parse; missing texts come back empty.
std::optional<ScheduledNotification> ReadNotification(const JsonValue& v) {
    if (v.type != JsonValue::Type::Object) return std::nullopt;
    std::optional<DateTime> when = DateTime::Parse(v.GetText("deliveryTime"));
    if (!when) return std::nullopt;
    ScheduledNotification n;
    n.title = v.GetText("title");
    n.body = v.GetText("body");
    n.channel = v.GetText("channel");
    n.deliveryTime = *when;
    n.smallIcon = v.GetText("smallIcon");
    n.largeIcon = v.GetText("largeIcon");
    return n;
}

}  // namespace

void FileNotifications::Load() {
    std::error_code ec;
    // With no file, written_ stays false, so a CancelAll that comes first writes one even with
    // nothing pending.
    if (!std::filesystem::exists(path_, ec)) return;
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();

    std::optional<JsonValue> doc = ParseJson(text.str());
    // Filled aside and moved in only when the whole file reads well, so one bad entry leaves the
    // members empty rather than half loaded.
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> pending;
    bool ok = in.good() || in.eof();
    ok = ok && doc && doc->type == JsonValue::Type::Object;
    const JsonValue* ch = ok ? doc->Get("channels") : nullptr;
    const JsonValue* pe = ok ? doc->Get("pending") : nullptr;
    ok = ok && ch && ch->type == JsonValue::Type::Array && pe && pe->type == JsonValue::Type::Array;
    for (std::size_t i = 0; ok && i < ch->items.size(); ++i) {
        auto c = ReadChannel(ch->items[i]);
        if (c) channels.push_back(*c);
        ok = c.has_value();
    }
    for (std::size_t i = 0; ok && i < pe->items.size(); ++i) {
        auto n = ReadNotification(pe->items[i]);
        if (n) pending.push_back(*n);
        ok = n.has_value();
    }
    if (ok) {
        channels_ = std::move(channels);
        pending_ = std::move(pending);
        written_ = true;
        return;
    }
    // Closed before the rename, since Windows may refuse to rename a file that is still open.
    in.close();
    std::filesystem::path aside = path_;
    aside += ".damaged";
    std::filesystem::rename(path_, aside, ec);
    const std::string message = "notifications: " + path_.string() + " is damaged; " +
                                (ec ? "could not move it aside (" + ec.message() + ")" : "moved to " + aside.string()) +
                                ", starting empty";
    // The player's card says it on stderr as well: one warning either way.
    if (notices_) notices_->Post(message);
    else if (log_) log_->Warning(message);
}

// Both arrays are written even when empty, as Load rejects a file lacking either. The first item
// gets a line break alone and later ones a comma before it, so there is no trailing comma, which
// ParseJson would refuse.
std::string FileNotifications::ToJson() const {
    std::string out = "{\n  \"channels\": [";
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const NotificationChannel& c = channels_[i];
        out += (i ? ",\n    " : "\n    ");
        out += "{\"id\": " + JsonQuote(c.id) + ", \"name\": " + JsonQuote(c.name) +
               ", \"description\": " + JsonQuote(c.description) + "}";
    }
    out += channels_.empty() ? "],\n" : "\n  ],\n";
    out += "  \"pending\": [";
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const ScheduledNotification& n = pending_[i];
        out += (i ? ",\n    " : "\n    ");
        out += "{\"title\": " + JsonQuote(n.title) + ", \"body\": " + JsonQuote(n.body) +
               ", \"channel\": " + JsonQuote(n.channel) + ", \"deliveryTime\": " +
               JsonQuote(n.deliveryTime.ToString()) + ", \"smallIcon\": " + JsonQuote(n.smallIcon) +
               ", \"largeIcon\": " + JsonQuote(n.largeIcon) + "}";
    }
    out += pending_.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

// Rewrites the whole file. A failure is warned about once per object, but written_ goes false each
// time, so the next CancelAll tries again even with nothing pending.
void FileNotifications::Save() {
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);
    // Write aside and rename, so a crash mid-write never leaves half a file.
    std::filesystem::path tmp = path_;
    tmp += ".tmp";
    bool ok = false;
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (out) {
            out << ToJson();
            // Buffered text may fail to reach the disk only at close, so the stream is checked
            // after it.
            out.close();
            ok = !out.fail();
        }
    }
    if (ok) {
        std::filesystem::rename(tmp, path_, ec);
        ok = !ec;
    }
    written_ = ok;
    if (ok || saveFailureLogged_) return;
    saveFailureLogged_ = true;
    if (log_) log_->Warning("notifications: cannot write " + path_.string() + (ec ? ": " + ec.message() : ""));
}

// A known id with changed details is replaced in its place, an identical channel costs no write,
// and a new id is appended.
void FileNotifications::RegisterChannel(const NotificationChannel& channel) {
    for (auto& c : channels_)
        if (c.id == channel.id) {
            if (c == channel) return;
            c = channel;
            Save();
            return;
        }
    channels_.push_back(channel);
    Save();
}

// The event is recorded even when nothing was pending; channels are kept.
void FileNotifications::CancelAll() {
    events_.push_back({NotificationEvent::Kind::CancelledAll, {}});
    // The game cancels at every start and return: a file with nothing pending stays as it is.
    if (pending_.empty() && written_) return;
    pending_.clear();
    Save();
}

// Changes memory only, so the caller must Save afterwards. An unregistered channel earns a
// warning, yet the notification is still queued; scheduling the same one twice leaves two entries.
void FileNotifications::Add(const ScheduledNotification& n) {
    bool known = false;
    for (auto& c : channels_) known = known || c.id == n.channel;
    if (!known && log_) log_->Warning("notifications: '" + n.title + "' scheduled on unregistered channel '" + n.channel + "'");
    pending_.push_back(n);
    events_.push_back({NotificationEvent::Kind::Scheduled, n});
}

void FileNotifications::Schedule(const ScheduledNotification& n) {
    Add(n);
    Save();
}

void FileNotifications::ScheduleAll(const std::vector<ScheduledNotification>& all) {
    for (const auto& n : all) Add(n);
    Save();
}

std::vector<NotificationEvent> FileNotifications::TakeEvents() {
    std::vector<NotificationEvent> out;
    // The swap hands over the events and leaves events_ empty, so each is reported once.
    out.swap(events_);
    return out;
}

}  // namespace wumple::platform
