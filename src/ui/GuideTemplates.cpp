/*
 * Builds the guide's object tree in code and registers the builder under its prefab name.
 * BuildGuide creates the root with its background and the UITipHelp component, then has two
 * builders add the board page and the closing page under one Content node. Each page builder
 * writes the widgets it makes straight into the fields of that UITipHelp, so the component has to
 * exist before the pages do. A short clip fades Content in.
 */
#include "ui/GuideTemplates.h"

#include <string>

#include "board/MainMap.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/UiBuild.h"
#include "progress/DataMapInfo.h"
#include "ui/ColumnFit.h"
#include "ui/DialogTemplates.h"
#include "ui/PropItem.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIGame.h"
#include "ui/UITipHelp.h"
#include "ui/UiPalette.h"

namespace ninefold {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vec2;
using engine::ui::MakeButton;
using engine::ui::MakeImage;
using engine::ui::MakeText;
using engine::ui::Node;

// Its own namespace: the game is compiled in batches, where file-local names meet.
namespace guide_templates {
namespace {

constexpr float kTitleY = 1150.0f;
constexpr float kPanelY = 975.0f;
constexpr Vec2 kPanelSize{1260, 250};
// Serves as both the length of the opening clip and the time of its last key, so the fade ends
// exactly with the clip.
constexpr float kOpenSeconds = 0.25f;
constexpr Color kCreamInk = Color::Hex(0x8C5B36);
constexpr Color kShade = Color(0.03f, 0.03f, 0.12f, 0.78f);
// The hands' fingertips lie at these points of their 240-unit pictures (from the centre).
constexpr Vec2 kHandSize{240, 240};
constexpr Vec2 kDragTip{-52, 96};
constexpr Vec2 kTapTip{-52, 96};

// Makes a bold, shadowed text that shrinks to fit its box. Wrapping stays as MakeText sets it, so
// one-line callers turn it off themselves. A null term leaves the wording to the caller.
Text* Label(const char* name, GameObject* parent, Vec2 at, Vec2 size, float fontSize, Color colour,
            const char* term) {
    Text* text = MakeText(name, parent, at, size, fontSize, colour, palette::kTextShadow);
    text->bold = true;
    text->bestFit = true;
    text->maxSize = fontSize;
    // A fixed floor, not a share of the size: fontSize has to stay above 34, or the minimum would
    // exceed the maximum.
    text->minSize = 34;
    if (term) text->SetTerm(term);
    return text;
}

GameObject* Stretched(const char* name, GameObject* parent) {
    GameObject* go = Node(name, parent, {0, 0}, ColumnFit::kColumn);
    go->transform().StretchToParent();
    return go;
}

// A hand under a holder whose origin is its fingertip, so the hint moves the holder
// to the point the finger touches.
GameObject* Hand(const char* name, GameObject* layer, const char* sprite, Vec2 tip) {
    GameObject* holder = Node(name, layer, {0, 0}, {1, 1});
    // The hand lies over the very spot the player has to touch, so neither the holder nor the
    // picture may catch the touch.
    holder->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    // The picture is shifted by the opposite of its tip: with the tip at (-52, 96) its centre goes
    // to (52, -96), which brings the fingertip to the holder's origin.
    Image* hand = MakeImage("Hand", holder, sprite, {-tip.x, -tip.y}, kHandSize);
    hand->raycastTarget = false;
    // Hidden from the start, so no hand shows until its holder is switched on.
    holder->SetActive(false);
    return holder;
}

// The board page: the board, its one-slot tray and the rotate prop where the game
// screen has them, the instruction above, the skip button, the hands and the effects.
GameObject* BuildBoardPage(GameObject* content, UITipHelp* help) {
    GameObject* page = Stretched("BoardPage", content);
    GameObject* column = Node("Column", page, {0, 0}, ColumnFit::kColumn);
    column->AddComponent<ColumnFit>()->keepBannerStrip = true;

    Text* title =
        Label("Title", column, {0, kTitleY}, {820, 130}, 84, palette::kCream, "PUBLIC_TEXT_GUIDE_TITLE");
    title->wrap = false;
    // The title, skip button and instruction panel are pinned to the top and the props to the
    // bottom; the board and tray between them are not pinned.
    ColumnFit::PinToTop(title->gameObject());
    engine::Button* skip = MakeButton("BtnClose", column, "btn_close", {580, kTitleY}, {150, 150});
    // Simple draws the square icon whole, without the stretched middle of a sliced picture.
    skip->GetComponent<Image>()->type = Image::Type::Simple;
    ColumnFit::PinToTop(skip->gameObject());
    help->backButton = skip;

    Image* panel =
        MakeImage("Instruction", column, "guide_panel", {0, kPanelY}, kPanelSize, Image::Type::Sliced);
    // The box is 960 wide and centred at 40, so it starts at -440, about where the step badge
    // ends: centred at -510 and 150 wide, that reaches -435.
    Text* line = Label("Text", panel->gameObject(), {40, 0}, {kPanelSize.x - 300, kPanelSize.y - 60}, 62,
                       palette::kCream, "PUBLIC_TEXT_GUIDE_STEP1");
    line->bold = false;
    help->textInstruction = line;
    Image* badge = MakeImage("StepBadge", panel->gameObject(), "badge_count", {-kPanelSize.x * 0.5f + 120, 0},
                             {150, 150});
    // No term is passed because the step count is plain digits, set directly below.
    Text* step = Label("Step", badge->gameObject(), {0, 4}, {130, 100}, 54, palette::kCream, nullptr);
    step->SetText("1/4");
    help->textStep = step;
    ColumnFit::PinToTop(panel->gameObject());

    engine::Resources& resources = engine::Application::Current().resources();
    // The board's template has to be registered before the guide is built, since the result is
    // used at once. The rotate prop further down is optional and is checked.
    GameObject* board = resources.Instantiate("Prefabs/MainMap", column);
    board->SetName("ItemBoard");
    board->transform().SetAnchoredPosition({0, UIGame::kClassicBoardY});
    MainMap* map = board->GetComponent<MainMap>();
    help->mainMap = map;

    GameObject* tray = Node("Tray", column, {0, UIGame::kClassicTrayY}, {1440, UIGame::kClassicSlotSize});
    auto* layout = tray->AddComponent<engine::HorizontalLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    // The layout only centres the slot; with both controls off the slot keeps the size given to it
    // below.
    layout->childControlWidth = layout->childControlHeight = false;
    const std::string& slotName = DataMapInfo::ClassicTraySlots().front();
    Image* slot = MakeImage(slotName.c_str(), tray, "tray_slot", {0, 0},
                            {UIGame::kClassicSlotSize, UIGame::kClassicSlotSize}, Image::Type::Sliced);
    // The slot object itself becomes a spawn location of the map, so the map and the tray picture
    // share one place.
    map->spawnLocations.emplace_back(slot->gameObject());

    GameObject* props = Node("Props", column, {0, UIGame::kClassicPropsY}, {1440, 240});
    ColumnFit::PinToBottom(props);
    if (GameObject* item = resources.Instantiate("Prefabs/PropRotate", props)) {
        item->transform().SetAnchoredPosition({UIGame::kRotatePropX, 0});
        if (auto* prop = item->GetComponent<PropItem>()) {
            // Turns are free here: no count and no price.
            if (prop->goPayTip) prop->goPayTip->SetActive(false);
            if (prop->goCountBadge) prop->goCountBadge->SetActive(false);
            // Hiding them is not enough: PropItem::ShowPayTip switches one of the two back on at
            // each UpdateInfo. With the references emptied it skips both.
            prop->goPayTip.Reset();
            prop->goCountBadge.Reset();
            help->propRotation = prop;
        }
    }

    // Siblings are drawn in order, so the effects appear over the board and the hands over the
    // effects.
    help->effectLayer = Stretched("EffectLayer", column);
    GameObject* hints = Stretched("HintLayer", column);
    help->hintLayer = hints;
    // The order counts for code that picks a hand by index: drag is 0, tap is 1.
    help->containerTutoAnims.emplace_back(Hand("DragHint", hints, "hand_drag", kDragTip));
    help->containerTutoAnims.emplace_back(Hand("TapHint", hints, "hand_tap", kTapTip));
    return page;
}

// The closing page: a panel with its ribbon, the picture of a cleared board, one line
// and the two buttons.
GameObject* BuildClosingPage(GameObject* content, UITipHelp* help) {
    GameObject* page = Stretched("ClosingPage", content);
    Image* shade = MakeImage("Shade", page, "white", {0, 0}, {0, 0});
    // The shade hangs on the page and not on the fitted column, so it covers the whole page
    // whatever the column's fit.
    shade->transform().StretchToParent();
    shade->color = kShade;
    // Stops touches from reaching the board page behind the closing page.
    shade->raycastTarget = true;
    GameObject* column = Node("Column", page, {0, 0}, ColumnFit::kColumn);
    column->AddComponent<ColumnFit>();

    constexpr Vec2 kSize{1180, 1360};
    Image* panel = MakeImage("Board", column, "ui_panel", {0, 0}, kSize, Image::Type::Sliced);
    panel->raycastTarget = true;
    GameObject* body = panel->gameObject();
    // The panel is 1360 high, so its top edge is at 680 and the ribbon is centred just below it,
    // at 670.
    const float ribbonY = kSize.y * 0.5f - 10;
    MakeImage("Ribbon", body, "ribbon_gold", {0, ribbonY}, {kSize.x * 0.86f, DialogRibbon::kHeight});
    const float ribbonTop = ribbonY + DialogRibbon::kHeight * 0.5f;
    // The stitch positions are fractions of the ribbon's height, measured down from its top. The
    // gap moves the upper limit down and the lower limit up, so the title box, centred between
    // them, stays clear of both seams.
    const float upper =
        ribbonTop - DialogRibbon::kUpperStitch * DialogRibbon::kHeight - DialogRibbon::kStitchGap;
    const float lower =
        ribbonTop - DialogRibbon::kLowerStitch * DialogRibbon::kHeight + DialogRibbon::kStitchGap;
    Text* title = Label("Title", body, {0, (upper + lower) * 0.5f}, {kSize.x * 0.6f, upper - lower},
                        DialogRibbon::kTitleSize, palette::kCream, "PUBLIC_TEXT_GUIDE_DONE_TITLE");
    title->wrap = false;
    MakeImage("Picture", body, "guide_page", {0, 200}, {560, 560});
    Text* line = Label("Text", body, {0, -200}, {980, 200}, 60, kCreamInk, "PUBLIC_TEXT_GUIDE_DONE");
    // Label gives each text a shadow; the ink text on the panel goes without.
    line->shadowColor.reset();
    line->bold = false;

    engine::Button* play = MakeButton("BtnPlayNow", body, "btn_green", {0, -450}, {780, 210});
    // The icon spans -306 to -194 and the label starts at -180, which leaves 14 units between
    // them.
    MakeImage("Icon", play->gameObject(), "icon_play", {-250, 8}, {112, 112});
    Text* label = Label("Label", play->gameObject(), {60, 8}, {480, 150}, 80, Color(1, 1, 1, 1),
                        "PUBLIC_TEXT_GUIDE_PLAY");
    label->wrap = false;
    help->btnPlayNow = play;
    // The centre is at (550, 640), 40 units in from the panel's corner; with a half-size of 75 the
    // button sticks out by 35 on both sides.
    engine::Button* close =
        MakeButton("BtnClose", body, "btn_close", {kSize.x * 0.5f - 40, kSize.y * 0.5f - 40}, {150, 150});
    close->GetComponent<Image>()->type = Image::Type::Simple;
    help->btnPageClose = close;
    return page;
}

GameObject* BuildGuide(GameObject* parent) {
    GameObject* root = GameObject::Create("UIGuide", parent);
    // The game screen's own background: the guide looks like the game it teaches. It
    // takes the touches that miss everything else, so a drag off the piece still counts.
    AddScreenBackground(root);

    auto* help = root->AddComponent<UITipHelp>();
    GameObject* content = Stretched("Content", root);
    // The opening clip fades this group and finds it by the node's name, so "Content" has to match
    // in both places.
    content->AddComponent<engine::CanvasGroup>();
    // The board page has index 0 and the closing page index 1.
    help->mTutorials.emplace_back(BuildBoardPage(content, help));
    help->mTutorials.emplace_back(BuildClosingPage(content, help));

    engine::AnimationClip open(UIDialog::OPEN_ANIM_NAME, kOpenSeconds, false);
    // The root's background lies outside Content, so it shows at once while the pages fade in over
    // it.
    open.AddCanvasGroupAlpha("Content", {{0, 0}, {kOpenSeconds, 1, engine::Ease::OutQuad}});
    auto* animator = root->AddComponent<engine::Animator>();
    // Lets the fade run even while the game's time scale is zero.
    animator->useUnscaledTime = true;
    animator->AddState(0, UIDialog::OPEN_ANIM_NAME, std::move(open));
    animator->SetDefaultState(0, "");
    help->anim = animator;
    return root;
}

}  // namespace
}  // namespace guide_templates

void RegisterGuideTemplates(engine::Resources& resources) {
    resources.RegisterTemplate("Prefabs/UIGuide", guide_templates::BuildGuide);
}

}  // namespace ninefold
