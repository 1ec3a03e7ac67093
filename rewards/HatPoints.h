// What both wardrobes do with hat points: find them under the stage models, pick the one of the
// shown model, and put a copy of a hat template on it.
#pragma once

#include <vector>

namespace wumple::platform {
class GameObject;
}

namespace wumple::hat_points {

// Every object under `root` carrying the `hat` marker, shown or not, depth first.
std::vector<platform::GameObject*> List(platform::GameObject* root);
// The last listed point whose object is shown in the scene; null when none is.
platform::GameObject* Current(const std::vector<platform::GameObject*>& points);
// The hat the point holds, or null.
platform::GameObject* Worn(const platform::GameObject* point);
// Takes the worn hat off (destroyed at the end of the frame, gone from the point at once).
void TakeOff(platform::GameObject* point);
// The same for a hat known by itself; null does nothing.
void Remove(platform::GameObject* worn);
// A copy of the template on the point, at its position and rotation; null without a point.
platform::GameObject* PutOn(platform::GameObject* point, const platform::GameObject* hatTemplate);

}  // namespace wumple::hat_points
