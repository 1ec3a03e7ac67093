// The end story, in its own scene: a few pages read with the arrows, and on the last one the
// button that starts a new game, the pet back in its gift box.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wumple {

class ResetGame;
class Loading;

class EndGame : public platform::Component {
    WUMPLE_COMPONENT(EndGame)
public:
    std::vector<platform::GameObject*> EndStoryList;  // the pages
    int a = 0;                                        // the page shown, from 0
    platform::GameObject* ArrowLeft = nullptr;
    platform::GameObject* ArrowRight = nullptr;
    platform::GameObject* StartNewGame = nullptr;
    ResetGame* resetGame = nullptr;
    Loading* loading = nullptr;

    int LastPage() const { return static_cast<int>(EndStoryList.size()) - 1; }

    void PickNextArrow();
    void PickBackArrow();
    void PickNewGame();

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    void ShowPages();
};

}  // namespace wumple
