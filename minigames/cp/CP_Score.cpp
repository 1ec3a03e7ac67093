#include "minigames/cp/CP_Score.h"

#include "minigames/MiniGameHandBack.h"
#include "platform/runtime/Services.h"
#include "platform/scene/Reflect.h"
#include "platform/services/OutsideServices.h"

namespace wumple {

// The reset runs in Awake, before any Start: CP_FinishGame's Start then carries a saved score
// in on top of it, whichever of the two was made first.
void CP_Score::Awake() { cp_score = 0; }

void CP_Score::Start() {
    if (platform::Analytics* a = services().analytics) {
        a->Event(kStartEvent);
        a->Flush();
    }
    texts_.texts = {scoreText, scoreTextWin};
}

void CP_Score::Update() { texts_.Show(cp_score); }

void CP_Score::ExitCPGame() {
    if (const FinishRow* row = MiniGameHandBack::Row(kCPFinish, "ExitCPGame"))
        MiniGameHandBack::Finish(services(), kCPKeys, *row, cp_score, 0, nullptr);
}

void CP_Score::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("cp_score", cp_score);
    r.Field("scoreText", scoreText);
    r.Field("scoreTextWin", scoreTextWin);
    r.Op("ExitCPGame", this, &CP_Score::ExitCPGame);
}

}  // namespace wumple
