#include "store/StoreBalance.h"

#include <string>

#include "platform/ui/Text.h"
#include "store/ScoreCoinsMain.h"

namespace wumple {

void StoreBalance::Update() {
    // Only a change of balance touches the text, so a steady panel lays out nothing anew.
    if (!scoreCoinsMain || !balanceText || scoreCoinsMain->scoreMainInt == shown_) return;
    shown_ = scoreCoinsMain->scoreMainInt;
    balanceText->text = std::to_string(shown_);
}

void StoreBalance::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("scoreCoinsMain", scoreCoinsMain);
    r.Field("balanceText", balanceText);
}

}  // namespace wumple
