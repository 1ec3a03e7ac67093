/*
 * Start reports the start event, if there is analytics to take it, and gives both labels to
 * texts_; Update then passes the current points on every frame, so other code simply changes
 * apg_score.
 */
#include "minigames/apg/APG_Score.h"

#include "platform/runtime/Services.h"
#include "platform/services/OutsideServices.h"

namespace wumple {

void APG_Score::Start() {
    if (platform::Analytics* a = services().analytics) {
        a->Event(kStartEvent);
        a->Flush();
    }
    texts_.texts = {scoreText, scoreTextWin};
}

void APG_Score::Update() { texts_.Show(apg_score); }

void APG_Score::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("apg_score", apg_score);
    r.Field("scoreText", scoreText);
    r.Field("scoreTextWin", scoreTextWin);
}

}  // namespace wumple
