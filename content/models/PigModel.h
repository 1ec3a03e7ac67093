// The pet: what a pig looks like (sizes, ears, tail, colours) and the builder that turns that
// into a tree of round parts. Origin at the feet, about one unit tall, face towards +Z.
#pragma once

#include <string>
#include <vector>

#include "content/models/ModelBuilder.h"

namespace wumple::content {

struct PigModel {
    float bodySize = 1.0f;
    float headSize = 1.0f;
    float snoutLength = 1.0f;
    float earSize = 1.0f;
    float earDroop = 0.5f;   // 0 pointy and upright .. 1 flopped over the eyes
    float legLength = 1.0f;
    float tailCurl = 1.25f;  // turns of the curly tail
    platform::Color color = platform::Color::Hex(0xf8b4c4);
    float cheeksBlush = 0.7f;  // 0 hides the cheeks
    float eyeSize = 1.0f;
    bool spots = false;
    platform::Color spotColor = platform::Color::Hex(0xe98aa3);

    // Parts every pig has, by these names; poses and game code look them up with
    // ModelBuilder::FindPart. "Model" is the pivot that whole-body poses move.
    static const std::vector<std::string>& PartNames();

    // Root (named `name`) -> "Model" -> Body, Head (Snout, ears, eyes, cheeks), legs, Tail.
    platform::GameObject* Build(ModelBuilder& b, platform::GameObject* parent, std::string name = "Pig") const;
};

}  // namespace wumple::content
