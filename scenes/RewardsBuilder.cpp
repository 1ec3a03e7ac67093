/*
 * Builds the hat part of the main scene: hidden hat templates, one of two wardrobe lists, and the
 * panels that offer and show a hat when the pet grows. BuildRewards runs the steps in order and
 * they pass results on through Core, so the order matters: the templates come first, the stage
 * wardrobe must exist before the age reward copies its pointer, and the reward wardrobe comes last
 * because it uses the opened gift panel. One hat index runs through templates, icons, captions and
 * list options, with "no hat" after the last hat.
 */
#include "scenes/RewardsBuilder.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/models/HatModel.h"
#include "content/models/ModelBuilder.h"
#include "content/sprites/SpriteAtlas.h"
#include "core/AgePlayer.h"
#include "core/AgeReward.h"
#include "core/EnableMenuAge.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/ChangeGiftHatImage.h"
#include "rewards/ChangeGiftHatImageAlt.h"
#include "rewards/ChangeGiftHatImageNOads.h"
#include "rewards/DropdownHat.h"
#include "rewards/DropdownHatAlt.h"
#include "rewards/DropdownHatNOads.h"
#include "rewards/Gardrobe.h"
#include "rewards/GardrobeAlt.h"
#include "rewards/GardrobeNOads.h"
#include "rewards/GardrobeHats.h"
#include "rewards/HatsProgress.h"
#include "rewards/hat.h"
#include "scenes/HouseBuilder.h"
#include "scenes/MainTuning.h"

