// The real main scene with the house's rooms at hand: start at a stage, show a room, tap a
// piece of furniture where a finger would.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MainSceneFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "rooms/ChangeRoom.h"

namespace wumple::testing {

enum Room { kKitchen = 0, kBathroom = 1, kBedroom = 2, kHospital = 3, kLiving = 4 };

struct House : MainGame {
    // A save at `stage`, started and run for one frame.
    void StartAt(int stage, bool tutorialFinished = true) {
        SaveStage(stage, 80, tutorialFinished);
        Start();
        Frames(1);
    }
    ChangeRoom& rooms() { return Get<ChangeRoom>(); }
    GameObject* room(int entry) { return rooms().Rooms[static_cast<std::size_t>(entry)]; }
    std::vector<int> Shown() {
        std::vector<int> out;
        for (std::size_t i = 0; i < rooms().Rooms.size(); ++i)
            if (rooms().Rooms[i]->activeSelf()) out.push_back(int(i));
        return out;
    }
    void Go(int entry) {
        rooms().ChangeRoomObj(entry);
        Frames(1);
    }
    GameObject& Obj(const std::string& path) {
        GameObject* o = scene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // A press and release on the screen where `world` is, as a finger would do it.
    void TapAt(Vec3 world) {
        Camera* cam = Camera::Main(scene());
        ASSERT_NE(cam, nullptr);
        const Screen& screen = engine->screen();
        const Vec3 p = cam->WorldToScreenPoint(world, screen.width, screen.height);
        ASSERT_GT(p.z, 0);
        engine->input().QueuePointer(PointerAction::Down, {p.x, p.y});
        engine->input().QueuePointer(PointerAction::Up, {p.x, p.y});
        Frames(1);
    }
    // The middle of the object's box collider (or a point inside it, in the collider's units).
    void Tap(const GameObject& o, Vec3 offset = {}) {
        auto* box = o.GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr) << o.name();
        TapAt(o.transform().TransformPoint(box->center + offset));
    }
};

}  // namespace wumple::testing
