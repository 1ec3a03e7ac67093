// One goal row of the detail panel: its number, its text and picture in two looks, done or not.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Text;
class Image;
}  // namespace wumple::platform

namespace wumple {

class Task : public platform::Component {
    WUMPLE_COMPONENT(Task)
public:
    platform::Text* noDoneText = nullptr;
    platform::Text* DoneText = nullptr;
    platform::Text* taskNumber = nullptr;
    platform::GameObject* NoDoneTaskObj = nullptr;
    platform::GameObject* DoneTaskObj = nullptr;
    platform::Image* imageTaskDone = nullptr;
    platform::Image* imageTaskNoDone = nullptr;

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
