// The texts that show a mini-game's points (the playing screen's, the win panel's), as a
// decimal integer; touched only when the points change.
#pragma once

#include <climits>
#include <string>
#include <vector>

#include "platform/ui/Text.h"

namespace wumple {

struct ScoreTexts {
    std::vector<platform::Text*> texts;

    void Show(int score) {
        if (score == shown_) return;
        shown_ = score;
        const std::string s = std::to_string(score);
        for (platform::Text* t : texts)
            if (t) t->text = s;
    }

private:
    int shown_ = INT_MIN;
};

}  // namespace wumple
