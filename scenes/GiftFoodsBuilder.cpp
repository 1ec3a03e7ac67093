/*
 * Adds the gift foods' reactions to the food row that BuildFeeding has already laid out. The row's
 * slots are found by name, and their objects and the tuned reactions go into one GiftFoodsNOads
 * component, which the emotions component then points to. The older pigs' animators gain the state
 * one of the reactions needs. Without the food row nothing is built, so this has to run after the
 * feeding.
 */
#include "scenes/GiftFoodsBuilder.h"

#include <string>

#include "content/poses/Poses.h"
#include "content/sprites/SpriteAtlas.h"
#include "core/AgePlayer.h"
#include "pet/GameSound.h"
#include "pet/MainEmocions.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "rooms/GiftFoodsNOads.h"
#include "scenes/FeedingBuilder.h"
#include "scenes/HouseBuilder.h"
#include "scenes/MainTuning.h"

namespace wumple::main_scene {

using namespace platform;

namespace {

ParticleEffect* Puff(Scene& s, Kit& kit, GameObject* parent, const std::string& name, Vec3 at, const char* sprite,
                     Color from, Color to) {
    GameObject* o = s.CreateObject(name, parent);
    o->transform().localPosition = at;
    auto* fx = o->AddComponent<ParticleEffect>();
    fx->sprite = kit.icons->Get(sprite);
    fx->startColor = from;
    fx->endColor = to;
    // No steady emission: a puff is one burst of ten. Both callers pass an end colour with zero
    // alpha, so the particles fade out over their second of life.
    fx->rate = 0;
    fx->burst = 10;
    fx->lifetime = 1.0f;
    fx->speed = 0.5f;
    fx->spreadDegrees = 70;
    fx->size = 0.16f;
    return fx;
}

// The pigs' animators gain the fart; the burp is there already.
void AddPuk(Animator& anim) {
    // An animator that already has the parameter is left alone, so a second call adds no second
    // state.
    if (anim.HasParameter("Puk")) return;
    anim.AddParameter("Puk");
    anim.AddState({"Puk", content::DefaultClipLength("Puk"), false, "Puk"});
}

}  // namespace

void BuildGiftFoods(Scene& s, Kit& kit, Core& c, const HouseParts& house, const MainTuning& t) {
    // The path follows the names BuildFeeding gives its scroll view and the content inside it;
    // renaming either one there makes this return early.
    GameObject* row = house.foodMenu ? house.foodMenu->Find("Foods/Content") : nullptr;
    if (!row) return;
    // Stages 0 and 1 are passed over, and so is a later stage with no animator on its own object.
    for (std::size_t stage = 2; stage < c.agePlayer->PlayerStages.size(); ++stage)
        if (auto* anim = c.agePlayer->PlayerStages[stage]->GetComponent<Animator>()) AddPuk(*anim);

    GameObject* holder = s.CreateObject("GiftFoods");
    auto* gifts = holder->AddComponent<GiftFoodsNOads>();
    for (const std::string& name : GiftFoodSlots())
        if (GameObject* slot = row->Find(name)) gifts->FoodObjects.push_back(slot);
    for (const MainTuning::GiftFood& g : t.giftFoods) {
        ReactionsFoodsAds r;
        r.FoodAds = row->Find(g.food);
        r.otrizhka = g.otrizhka;
        r.puk = g.puk;
        r.happy = g.happy;
        r.be = g.be;
        r.Mmm = g.Mmm;
        gifts->FoodsVariants.push_back(r);
    }
    // The overlay the ad flavours put on a slot: a dimmed cover with the video badge.
    GameObject* cover = UiImage(s, "GiftAdsTemplate", house.foodMenu, {0.5f, 0.5f}, {0, 0}, {76, 76}, Color(0.3f, 0.2f, 0.25f, 0.6f));
    cover->GetComponent<Image>()->sprite = kit.icons->Get("button_round");
    UiIcon(s, kit, "AdVideo", cover, "ad_video", {0.5f, 0.5f}, {0, 0}, {44, 44});
    UiButton(cover, [gifts] { gifts->PickFoodAds(); });
    cover->SetActive(false);
    cover->MarkTemplate();
    gifts->adsTemplate = cover;

    // The cloud and the flowers come out of the pet, wherever it sits.
    gifts->pukEffect = Puff(s, kit, c.pet, "PukEffect", {0, 0.3f, -0.35f}, "cloud", Color(0.75f, 0.85f, 0.45f, 0.9f),
                            Color(0.65f, 0.75f, 0.4f, 0));
    gifts->flowerEffect = Puff(s, kit, c.pet, "FlowerEffect", {0, 1.0f, 0.2f}, "star", Color::Hex(0xff8fb0),
                               Color(1, 0.9f, 0.4f, 0));
    gifts->FoodMenuObj = house.foodMenu;
    gifts->MainEmocions = c.emotions;
    gifts->GameSound = c.gameSound;
    gifts->AgePlayer = c.agePlayer;
    // A source set earlier is kept; otherwise one is added on the holder.
    if (c.gameSound && !c.gameSound->FoodsAdsAudioSource)
        c.gameSound->FoodsAdsAudioSource = holder->AddComponent<AudioSource>();
    if (c.emotions) c.emotions->giftFoods = gifts;
}

}  // namespace wumple::main_scene
