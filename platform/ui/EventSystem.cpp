#include "platform/ui/EventSystem.h"

namespace wumple::platform {

void EventSystem::Process(const Input&) { (void)scene_; }

}  // namespace wumple::platform
