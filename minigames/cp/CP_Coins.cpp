/*
 * Starts the coin flights on request and links their ring to the game's sound.
 */
#include "minigames/cp/CP_Coins.h"

#include "minigames/cp/CP_GameSound.h"
#include "minigames/cp/CP_Jump.h"
#include "minigames/cp/CP_Score.h"
#include "platform/scene/Reflect.h"

namespace wumple {

void CP_Coins::Awake() {
    // The pointer is copied at Awake, so a cp_GameSound set later is not heard.
    CP_GameSound* sound = cp_GameSound;
    coins.ring = [sound] {
        if (sound) sound->CoinDzin();
    };
}

void CP_Coins::CoinsStart(int count) {
    // A count of zero or less starts no sequence.
    if (count > 0) StartSequence(coins.Run(count));
}

void CP_Coins::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    coins.Reflect(r);
    r.Field("cp_Score", cp_Score);
    r.Field("cp_Jump", cp_Jump);
    r.Field("cp_GameSound", cp_GameSound);
    r.Op("CoinsStart", this, &CP_Coins::CoinsStart);
}

}  // namespace wumple
