/*
 * Makes SimplePhysicsWorld the world every caller gets; the scene argument goes unused.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/SimplePhysicsWorld.h"

namespace wumple::platform {

std::unique_ptr<PhysicsWorld> CreatePhysicsWorld(Scene&) { return std::make_unique<SimplePhysicsWorld>(); }

}  // namespace wumple::platform
