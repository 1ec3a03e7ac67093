/*
 * Counts landed coins, sends the start event to analytics where there is one, and names the two
 * texts that show the score.
 */
#include "minigames/hp/HP_Score.h"

#include "platform/math/Math.h"
#include "platform/runtime/Services.h"
#include "platform/services/OutsideServices.h"
#include "platform/ui/Text.h"

namespace wumple {

// At the largest int the score stays there instead of overflowing.
void HP_Score::AddPoint() { hp_score = platform::SaturatingAdd(hp_score, 1); }

void HP_Score::Start() {
    if (platform::Analytics* a = services().analytics) {
        a->Event(kStartEvent);
        a->Flush();
    }
    texts_.texts = {scoreText, scoreTextWin};
}

void HP_Score::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("hp_score", hp_score);
    r.Field("scoreText", scoreText);
    r.Field("scoreTextWin", scoreTextWin);
    r.Op("AddPoint", this, &HP_Score::AddPoint);
}

}  // namespace wumple
