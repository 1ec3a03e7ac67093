// The wardrobe's pictures: one icon per hat the crown and the party hat do not cover, the
// "no hat" option, and the picture of a hat offered for a rewarded ad.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "content/sprites/VectorCanvas.h"

namespace wumple::content {

using IconPainterMap = std::map<std::string, std::function<void(VectorCanvas&)>, std::less<>>;

// Adds "hat_plain", "hat_clown", "hat_povar", "hat_snail", "hat_carlson", "hat_indeec",
// "hat_patrick", "hat_vedma", "hat_angel", "hat_viking", "hat_off" and "ad_video".
void AddHatIcons(IconPainterMap& painters);

}  // namespace wumple::content
