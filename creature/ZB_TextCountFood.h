// A food slot's stock on its badge.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "rooms/FoodButton.h"

namespace wumple {

// Finds both its own Text and the FoodButton above it anew each frame, so neither needs wiring in
// the scene.
class ZB_TextCountFood : public platform::Component {
    WUMPLE_COMPONENT(ZB_TextCountFood)
public:
    void Update() override {
        auto* text = gameObject()->GetComponent<platform::Text>();
        auto* food = gameObject()->GetComponentInParent<FoodButton>();
        if (!text || !food) return;
        const std::string count = std::to_string(food->countProduct);
        // Assigned only on a change, so an unchanged stock leaves the label alone.
        if (text->text != count) text->text = count;
    }
};

}  // namespace wumple
