#include "pet/Bedroom.h"

namespace wumple {

void Bedroom::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("IsSleep", IsSleep);
    r.Field("SpeedSleep", SpeedSleep);
}

}  // namespace wumple
