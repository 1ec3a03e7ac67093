#include "scenes/ToiletBuilder.h"

#include <string>

#include "content/models/KakaModel.h"
#include "content/sound/SoundBank.h"
#include "core/AgePlayer.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Scene.h"
#include "rooms/Bathroom.h"
#include "rooms/Coin3DKaka.h"
#include "rooms/Kaka.h"
#include "rooms/KakaRemove.h"
#include "rooms/TapArea.h"
#include "rooms/Vantuz.h"
#include "scenes/HouseBuilder.h"

namespace wumple::main_scene {

using namespace platform;

namespace {

// Where droppings lie on the bathroom floor, in the order they are used: the first four, all a
// pile can hold, are clear of the pet, the furniture and the room buttons in the camera's view;
// the last two sit nearer the toilet, for a scene that allows more.
const Vec3 kSpots[] = {{0.85f, 0, 0.55f},  {-0.75f, 0, 0.75f}, {1.25f, 0, -0.35f},
                       {-1.3f, 0, 0.3f},   {0.95f, 0, -1.35f}, {1.55f, 0, 0.35f}};
// Each turned its own way, so the piles do not look stamped.
const float kSpotYaw[] = {20, -35, 70, 5, -60, 140};

void BuildPlunger(Bathroom* bath, GameObject* room) {
    GameObject* plunger = room->Find("Vantuz");
    if (!plunger) return;
    auto* vantuz = plunger->AddComponent<Vantuz>();
    vantuz->animation = plunger->GetComponent<ClipPlayer>();
    bath->Vantuz = vantuz;
    // The bathroom plays the pump and its sound.
    if (auto* tap = plunger->GetComponent<TapArea>()) tap->onTap = [bath] { bath->VantuzA(); };
}

}  // namespace

void BuildToilet(Scene& s, Kit& kit, Core& c, const HouseParts& house, float timeToKaka) {
    Bathroom* bath = house.bathroomScript;
    GameObject* room = house.bathroom;
    if (!bath || !room) return;
    BuildPlunger(bath, room);

    GameObject* points = s.CreateObject("KakaPoints", room);
    std::vector<GameObject*> spots;
    for (std::size_t k = 0; k < std::size(kSpots); ++k) {
        GameObject* p = s.CreateObject("KakaPoint" + std::to_string(k), points);
        p->transform().localPosition = kSpots[k];
        p->transform().localRotation = Quat::Euler(0, kSpotYaw[k], 0);
        spots.push_back(p);
    }

    // The droppings lie under the bathroom, with the sound they make and the coin they give.
    GameObject* holder = s.CreateObject("KakaParent", room);
    holder->AddComponent<AudioSource>();
    auto* coin = holder->AddComponent<Coin3DKaka>();
    coin->coinObj = s.Find("Coin3DTemplate");
    // Coins in flight stay outside the room: leaving the bathroom does not cancel one.
    coin->parentCoin = s.CreateObject("KakaCoins", house.house);

    GameObject* manager = s.CreateObject("Kaka");
    auto* kaka = manager->AddComponent<Kaka>();
    GameObject* tmplHolder = s.CreateObject("KakaTemplate", manager);
    tmplHolder->SetActive(false);
    content::ModelBuilder b(s, kit.meshes);
    content::KakaModel model;
    GameObject* tmpl = model.Build(b, tmplHolder, "KakaDropping");
    tmpl->MarkTemplate();
    // A little larger than the pile, for a finger.
    auto* box = tmpl->AddComponent<BoxCollider>();
    box->size = {model.size * 1.5f, model.height() * 1.4f, model.size * 1.5f};
    box->center = {0, model.height() * 0.5f, 0};
    tmpl->AddComponent<KakaRemove>()->removeAudioClip = kit.sounds.Get("KakaAudio");

    kaka->KakaPointsTransforms = spots;
    kaka->kakaModel = tmpl;
    kaka->KakaParent = holder;
    kaka->timeToKaka = timeToKaka;
    kaka->wumple = c.wumple;
    kaka->timeGame = c.timeGame;
    kaka->agePlayer = c.agePlayer;
    kaka->bathroomRoom = room;
    if (c.agePlayer) c.agePlayer->DisableScripts.push_back(kaka);
    c.kaka = kaka;
}

}  // namespace wumple::main_scene