namespace wumple {

using namespace platform;
using namespace main_scene;

namespace {


// The hats' pictures in the wardrobe's order.
constexpr std::array<const char*, GardrobeHats::kHats> kHatIcons = {
    "hat_crown", "hat_plain",   "hat_clown", "hat_povar", "hat_snail",  "hat_carlson",
    "hat_indeec", "hat_patrick", "hat_vedma", "hat_angel", "hat_viking", "hat_party"};
// Entry i names the hat drawn by kHatIcons[i], and the extra last entry is the "no hat" choice.
// Adding a hat means extending both arrays at the same index: a missing initialiser would compile
// and leave a null pointer.
constexpr std::array<const char*, GardrobeHats::kHats + 1> kHatCaptions = {
    "Crown", "Hat", "Clown", "Chef", "Snail", "Propeller", "Feathers", "Shamrock", "Witch", "Halo", "Viking", "Party",
    "No hat"};

// The hats as inactive templates the wardrobes copy, and the `hat` marker on every stage model.
std::vector<GameObject*> BuildHats(Scene& s, Kit& kit, Core& c) {
    GameObject* root = s.CreateObject("HatTemplates");
    root->SetActive(false);
    content::ModelBuilder b(s, kit.meshes);
    std::vector<GameObject*> templates;
    for (int i = 0; i < content::HatModel::Count(); ++i) {
        GameObject* t = content::HatModel::Build(b, root, i);
        // Each template is inactive in itself as well as under the inactive root.
        t->SetActive(false);
        t->MarkTemplate();
        templates.push_back(t);
    }
    root->MarkTemplate();
    // Models without a hat point are skipped, so a stage that can't wear a hat needs no special
    // case here.
    for (GameObject* model : c.agePlayer->PlayerStages)
        if (GameObject* point = content::ModelBuilder::FindPart(model, content::HatModel::kPointName))
            point->AddComponent<hat>();
    return templates;
}

// Fills the wardrobe with all the hats, ties its list to GardrobeHats and publishes both through
// Core and the age player. The age reward built afterwards reads c.gardrobeHats, so this has to
// run before it.
void BuildStageWardrobe(Scene& s, Kit& kit, Core& c, const std::vector<GameObject*>& templates) {
    GameObject* box = UiImage(s, "GardrobeHats", c.canvas, {1, 1}, {-20, -124}, {220, 58}, Color::Hex(0xfff7f0, 0.95f));
    box->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
    auto* dropdown = box->AddComponent<Dropdown>();
    dropdown->targetGraphic = box->GetComponent<Image>();
    dropdown->itemHeight = 40;
    // There is one caption more than there are icons: indexes 0 to 11 take their own hat's icon,
    // and index 12, "No hat", falls to "hat_off" instead of reading past the icon array.
    for (std::size_t i = 0; i < kHatCaptions.size(); ++i) {
        dropdown->options.push_back(kHatCaptions[i]);
        dropdown->optionImages.push_back(kit.icons->Get(i < kHatIcons.size() ? kHatIcons[i] : "hat_off"));
    }
    // Selects "no hat" silently, so that setting up the list doesn't count as the player's choice.
    dropdown->SetValueWithoutNotify(GardrobeHats::kNoHat);
    // Usable once the tutorial is over, as the other menus.
    dropdown->interactable = false;

    auto* g = box->AddComponent<GardrobeHats>();
    g->agePlayer = c.agePlayer;
    g->playerGeneral = c.pet;
    g->dropdown = dropdown;
    g->gameSound = c.gameSound;
    g->lockImage = kit.icons->Get("lock");
    // The slots are addresses of the wardrobe's own fields, listed in the templates' order.
    // Reordering one side alone would put a hat's model under another hat's caption.
    GameObject** slots[] = {&g->crownTemplate, &g->hatTemplate, &g->clownHat,   &g->povarHat,
                            &g->snailHat,      &g->carlsonHat,  &g->indeecHat,  &g->patrickHat,
                            &g->vedmaHat,      &g->angelHat,    &g->vikinHat,   &g->partyHat};
    // Stops at the shorter of the two lists, so with fewer models the remaining slots keep their
    // defaults.
    for (std::size_t i = 0; i < templates.size() && i < std::size(slots); ++i) *slots[i] = templates[i];
    // Sprites() yields pointers to the sprite fields, so writing through them fills the component
    // itself. They follow the order of kHatIcons.
    const auto sprites = g->Sprites();
    for (std::size_t i = 0; i < sprites.size(); ++i) *sprites[i] = kit.icons->Get(kHatIcons[i]);
    // The locks are worked out each time the list opens, so they follow the pet's age without
    // being refreshed in between.
    dropdown->onShow.AddListener([g] { g->UpdateLocksAge(); });
    dropdown->onValueChanged.AddListener([g](int) { g->OnValueChanged(); });

    c.menus->deactivateDropdowns.push_back(dropdown);
    c.menus->deactivateMenu.push_back(box);
    c.agePlayer->gardrobeHats = g;
    c.agePlayer->hatDropdown = dropdown;
    c.gardrobeHats = g;
}

// The flavour's three reward-wardrobe components.
struct RewardFlavour {
    // Held as base pointers, so the wiring below is the same code whichever flavour was added. The
    // components belong to their game objects, not to this struct.
    HatWardrobe* wardrobe;
    HatDropdown* dropdown;
    GiftHatImage* giftImage;
};

// W, D and G must derive from the three base types in RewardFlavour. The braces fix the order of
// creation: wardrobe, then list, then gift picture.
template <class W, class D, class G>
RewardFlavour AddFlavour(GameObject* holder, GameObject* list, GameObject* gift) {
    return {holder->AddComponent<W>(), list->AddComponent<D>(), gift->AddComponent<G>()};
}

// Picks the concrete classes for the ad flavour. Values other than Plain and Alt get the NOads
// set.
RewardFlavour AddFlavour(AdFlavour ads, GameObject* holder, GameObject* list, GameObject* gift) {
    switch (ads) {
        case AdFlavour::Plain: return AddFlavour<Gardrobe, DropdownHat, ChangeGiftHatImage>(holder, list, gift);
        case AdFlavour::Alt: return AddFlavour<GardrobeAlt, DropdownHatAlt, ChangeGiftHatImageAlt>(holder, list, gift);
        default: return AddFlavour<GardrobeNOads, DropdownHatNOads, ChangeGiftHatImageNOads>(holder, list, gift);
    }
}

// The reward wardrobe where the stage wardrobe would be: the crown, the six gift hats and
// "no hat". Its ad handler and offer controller join the scene with the ads; until then a hat
// offered for an ad stays offered.
void BuildRewardWardrobe(Scene& s, Kit& kit, Core& c, const std::vector<GameObject*>& templates, AdFlavour ads) {
    // The holder carries the wardrobe component and the box inside it the list, so the wardrobe
    // can address the box on its own through DropDownHat.
    GameObject* holder = s.CreateObject("Gardrobe", c.canvas);
    Place(holder, {1, 1}, {-20, -124}, {220, 58});
    GameObject* box = UiImage(s, "DropDownHat", holder, {0.5f, 0.5f}, {0, 0}, {220, 58}, Color::Hex(0xfff7f0, 0.95f));
    box->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
    auto* dropdown = box->AddComponent<Dropdown>();
    dropdown->targetGraphic = box->GetComponent<Image>();
    dropdown->itemHeight = 40;
    // Only the first kNoHat hats are offered: the crown and six gift hats take indexes 0 to 6, and
    // "No hat" follows at 7. Its caption comes from back(), because kHatCaptions[7] is "Shamrock".
    for (int i = 0; i < HatDropdown::kNoHat; ++i) {
        dropdown->options.push_back(kHatCaptions[static_cast<std::size_t>(i)]);
        dropdown->optionImages.push_back(kit.icons->Get(kHatIcons[static_cast<std::size_t>(i)]));
    }
    dropdown->options.push_back(kHatCaptions.back());
    dropdown->optionImages.push_back(kit.icons->Get("hat_off"));
    dropdown->SetValueWithoutNotify(HatDropdown::kNoHat);
    dropdown->interactable = false;

    // The gift panel's picture sits on the opened gift, which the ads' age-gift offer shows.
    GameObject* giftPanel = c.ageReward ? c.ageReward->openGiftObj : holder;
    const RewardFlavour f = AddFlavour(ads, holder, box, giftPanel);
    HatWardrobe& w = *f.wardrobe;
    w.playerGeneral = c.pet;
    w.agePlayer = c.agePlayer;
    // Copies just the leading templates this wardrobe offers. The min keeps the end iterator
    // inside the vector when there are fewer models than kHats.
    w.hatVariants.assign(templates.begin(), templates.begin() + std::min<std::ptrdiff_t>(HatWardrobe::kHats, std::ssize(templates)));
    w.DropDownHat = box;
    w.dropDownComponent = dropdown;
    w.dropDownScript = f.dropdown;

    HatDropdown& d = *f.dropdown;
    d.gardrobe = &w;
    d.dropDown = dropdown;
    d.agePlayer = c.agePlayer;
    d.LockImage = kit.icons->Get("lock");
    d.AdsImage = kit.icons->Get("ad_video");
    // A new game: only the crown and "no hat" are free.
    for (int i = HatDropdown::kFirstGiftHat; i <= HatDropdown::kLastGiftHat; ++i) d.lockedItems[static_cast<std::size_t>(i)] = true;
    const auto sprites = d.GiftSprites();
    // Gift sprites leave out the crown, hence the shift by one: sprite 0 gets kHatIcons[1],
    // "hat_plain", and sprite 5 gets kHatIcons[6], "hat_indeec".
    for (std::size_t i = 0; i < sprites.size(); ++i) *sprites[i] = kit.icons->Get(kHatIcons[i + 1]);
    d.HatGiftImage = kit.icons->Get("gift");
    // Capturing d by reference outlives this function because d refers to the component on the
    // box, not to a local object.
    dropdown->onValueChanged.AddListener([&d](int) { d.OnValueChanged(); });

    GiftHatImage& g = *f.giftImage;
    g.agePlayer = c.agePlayer;
    // Without an age reward panel there is no hat picture to change, so the pointer stays null.
    g.curImage = c.ageReward ? c.ageReward->imageForChangeHat : nullptr;
    g.dropdown = &d;
    g.gardrobe = &w;

    c.menus->deactivateDropdowns.push_back(dropdown);
    c.menus->deactivateMenu.push_back(holder);
    // A new stage offers the ads' age gift, not the stage wardrobe's reward panel.
    c.agePlayer->ageReward = nullptr;
    c.agePlayer->gardrobeHats = nullptr;
    // The list clamps "no hat" of the stage wardrobe to its own last option.
    c.agePlayer->hatDropdown = dropdown;
    c.rewardDropdown = &d;
}

// A row of the twelve hats: each the hat once earned, a lock before.
void BuildHatsProgress(Scene& s, Kit& kit, Core& c, GameObject* panel) {
    GameObject* row = s.CreateObject("HatsProgress", panel);
    // Each 62-wide cell holds a 54-wide entry with 4 on either side. Hat 11 therefore starts at 11
    // * 62 + 4 = 686 and ends at 740, inside the row's 744.
    constexpr float kStep = 62;
    Place(row, {0.5f, 0}, {0, 118}, {kStep * GardrobeHats::kHats, 60});
    auto* progress = row->AddComponent<HatsProgress>();
    progress->agePlayer = c.agePlayer;
    for (int i = 0; i < GardrobeHats::kHats; ++i) {
        GameObject* entry = s.CreateObject("Hat" + std::to_string(i), row);
        Place(entry, {0, 0.5f}, {i * kStep + 4, 0}, {54, 54});
        UiIcon(s, kit, "Obtained", entry, kHatIcons[static_cast<std::size_t>(i)], {0.5f, 0.5f}, {0, 0}, {54, 54});
        Image* lock = UiIcon(s, kit, "NotYet", entry, "lock", {0.5f, 0.5f}, {0, 0}, {40, 40});
        lock->color = Color(1, 1, 1, 0.55f);
        // The position in the list is the hat's index, so entries must be added in wardrobe order.
        progress->hatsList.push_back(entry);
    }
}

void BuildAgeReward(Scene& s, Kit& kit, Core& c, GameObject* panel) {
    // With no panel in the house nothing is built and c.ageReward is left as it was, which is why
    // the reward wardrobe tests it before use.
    if (!panel) return;
    // The component lives on its own object rather than on the panel it controls, so switching the
    // panel off doesn't switch the component off with it.
    GameObject* holder = s.CreateObject("AgeReward", c.canvas);
    auto* reward = holder->AddComponent<AgeReward>();
    reward->agePlayer = c.agePlayer;
    reward->gardrobeHats = c.gardrobeHats;
    reward->uiSounds = c.uiSounds;
    reward->tutorialObj = c.agePlayer->tutorialObject;
    reward->ageRewardObj = panel;
    c.ageReward = reward;

    auto* back = panel->AddComponent<Image>();
    back->sprite = kit.icons->Get("button_wide");
    back->color = Color::Hex(0xfff7f0, 0.98f);
    Text* title = UiText(s, "Title", panel, {0.5f, 1}, {0, -28}, {800, 60}, "Your pet has grown!", 44);
    title->color = kInk;
    title->bold = true;
    Text* line = UiText(s, "Text", panel, {0.5f, 1}, {0, -84}, {800, 40}, "A present is waiting for the new stage.", 28);
    line->color = kInk;
    UiIcon(s, kit, "Gift", panel, "gift", {0.5f, 1}, {-170, -116}, {130, 130});
    TextButton(s, kit, "Claim", panel, {0.5f, 1}, {110, -120}, "Open it", Color::Hex(0x7bc86c), [reward] { reward->Claim(); });
    TextButton(s, kit, "Refuse", panel, {0.5f, 1}, {110, -204}, "Later", Color::Hex(0xc9a8b8), [reward] { reward->NO(); });
    BuildHatsProgress(s, kit, c, panel);

    GameObject* gift = CardPanel(s, kit, "OpenGift", c.canvas, {620, 480});
    Text* got = UiText(s, "Title", gift, {0.5f, 1}, {0, -30}, {560, 60}, "A new hat!", 44);
    got->color = kInk;
    got->bold = true;
    // Created before the hat picture, so it is the earlier sibling and forms a pale backdrop. At
    // 280 against 200 it shows 40 beyond the picture on each side.
    UiIcon(s, kit, "Burst", gift, "star", {0.5f, 0.5f}, {0, 4}, {280, 280})->color = Color(1, 1, 1, 0.45f);
    // The crown is only the starting sprite. The reward wardrobe's gift picture component is later
    // given this same image to change.
    reward->imageForChangeHat = UiIcon(s, kit, "HatImage", gift, "hat_crown", {0.5f, 0.5f}, {0, 4}, {200, 200});
    Text* hint = UiText(s, "Text", gift, {0.5f, 0}, {0, 104}, {560, 40}, "Put it on from the wardrobe.", 28);
    hint->color = kInk;
    TextButton(s, kit, "Close", gift, {0.5f, 0}, {0, 20}, "Great!", Color::Hex(0xff86ab), [reward] { reward->CloseOpenGift(); });
    gift->SetActive(false);
    reward->openGiftObj = gift;
}

}  // namespace

// Expects the pet's stages and the menus to be in Core already, since the steps below write into
// both. The ad flavour matters only when the reward wardrobe is chosen.
void BuildRewards(Scene& s, Kit& kit, Core& c, const HouseParts& house, const MainTuning& t, AdFlavour ads) {
    const std::vector<GameObject*> templates = BuildHats(s, kit, c);
    // Any setting other than "reward" gives the stage wardrobe, so an unknown value still leaves
    // the scene with a wardrobe.
    const bool stageWardrobe = t.wardrobe != "reward";
    if (stageWardrobe) BuildStageWardrobe(s, kit, c, templates);
    BuildAgeReward(s, kit, c, house.ageRewardPanel);
    c.agePlayer->ageReward = c.ageReward;
    // Must follow the assignment above: the reward wardrobe clears the age player's ageReward, and
    // the other order would put it back.
    if (!stageWardrobe) BuildRewardWardrobe(s, kit, c, templates, ads);
}

}  // namespace wumple
