/*
 * Exposes a goal row's links to the reflector; the row has no logic of its own and is filled by
 * Task_Instantiate.
 */
#include "missions/Task.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wumple {

void Task::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("noDoneText", noDoneText);
    r.Field("DoneText", DoneText);
    r.Field("taskNumber", taskNumber);
    r.Field("NoDoneTaskObj", NoDoneTaskObj);
    r.Field("DoneTaskObj", DoneTaskObj);
    r.Field("imageTaskDone", imageTaskDone);
    r.Field("imageTaskNoDone", imageTaskNoDone);
}

}  // namespace wumple
