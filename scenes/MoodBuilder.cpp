#include "scenes/MoodBuilder.h"

#include "content/models/ModelBuilder.h"
#include "content/textures/TexturePatterns.h"
#include "core/AgePlayer.h"
#include "core/EnableMenuAge.h"
#include "core/ParametrsMain.h"
#include "core/Wumple.h"
#include "creature/CloudMessages.h"
#include "pet/BackGroundSound.h"
#include "pet/Bedroom.h"
#include "pet/Blink.h"
#include "pet/CloudFlash.h"
#include "pet/EmotionOnCloud.h"
#include "pet/GameSound.h"
#include "pet/HappyEffectHeart.h"
#include "pet/MainEmocions.h"
#include "pet/PointTearsL.h"
#include "pet/PointTearsR.h"
#include "pet/UI_Sounds.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/Gift.h"
#include "rewards/GiftHint.h"
#include "rewards/GiftMaterial.h"
#include "rooms/ClipWobble.h"
#include "store/Coin3D.h"
#include "store/CoinFlight.h"
#include "store/CoinMenuAnim.h"
#include "store/ScoreCoinsMain.h"

namespace wumple::main_scene {

using namespace platform;

namespace {

AudioSource* Source(Scene& s, GameObject* parent, const std::string& name, bool loop = false) {
    auto* src = s.CreateObject(name, parent)->AddComponent<AudioSource>();
    src->loop = loop;
    return src;
}

ParticleEffect* Tears(Scene& s, GameObject* parent, const std::string& name) {
    GameObject* o = s.CreateObject(name, parent);
    o->SetActive(false);
    // Big, deep-blue drops that leave the eye slowly and run down the cheek: they must read
    // against a red-tinted face at a glance.
    auto* fx = o->AddComponent<ParticleEffect>();
    fx->startColor = Color(0.25f, 0.55f, 1.0f, 1.0f);
    fx->endColor = Color(0.45f, 0.75f, 1.0f, 0.0f);
    fx->rate = 9;
    fx->lifetime = 0.9f;
    fx->speed = 0.12f;
    fx->spreadDegrees = 15;
    fx->size = 0.075f;
    fx->gravity = {0, -0.9f, 0};
    return fx;
}

// The skin material that the moods tint: every part of a pig shares the body's.
MaterialPtr SkinOf(GameObject* model) {
    GameObject* body = content::ModelBuilder::FindPart(model, "Body");
    if (!body) return nullptr;
    auto* r = body->GetComponent<MeshRenderer>();
    return r ? r->sharedMaterial : nullptr;
}

}  // namespace

void BuildSounds(Scene& s, Kit& kit, Core& c) {
    GameObject* obj = s.CreateObject("GameSound");
    auto* gs = obj->AddComponent<GameSound>();
    gs->AudioSource = c.effects;
    gs->audioSourceEmotion = c.voice;
    gs->EatAudioSource = Source(s, c.pet, "EatAudio", true);
    gs->CryAudioSource = Source(s, c.pet, "CryAudio", true);
    gs->SleepAudioSource = Source(s, c.pet, "SleepAudio", true);
    gs->SleepHrap = Source(s, c.pet, "SnoreAudio", true);
    gs->HospitalAudioSource = Source(s, obj, "HospitalAudio", true);
    gs->LoadClips(kit.sounds);
    c.gameSound = gs;
    c.agePlayer->gameSound = gs;

    GameObject* ui = s.CreateObject("UI_Sounds");
    c.uiSounds = ui->AddComponent<UI_Sounds>();
    c.uiSounds->audioSource = ui->AddComponent<AudioSource>();
    c.uiSounds->LoadClips(kit.sounds);

    GameObject* music = s.CreateObject("BackGroundSound");
    auto* bg = music->AddComponent<BackGroundSound>();
    auto* src = music->AddComponent<AudioSource>();
    src->loop = true;
    src->playOnAwake = true;
    src->volume = 0.45f;
    bg->audioSource = src;
    bg->bedroom = c.bedroom;
    bg->LoadClips(kit.sounds);
    c.music = bg;
}

void BuildMoods(Scene& s, Kit& kit, Core& c) {
    GameObject* obj = s.CreateObject("MainEmocions", c.pet);
    auto* mood = obj->AddComponent<MainEmocions>();
    mood->agePlayer = c.agePlayer;
    mood->wumple = c.wumple;
    mood->bedroom = c.bedroom;
    mood->parametrsMain = c.amounts;
    mood->GameSound = c.gameSound;
    // The moods tint the skin through the material colour (white = the pig's own look), so the
    // skin's colour moves into its textures: a plain one, and one with mud spots.
    for (GameObject* model : c.agePlayer->PlayerStages) {
        MaterialPtr skin = SkinOf(model);
        TexturePtr clean, dirty;
        if (skin) {
            const Color own = skin->color;
            clean = content::TexturePatterns::Checks(own, own, 2, 8);
            dirty = content::TexturePatterns::Dots(own, Color::Hex(0x9a7452), 5, 0.2f, 128);
            skin->color = Color::White();
            skin->mainTexture = clean;
        }
        mood->StageMaterials.push_back(skin);
        mood->DirtyTextures.push_back(dirty);
        mood->CleanTextures.push_back(clean);
        if (GameObject* l = content::ModelBuilder::FindPart(model, "TearPointL")) l->AddComponent<PointTearsL>();
        if (GameObject* r = content::ModelBuilder::FindPart(model, "TearPointR")) r->AddComponent<PointTearsR>();
    }
    mood->TearsLeft = Tears(s, c.pet, "TearsLeft");
    mood->TearsRight = Tears(s, c.pet, "TearsRight");
    c.emotions = mood;

    auto* blink = obj->AddComponent<Blink>();
    for (const MaterialPtr& m : mood->StageMaterials)
        if (m) blink->materials.push_back(m);

    GameObject* heartObj = s.CreateObject("Hearts", c.pet);
    heartObj->transform().localPosition = {0, 0.9f, 0.2f};
    auto* hearts = heartObj->AddComponent<ParticleEffect>();
    hearts->sprite = kit.icons->Get("heart");
    hearts->startColor = Color(1, 0.45f, 0.6f, 1);
    hearts->endColor = Color(1, 0.45f, 0.6f, 0);
    hearts->loop = false;
    hearts->duration = 0.6f;
    hearts->rate = 10;
    hearts->size = 0.12f;
    hearts->speed = 0.6f;
    auto* heart = heartObj->AddComponent<HappyEffectHeart>();
    heart->heartEffect = hearts;
    heart->wumple = c.wumple;

    // The thought cloud above the pet: the need cloud, and the emotion cloud that replaces it
    // while the pet reacts to touch.
    GameObject* clouds = s.CreateObject("Clouds", c.canvas);
    Place(clouds, {0.5f, 0.5f}, {170, 170}, {150, 110});
    GameObject* needCloud = UiImage(s, "NeedCloud", clouds, {0.5f, 0.5f}, {0, 0}, {150, 110}, Color(1, 1, 1, 0.92f));
    needCloud->GetComponent<Image>()->sprite = kit.icons->Get("cloud");
    auto* messages = clouds->AddComponent<CloudMessages>();
    messages->cloudObj = needCloud;
    messages->isOn = false;  // with no creature wired, the cloud only hides: the pet has no need pictures yet
    GameObject* emotionCloud = UiImage(s, "EmotionCloud", clouds, {0.5f, 0.5f}, {0, 0}, {150, 110}, Color::White());
    emotionCloud->GetComponent<Image>()->sprite = kit.icons->Get("cloud");
    GameObject* picture = UiImage(s, "Picture", emotionCloud, {0.5f, 0.5f}, {0, 4}, {64, 64}, Color::White());
    emotionCloud->SetActive(false);
    auto* onCloud = clouds->AddComponent<EmotionOnCloud>();
    onCloud->cloudMessages = messages;
    onCloud->emotionCloud = emotionCloud;
    onCloud->imageCloud = picture->GetComponent<Image>();
    onCloud->angrySprite = kit.icons->Get("close");
    onCloud->happySprite = kit.icons->Get("happiness");
    onCloud->heartSprite = kit.icons->Get("heart");
    // The cloud's outline flashes to catch the eye.
    GameObject* outline = UiImage(s, "Outline", emotionCloud, {0.5f, 0.5f}, {0, 0}, {160, 120}, Color(1, 0.8f, 0.3f, 0.5f));
    outline->SetSiblingIndex(0);
    auto* flash = emotionCloud->AddComponent<CloudFlash>();
    flash->outline = outline->GetComponent<Image>();
}

void BuildWallet(Scene& s, Kit& kit, Core& c) {
    // The coin counter in the menu bar, beside the age icon.
    GameObject* counter = UiImage(s, "CoinCounter", c.canvas, {1, 1}, {-252, -16}, {170, 64}, Color::Hex(0xfff7f0, 0.95f));
    counter->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
    UiImage(s, "CoinIcon", counter, {0, 0.5f}, {8, 0}, {52, 52}, Color::White())->GetComponent<Image>()->sprite =
        kit.icons->Get("coin");
    Text* score = UiText(s, "Score", counter, {1, 0.5f}, {-10, 0}, {100, 56}, "0", 34);
    score->alignH = TextAlignH::Right;
    score->color = Color::Hex(0x6b4a2b);
    auto* counterAnim = counter->AddComponent<Animator>();
    counterAnim->AddParameter("Coins_Anim");
    counterAnim->AddState({"Idle", 1.0f, true, ""});
    counterAnim->AddState({"Bump", 0.5f, false, "Coins_Anim"});
    c.menus->deactivateMenu.push_back(counter);

    GameObject* walletObj = s.CreateObject("ScoreCoinsMain");
    c.wallet = walletObj->AddComponent<ScoreCoinsMain>();
    c.wallet->scoreMainMenu = score;
    c.wallet->missionCoin = c.missionCoin;
    c.coinMenu = counter->AddComponent<CoinMenuAnim>();
    c.coinMenu->coinMenuAnimator = counterAnim;
    c.coinMenu->ui_sounds = c.uiSounds;

    // The coin that pops up over whatever gives one; copied to where it is needed.
    GameObject* tmpl = s.CreateObject("Coin3DTemplate");
    tmpl->SetActive(false);
    tmpl->MarkTemplate();
    auto gold = content::ModelBuilder::MakeMaterial("Coin", Color::Hex(0xffc93c), Shading::Toon, 0.5f);
    gold->emissionColor = Color(0.25f, 0.18f, 0.0f);
    GameObject* coin = Shape(s, "Coin", tmpl, kit.meshes.Cylinder(0.12f, 0.03f, 24), gold, {0, 0.3f, 0});
    coin->transform().localRotation = Quat::Euler(90, 0, 0);
    auto* coin3d = tmpl->AddComponent<Coin3D>();
    coin3d->coinObj = coin;
    coin3d->coinAnimClip = 0.8f;
    coin->AddComponent<CoinFlight>()->seconds = coin3d->coinAnimClip;
    coin->SetActive(false);
    coin3d->coinMenuAnimator = counterAnim;
    coin3d->scoreCoinsMain = c.wallet;
    coin3d->missionCoin = c.missionCoin;
    coin3d->audioSource = c.uiSounds->audioSource;
    coin3d->kassa = kit.sounds.Get("kassa");
}

void BuildGift(Scene& s, Kit& kit, Core& c) {
    GameObject* box = c.agePlayer->PlayerStages.front();
    auto* gift = box->AddComponent<Gift>();
    gift->agePlayer = c.agePlayer;
    gift->eggObj = c.agePlayer->PlayerStages[1];
    gift->audioSource = c.effects;
    gift->animator = box->GetComponent<Animator>();
    gift->pickAnim = gift->animator->ClipLength("Pick");
    gift->tuk_Sound = kit.sounds.Get("PickEgg");
    gift->pick_Sound = kit.sounds.Get("clickSound");
    gift->finish_Sound = kit.sounds.Get("doneSound");
    // The box knocks as it shakes and sparkles as it opens.
    gift->animator->AddEvent("Pick", 0.1f, [gift] { gift->TukSound(); });
    gift->animator->AddEvent("Finish", 0.3f, [gift] { gift->EffectGrow(); });
    // Each counted tap rocks the box on its base for as long as the tap reaction runs; the egg
    // tap's state, which a tap on the box also sets, starts the same rock, so it shows at once.
    auto* shake = box->AddComponent<ClipWobble>();
    shake->animator = gift->animator;
    shake->states = {"PickEgg", "Pick"};
    shake->seconds = gift->pickAnim - 0.1f;
    shake->axis = {0, 0, 1};
    shake->degrees = 12;
    shake->hop = 0.04f;
    shake->swings = 2.5f;
    if (GameObject* boxPart = content::ModelBuilder::FindPart(box, "Box"))
        if (boxPart->GetComponent<MeshRenderer>()) boxPart->AddComponent<GiftMaterial>();
    // A new player is told what to do with the box until the first tap.
    GameObject* hints = s.CreateObject("GiftHint", c.canvas);
    hints->AddComponent<RectTransform>()->Stretch();
    auto* hint = hints->AddComponent<GiftHint>();
    hint->gift = gift;
    hint->hint = UiHint(s, kit, "TapHint", hints, {0.5f, 0.5f}, {0, 150}, {150, 64}, "Tap!", 34);
    c.gift = gift;
    c.agePlayer->gift = gift;
    c.agePlayer->giftOpen = [gift] { return gift->finishGift; };
}

}  // namespace wumple::main_scene
