// The singing toilet creature: a porcelain bowl on a pedestal with a face on its tank, pipe arms
// and a lid for a lip. One body plan for all three levels, so the three read as one creature
// growing: the look adds the glitches of the second level and the wear of the third. Origin at
// the floor, face towards +Z, about one unit tall at size 1.
#pragma once

#include <string>
#include <vector>

#include "content/models/ModelBuilder.h"

namespace wumple::content {

struct ToiletModel {
    enum class Look { Young, Glitch, Broken };

    Look look = Look::Young;
    float size = 1.0f;
    platform::Color porcelain = platform::Color::Hex(0xf4f8ff);
    platform::Color seat = platform::Color::Hex(0x7cc8ff);
    platform::Color cheeks = platform::Color::Hex(0xff9fb5);
    float eyeSize = 1.0f;

    // The zorbo, glitch_toilet and kelvo_broken of the three creature levels.
    static ToiletModel Level(int level);

    // Parts every look has, by these names; the poses move them. "Model" is the whole-body pivot.
    static const std::vector<std::string>& PartNames();

    // Root (named `name`) -> "Model" -> Base, Bowl, Seat, Lid, Tank (TankLid, Button, Handle,
    // EyeL, EyeR, Mouth, Cheeks), ArmL, ArmR and the look's extras.
    platform::GameObject* Build(ModelBuilder& b, platform::GameObject* parent, std::string name = "Toilet") const;
    // Height of the tank's top, where a thought cloud or a reward starts.
    float height() const { return 1.1f * size; }
};

// The creature's parasite: a little green slug with eyes on stalks. Origin at the floor, face
// towards +Z, about 0.2 units tall.
struct ParasiteModel {
    platform::Color color = platform::Color::Hex(0x9ee06a);
    platform::Color spots = platform::Color::Hex(0x6fbf4a);

    static const std::vector<std::string>& PartNames();
    // Root -> "Model" -> Body, Head (StalkL, StalkR with the eyes, Mouth), Tail.
    platform::GameObject* Build(ModelBuilder& b, platform::GameObject* parent, std::string name = "Parasite") const;
};

}  // namespace wumple::content
