/*
 * Lists the bank's clips as data: each row ties a name to a member of the class and to a second
 * name, which differs from the first only for the door.
 */
#include "creature/Room_sounds.h"

namespace wumple {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A new clip member needs its own row.
const std::vector<Room_sounds::ClipField>& Room_sounds::ClipFields() {
    // The door, siren, till, refusal and coin are the house's own sounds.
    static const std::vector<ClipField> fields = {
        {"door", &Room_sounds::door, "DoorOpenAudio"},
        {"siren", &Room_sounds::siren, "siren"},
        {"kassa", &Room_sounds::kassa, "kassa"},
        {"pickBrain", &Room_sounds::pickBrain, "pickBrain"},
        {"wallFall", &Room_sounds::wallFall, "wallFall"},
        {"wallBam", &Room_sounds::wallBam, "wallBam"},
        {"molnia", &Room_sounds::molnia, "molnia"},
        {"cancel", &Room_sounds::cancel, "cancel"},
        {"addCoin", &Room_sounds::addCoin, "addCoin"},
        {"addDevelopment", &Room_sounds::addDevelopment, "addDevelopment"},
    };
    return fields;
}

}  // namespace wumple
