/*
 * Advances named clip states by frame time and fires callbacks at set times within them. Update
 * enters the state the bools choose, unless Play holds another, then gives FireBetween the stretch
 * of time just covered. Enter raises entries_, which the firing loops compare so they stop once a
 * callback has switched state. ClipPlayer is the plainer counterpart, running one clip by name on
 * the same frame time without parameters or events.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace wumple::platform {

namespace {
// A clip shorter than this is treated as having no length: it would wrap without end.
constexpr double kMinLoopLength = 1e-4;
// Event passes fired in one frame are capped so a huge frame cannot stall the game.
constexpr int kMaxPassesPerFrame = 64;

// Without a time service the step is 0, so clips stand still.
double FrameDelta(const Component& c) {
    const Services& s = c.services();
    return s.time ? s.time->deltaTime : 0.0;
}
}  // namespace

// Adding a name again only sets its value, which keeps names unique. Unlike SetBool, this does not
// check whether a Play hold should end.
void Animator::AddParameter(const std::string& name, bool value) {
    for (auto& p : params_)
        if (p.name == name) {
            p.value = value;
            return;
        }
    params_.push_back({name, value});
}

void Animator::AddState(State s) { states_.push_back(std::move(s)); }

void Animator::AddEvent(const std::string& state, float time, std::function<void()> fire) {
    events_.push_back({state, time, std::move(fire)});
}

void Animator::SetBool(std::string_view name, bool value) {
    for (auto& p : params_)
        if (p.name == name) {
            if (p.value == value) return;
            p.value = value;
            ParametersChanged();
            return;
        }
}

bool Animator::GetBool(std::string_view name) const {
    for (auto& p : params_)
        if (p.name == name) return p.value;
    return false;
}

bool Animator::HasParameter(std::string_view name) const {
    return std::any_of(params_.begin(), params_.end(), [&](const Param& p) { return p.name == name; });
}

// The hold is checked once, after all values are cleared, so only the final choice counts.
void Animator::ResetAllParameters() {
    for (auto& p : params_) p.value = false;
    ParametersChanged();
}

std::vector<std::string> Animator::ParameterNames() const {
    std::vector<std::string> out;
    out.reserve(params_.size());
    for (auto& p : params_) out.push_back(p.name);
    return out;
}

void Animator::ParametersChanged() {
    // If Play("wave") was called while the parameters chose "idle", a bool that makes them choose
    // "sit" ends the hold, while a bool no state uses leaves it in place.
    if (forced_ && ChosenState() != forcedOver_) forced_ = false;
}

// The result refers into states_, so copy it before anything that may add a state. The static
// kNone gives the case without states something lasting to refer to.
const std::string& Animator::ChosenState() const {
    static const std::string kNone;
    for (auto& s : states_)
        if (!s.condition.empty() && GetBool(s.condition)) return s.name;
    for (auto& s : states_)
        if (s.condition.empty()) return s.name;
    return states_.empty() ? kNone : states_.front().name;
}

bool Animator::Play(std::string_view state) {
    const State* s = FindState(state);
    if (!s) return false;
    // The hold is set before Enter because events at time 0 may call SetBool, and
    // ParametersChanged must then compare against this call's choice.
    forced_ = true;
    forcedOver_ = ChosenState();
    Enter(s->name);
    return true;
}

bool Animator::Play(std::string_view state, float normalizedTime) {
    if (!Play(state)) return false;
    // Looked up again because a callback during Play may have added states and moved the vector.
    // Starting a 2 s clip at 0.5 sets elapsed_ to 1.0, and an event at exactly 1.0 is skipped on
    // this pass too, since FireBetween leaves out its lower end.
    if (const State* s = FindState(state)) elapsed_ = static_cast<double>(std::max(normalizedTime, 0.0f) * s->length);
    return true;
}

const Animator::State* Animator::FindState(std::string_view name) const {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

float Animator::ClipLength(std::string_view state) const {
    const State* s = FindState(state);
    return s ? s->length : 0.0f;
}

float Animator::stateTime() const {
    const State* s = FindState(current_);
    // With a 2 s looping clip, elapsed_ 5 reads as 1.
    if (s && s->loop && s->length > kMinLoopLength) return float(std::fmod(elapsed_, double(s->length)));
    return float(elapsed_);
}

float Animator::normalizedTime() const {
    const State* s = FindState(current_);
    if (!s || s->length <= 0) return 0;
    return stateTime() / s->length;
}

void Animator::Enter(const std::string& state) {
    // Copy first: the name may live in a state that a callback below replaces.
    std::string name = state;
    current_ = name;
    elapsed_ = 0;
    ++entries_;
    const uint64_t entry = entries_;
    // Indexing stays valid when a callback adds events, and the size is read afresh, so a new
    // time-0 event for this state fires in this same loop. Negative times count as 0.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        if (events_[i].state != name || events_[i].time > 0) continue;
        auto fire = events_[i].fire;  // a callback may add events and move the list
        if (fire) fire();
        if (entries_ != entry) return;  // the callback switched state
    }
}

// Fires the events in (from, to]. Leaving out the lower end means an event on a frame boundary
// fires once, and one at time 0 is left to Enter on the first pass.
void Animator::FireBetween(double from, double to) {
    const State* s = FindState(current_);
    if (!s) return;
    const bool loop = s->loop && s->length > kMinLoopLength;
    const double len = s->length;
    struct Due {
        double at;
        std::size_t index;
    };
    // Collected first and fired afterwards, so callbacks cannot disturb the search. The indices
    // stay good because events are only appended.
    std::vector<Due> due;
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const ClipEvent& e = events_[i];
        if (e.state != current_) continue;
        const double t = std::max(0.0, double(e.time));
        if (!loop) {
            if (t > from && t <= to) due.push_back({t, i});
            continue;
        }
        if (to < t) continue;
        // Passes at t + k*len, k >= 0, that fall in (from, to].
        double kFirst = std::max(0.0, std::floor((from - t) / len) + 1);
        // With len 2, t 0.5, from 0.4 and to 4.6, kFirst is 0 and kLast is 2, giving passes at
        // 0.5, 2.5 and 4.5. With t 0 and from 0, kFirst is 1, so the first pass here is the wrap
        // at 2.
        double kLast = std::floor((to - t) / len);
        for (double k = kFirst; k <= kLast && k < kFirst + kMaxPassesPerFrame; k += 1) due.push_back({t + k * len, i});
    }
    if (due.empty()) return;
    // Passes were gathered event by event: 0.5 and 1.5 in a 2 s loop may arrive as 0.5, 2.5, 1.5,
    // 3.5. Sorting restores time order, and stability keeps ties in the order added.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    const uint64_t entry = entries_;
    for (const Due& d : due) {
        auto fire = events_[d.index].fire;
        if (fire) fire();
        // The remaining passes belong to the state just left, so they are dropped.
        if (entries_ != entry) return;
    }
}

void Animator::Update() {
    if (states_.empty()) return;
    // Done before the step is tested, so a state change still takes effect while time stands
    // still.
    if (current_.empty() || (!forced_ && ChosenState() != current_)) Enter(ChosenState());
    const double step = FrameDelta(*this) * double(std::max(0.0f, speed));
    if (step <= 0) return;
    const double from = elapsed_;
    // Moved on before events fire, so a callback that calls Play keeps its restart at 0.
    elapsed_ += step;
    FireBetween(from, elapsed_);
}

void Animator::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("speed", speed);
    r.Op("SetBool", 2, [this](const OpArgs& a, std::string& error) -> std::string {
        bool v = false;
        // SetBool ignores an unknown name silently; the operation reports it to the caller.
        if (!HasParameter(a[0])) error = "no parameter '" + a[0] + "'";
        else if (!detail::ParseArg(a[1], v)) error = "expects true or false, got '" + a[1] + "'";
        else SetBool(a[0], v);
        return {};
    });
    r.Op("GetBool", 1, [this](const OpArgs& a, std::string& error) -> std::string {
        if (!HasParameter(a[0])) {
            error = "no parameter '" + a[0] + "'";
            return {};
        }
        return GetBool(a[0]) ? "1" : "0";
    });
    r.Op("Play", 1, [this](const OpArgs& a, std::string& error) -> std::string {
        if (!Play(a[0])) error = "no state '" + a[0] + "'";
        return {};
    });
    r.Op("ResetAllParameters", 0, [this](const OpArgs&, std::string&) -> std::string {
        ResetAllParameters();
        return {};
    });
    r.Op("currentState", 0, [this](const OpArgs&, std::string&) { return current_; });
    r.Op("stateTime", 0, [this](const OpArgs&, std::string&) { return detail::FormatFloat(stateTime()); });
    r.Op("parameters", 0, [this](const OpArgs&, std::string&) {
        std::string out;
        for (auto& p : params_) out += (out.empty() ? "" : " ") + p.name + (p.value ? "=1" : "=0");
        return out;
    });
}

const ClipPlayer::Clip* ClipPlayer::Find(std::string_view name) const {
    for (auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

bool ClipPlayer::Play(std::string_view clip) {
    const Clip* c = Find(clip);
    if (!c) return false;
    playing_ = c->name;
    time_ = 0;
    return true;
}

void ClipPlayer::Stop() {
    playing_.clear();
    time_ = 0;
}

bool ClipPlayer::IsPlaying(std::string_view clip) const { return !playing_.empty() && playing_ == clip; }

float ClipPlayer::ClipLength(std::string_view clip) const {
    const Clip* c = Find(clip);
    return c ? c->length : 0.0f;
}

void ClipPlayer::Start() {
    if (!playAutomatically.empty()) Play(playAutomatically);
}

void ClipPlayer::Update() {
    if (playing_.empty()) return;
    const Clip* c = Find(playing_);
    if (!c) {  // the clip list was edited under us
        Stop();
        return;
    }
    time_ += float(FrameDelta(*this));
    if (time_ < c->length) return;
    // Keeps the overshoot so the loop holds its rhythm: a 1 s clip at 1.3 goes on from 0.3.
    if (c->loop && c->length > float(kMinLoopLength))
        time_ = std::fmod(time_, c->length);
    else
        Stop();
}

void ClipPlayer::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("playAutomatically", playAutomatically);
    r.Op("Play", 1, [this](const OpArgs& a, std::string& error) -> std::string {
        if (!Play(a[0])) error = "no clip '" + a[0] + "'";
        return {};
    });
    r.Op("Stop", 0, [this](const OpArgs&, std::string&) -> std::string {
        Stop();
        return {};
    });
    r.Op("playing", 0, [this](const OpArgs&, std::string&) { return playing_; });
    r.Op("isPlaying", 0, [this](const OpArgs&, std::string&) -> std::string { return isPlaying() ? "1" : "0"; });
}

}  // namespace wumple::platform
