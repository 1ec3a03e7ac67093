#include "creature/Weapon.h"

#include "platform/scene/GameObject.h"

#include "creature/Attack.h"
#include "creature/AttackSound.h"
#include "creature/Levels.h"
#include "creature/WallFall.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Services.h"
#include "platform/scene/Scene.h"

namespace wumple {

void Weapon::Update() {
    const int level = levels ? levels->CurrentLevel() : 1;
    curBulletLev = level == 3 ? bulletTemplateLev3 : level == 2 ? bulletTemplateLev2 : bulletTemplateLev1;
    const platform::Input* input = services().input;
    if (!input || !input->GetPointerDown()) return;
    if (!attack || !attack->isAttack || !wallFall || !wallFall->isFall) return;
    Shoot(input->pointerPosition());
}

void Weapon::Shoot(platform::Vec2 screen) {
    platform::Camera* cam = platform::Camera::Main(scene());
    if (!cam || !curBulletLev || !spawnBullet) return;
    const platform::Screen* sc = services().screen;
    const platform::Ray ray = cam->ScreenPointToRay(screen, sc ? sc->width : 1280, sc ? sc->height : 720);
    platform::RaycastHit hit;
    const platform::Vec3 target = scene().physics().Raycast(ray, 1000, hit) ? hit.point : platform::Vec3{};
    if (attackSound && attackSound->audioSource)
        attackSound->audioSource->PlayOneShot(attackSound->Shot(levels ? levels->CurrentLevel() : 1));
    platform::GameObject* bullet = scene().Instantiate(*curBulletLev, spawnBullet);
    bullet->transform().localPosition = {};
    bullet->SetActive(true);
    const platform::Vec3 muzzle = spawnBullet->transform().position();
    if (auto* body = bullet->GetComponent<platform::Rigidbody>()) {
        body->AddForce((target - muzzle) * shootForce, platform::ForceMode::Impulse);
        // From here on it flies by itself (Bullet): a body this fast would give every body in
        // the room the world's most substeps each frame, and its sweep is its contact test.
        body->isKinematic = true;
    }
}

void Weapon::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("curBulletLev", curBulletLev);
    r.Field("bulletTemplateLev1", bulletTemplateLev1);
    r.Field("bulletTemplateLev2", bulletTemplateLev2);
    r.Field("bulletTemplateLev3", bulletTemplateLev3);
    r.Field("spawnBullet", spawnBullet);
    r.Field("shootForce", shootForce);
    r.Field("attack", attack);
    r.Field("attackSound", attackSound);
    r.Field("levels", levels);
    r.Field("wallFall", wallFall);
}

}  // namespace wumple
