/*
 * Adds the end of the story to a house that is already built: the reset and effects helpers, and
 * on the oldest pig a ButtonFinish with its thought cloud and confirmation panel. BuildEndStory
 * copies pointers out of the core, the AgePlayer and the house, so these must be filled in before
 * it runs. A tap on the cloud or on an answer goes to ButtonFinish, which also holds the two
 * hidden objects. The handlers refer to that component directly, so it must outlive the cloud and
 * the panel.
 */
#include "scenes/EndStoryBuilder.h"

#include "content/models/ModelBuilder.h"
#include "content/sprites/SpriteAtlas.h"
#include "core/AgePlayer.h"
#include "core/ButtonFinish.h"
#include "core/Loading.h"
#include "core/OffEffectsObj.h"
#include "core/ResetEndGame.h"
#include "core/ResetGame.h"
#include "pet/LookAtWumple.h"
#include "pet/MainEmocions.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HouseBuilder.h"

namespace wumple {

using namespace platform;
using namespace main_scene;

namespace {

// The cloud over the grown pig: a tap asks whether the story ends.
GameObject* BuildEndCloud(Scene& s, Kit& kit, GameObject* canvas, ButtonFinish& finish) {
    GameObject* cloud = UiImage(s, "EndCloud", canvas, {0.5f, 0.5f}, {-210, 180}, {270, 180}, Color(1, 1, 1, 0.96f));
    cloud->GetComponent<Image>()->sprite = kit.icons->Get("cloud");
    Text* t = UiText(s, "Text", cloud, {0.5f, 0.5f}, {0, 8}, {200, 36}, "School time?", 26);
    t->color = kInk;
    t->bold = true;
    t->raycastTarget = false;
    UiIcon(s, kit, "Star", cloud, "star", {0.5f, 0.5f}, {0, -34}, {38, 38});
    UiButton(cloud, [&finish] { finish.PickEndCloud(); });
    // The cloud and its tap handler are complete before it is hidden; ButtonFinish gets the
    // pointer and can bring it up later.
    cloud->SetActive(false);
    // Drawn with the pet's thought clouds, under the menus and panels that open over the room.
    const auto& siblings = canvas->children();
    // A new child starts at the end of the list, on top of everything. With "Clouds" at index 3
    // the cloud moves to 4, just above it, and later siblings are drawn over it. If there is no
    // such sibling, it stays last.
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i]->name() == "Clouds") cloud->SetSiblingIndex(i + 1);
    return cloud;
}

GameObject* BuildConfirmation(Scene& s, Kit& kit, GameObject* canvas, ButtonFinish& finish) {
    // Low on the screen, so the pig shows above it while it waits for the answer.
    GameObject* panel = CardPanel(s, kit, "FinishGame", canvas, {760, 270});
    panel->GetComponent<RectTransform>()->anchoredPosition = {0, -210};
    InkText(s, "Title", panel, {0, -24}, {720, 56}, "Off to school?", 42, true);
    InkText(s, "Text", panel, {0, -80}, {720, 40}, "This ends the story, and a new gift box will wait for you.", 26, false);
    TextButton(s, kit, "Yes", panel, {0.5f, 0}, {-130, 26}, "Yes!", Color::Hex(0x7bc86c), [&finish] { finish.Button_Yes(); });
    TextButton(s, kit, "No", panel, {0.5f, 0}, {130, 26}, "Not yet", Color::Hex(0xc9a8b8), [&finish] { finish.Button_No(); });
    panel->SetActive(false);
    return panel;
}

// The grown pig looks up at the player while asked and nods its yes.
void AddEndPoses(Animator& anim) {
    anim.AddParameter("EndMenu");
    anim.AddParameter("LookBack");
    // This state loops over 2 s and shares its name with the parameter EndMenu. LookBack gets a
    // parameter but no state here.
    anim.AddState({"EndMenu", 2.0f, true, "EndMenu"});
}

}  // namespace

void BuildEndStory(Scene& s, Kit& kit, Core& c, const HouseParts& house) {
    AgePlayer& age = *c.agePlayer;
    GameObject* request = s.CreateObject("ResetGame");
    age.resetGame = request->AddComponent<ResetGame>();

    GameObject* end = s.CreateObject("EndStory");
    auto* reset = end->AddComponent<ResetEndGame>();
    reset->agePlayer = &age;
    // These are copies of the pointers as they are now; a later change in AgePlayer doesn't reach
    // them.
    reset->Stage01_0 = age.Stage01_0;
    reset->Stage01_1 = age.Stage01_1;
    reset->managerMissions = c.managerMissions;
    age.resetEndGame = reset;

    auto* effects = end->AddComponent<OffEffectsObj>();
    effects->agePlayer = &age;
    effects->bedroom = c.bedroom;
    if (c.emotions) {
        // Each tear effect is optional, and one that is absent leaves its field as it was.
        if (c.emotions->TearsLeft) effects->tearsLeft = c.emotions->TearsLeft->gameObject();
        if (c.emotions->TearsRight) effects->tearsRight = c.emotions->TearsRight->gameObject();
    }

    // With no stages there is no pig to carry the ending, so the cloud and the panel are not made,
    // but the reset and effects helpers above are already in place.
    if (age.PlayerStages.empty()) return;
    GameObject* pig = age.PlayerStages.back();
    auto* finish = pig->AddComponent<ButtonFinish>();
    // The lookup happens once, by name, so the bath canvas must have been created by now.
    finish->bathCanvas = s.Find("BathCanvas");
    finish->MainButtons = house.navBar;
    finish->saveAllPrefs = c.saveAll;
    finish->loading = c.loading;
    finish->AnimatorPig8 = pig->GetComponent<Animator>();
    if (finish->AnimatorPig8) AddEndPoses(*finish->AnimatorPig8);
    // An eye that isn't found in the model gets no component, and its field is left unset.
    if (GameObject* eye = content::ModelBuilder::FindPart(pig, "EyeL")) finish->LE = eye->AddComponent<LookAtWumple>();
    if (GameObject* eye = content::ModelBuilder::FindPart(pig, "EyeR")) finish->RE = eye->AddComponent<LookAtWumple>();
    // The component comes first because both builders bind their tap handlers to it.
    finish->endCloud = BuildEndCloud(s, kit, c.canvas, *finish);
    finish->FinishGame = BuildConfirmation(s, kit, c.canvas, *finish);
}

}  // namespace wumple
