// A mini-game's hearts: a row of heart icons, one per heart left, the first the one lost next.
// Held by the game's player component, whose fields they are.
#pragma once

#include <vector>

namespace wumple::platform {
class GameObject;
class Reflector;
}  // namespace wumple::platform

namespace wumple {

struct HeartRow {
    int healthCount = 3;     // hearts left; kept equal to the icons in the row
    int maxHealthCount = 5;  // most hearts there can be
    std::vector<platform::GameObject*> heartsList;  // the icons, first = the one lost next
    platform::GameObject* heartTemplate = nullptr;
    platform::GameObject* heartsObjParent = nullptr;
    float spacing = 56;  // canvas units from one icon to the next

    // healthCount icons, at the start of a game.
    void Create();
    // Takes the first icon away; true when that was the last heart.
    bool LoseHeart();
    // One more heart at the end of the row, unless it is full; false then.
    bool AddHeart();

    void Reflect(platform::Reflector& r);

private:
    platform::GameObject* NewIcon();
    void LayOut();
};

}  // namespace wumple
