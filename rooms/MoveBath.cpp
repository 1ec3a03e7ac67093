#include "rooms/MoveBath.h"

namespace wumple {

void MoveBath::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("inBath", inBath);
    r.Field("needSmallBath", needSmallBath);
}

}  // namespace wumple
