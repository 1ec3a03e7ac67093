#include "store/StoreBalance.h"

#include <string>

#include "platform/ui/Text.h"
#include "store/ScoreCoinsMain.h"

namespace wumple {

void StoreBalance::Update() {
    if (scoreCoinsMain && balanceText) balanceText->text = std::to_string(scoreCoinsMain->scoreMainInt);
}

void StoreBalance::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("scoreCoinsMain", scoreCoinsMain);
    r.Field("balanceText", balanceText);
}

}  // namespace wumple
