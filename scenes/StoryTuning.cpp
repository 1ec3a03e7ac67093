// The reminders' thresholds and texts and the end story's pages, checked like the rest of the
// tuning: a missing or empty text, a threshold outside 0..100 or a story without a page stops
// the game at start.
#include "scenes/MainTuning.h"
#include "scenes/TuningReader.h"

namespace wumple {

namespace {

// Matched by index with t.reminderThresholds, so the order here decides which threshold a value
// lands in.
constexpr const char* kThresholdKeys[] = {"valueHungerNotification", "valueToiletNotification", "valueSickNotification"};
// Stems of the text keys: "hungry" stands for hungryTitle and hungryBody. The index is also the
// slot in reminderTitles and reminderBodies.
constexpr const char* kReminderKeys[] = {"hungry", "dirty", "grown", "sick"};

// A text that says something: a string with more than spaces in it.
bool Text(tuning::Reader& rd, const toml::node* n, const std::string& name, std::string& out) {
    // The node must not be null, so callers look for the key first. For a non-string v is empty,
    // and the is_string() test keeps it from being dereferenced.
    const std::optional<std::string> v = n->value<std::string>();
    if (!n->is_string() || v->find_first_not_of(" \t") == std::string::npos) {
        rd.error = platform::DataErrorAt(rd.source, n, name + " must be a text that is not empty");
        return false;
    }
    out = *v;
    return true;
}

}  // namespace

// Fills t as it goes, so after a false return it may hold a mix of new and former values and
// should not be used.
bool ReadRemindersAndStory(const toml::table& root, tuning::Reader& rd, MainTuning& t) {
    const toml::table* reminders = rd.Section(root, "reminders");
    if (!reminders) return false;
    // Three thresholds plus a title and a body for four reminders make eleven accepted keys.
    std::vector<std::string> known(std::begin(kThresholdKeys), std::end(kThresholdKeys));
    for (const char* k : kReminderKeys) {
        known.push_back(std::string(k) + "Title");
        known.push_back(std::string(k) + "Body");
    }
    if (!rd.OnlyKnown(*reminders, "reminders", known)) return false;
    for (std::size_t i = 0; i < t.reminderThresholds.size(); ++i)
        if (!rd.Float(*reminders, "reminders", kThresholdKeys[i], 0, false, 100, false, "need points",
                      t.reminderThresholds[i]))
            return false;
    for (std::size_t i = 0; i < t.reminderTitles.size(); ++i) {
        const std::string title = std::string(kReminderKeys[i]) + "Title", body = std::string(kReminderKeys[i]) + "Body";
        // Both keys are looked up before Text runs, since Text dereferences the node it is given.
        for (const std::string* key : {&title, &body})
            if (!reminders->get(*key)) {
                rd.error = platform::DataErrorAt(rd.source, reminders, "[reminders] has no " + *key);
                return false;
            }
        if (!Text(rd, reminders->get(title), "reminders." + title, t.reminderTitles[i]) ||
            !Text(rd, reminders->get(body), "reminders." + body, t.reminderBodies[i]))
            return false;
    }

    const toml::table* story = rd.Section(root, "story");
    if (!story) return false;
    if (!rd.OnlyKnown(*story, "story", {"pages"})) return false;
    const toml::node* pages = story->get("pages");
    if (!pages || !pages->is_array()) {
        // Without a pages key there is no node to blame, so the error points at the section.
        rd.error = platform::DataErrorAt(rd.source, pages ? pages : story, "story.pages must be a list of texts");
        return false;
    }
    const toml::array& list = *pages->as_array();
    if (list.empty()) {
        rd.error = platform::DataErrorAt(rd.source, pages, "story.pages has no page: the story needs one at least");
        return false;
    }
    // Pages are appended, so whatever t held before has to go first. This waits until the list is
    // known to have entries.
    t.storyPages.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string line;
        // The index in the message counts from 0: a blank second page is reported as
        // story.pages[1].
        if (!Text(rd, list.get(i), "story.pages[" + std::to_string(i) + "]", line)) return false;
        t.storyPages.push_back(line);
    }
    return true;
}

}  // namespace wumple
