/*
 * Builds the game's dialogs in code and registers one builder per template name. A typical builder
 * asks MakeDialogFrame for root, shade and panel holder, puts a titled board on the holder with
 * MakeDialogPanel, fills it with buttons and labels, stores them in the view component on the
 * root, and ends with AddDialogOpenClose. The frame and the animation work as a pair: the clips
 * reach "Shade" and "Column/Panel" by name and expect the canvas group that the frame put on the
 * panel. The frame, the panel, the close button and the open and close clips are shared with other
 * template files.
 */
#include "ui/DialogTemplates.h"

#include <string>

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "engine/UiBuild.h"
#include "progress/RewardType.h"
#include "ui/ColumnFit.h"
#include "ui/FittedLabel.h"
#include "ui/UILanguageItem.h"
#include "ui/UIShopItem.h"
#include "ui/UITipLanguage.h"
#include "ui/UITipMessage.h"
#include "ui/UITipOption.h"
#include "ui/UITipPause.h"
#include "ui/UITipRate.h"
#include "ui/UITipReward.h"
#include "ui/UITipScoreRecord.h"
#include "ui/UITipShop.h"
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

namespace {

constexpr Color kCreamInk = Color::Hex(0x8C5B36);
// Only the red, green and blue are used; the alpha comes from the dialog's own shade value.
constexpr Color kShadeColour = Color(0.03f, 0.03f, 0.12f, 1);

// The keys in AddDialogOpenClose must lie within these times: the fades of 0.16 and 0.18 s end
// before the 0.25 s of the opening.
constexpr float kOpenSeconds = 0.25f;
constexpr float kCloseSeconds = 0.2f;

// Without a term the label has no translated text, and the caller sets it with SetText. The shadow
// suits light text; callers that write in dark ink on the cream panel reset it.
Text* Label(const char* name, GameObject* parent, Vec2 at, Vec2 size, float fontSize, Color colour,
            const char* term) {
    Text* text = MakeText(name, parent, at, size, fontSize, colour, palette::kTextShadow);
    text->bold = true;
    if (term) text->SetTerm(term);
    return text;
}

}  // namespace

// The root of a dialog: stretched over the float canvas, with the view, a dim shade
// over whatever lies beneath and the panel's holder, which the animation scales and
// fades. A shade that takes touches keeps taps from reaching the screen below.
DialogFrame MakeDialogFrame(const char* name, GameObject* parent, float shadeAlpha, bool shadeBlocks,
                            bool keepBannerStrip) {
    DialogFrame frame;
    frame.root = GameObject::Create(name, parent);
    frame.root->transform().StretchToParent();
    // The size of zero does not matter, since the shade is stretched over the root in the next
    // step. It is made before the column so that it is drawn beneath the panel.
    frame.shade = MakeImage("Shade", frame.root, "white", {0, 0}, {0, 0});
    frame.shade->transform().StretchToParent();
    frame.shade->color = Color(kShadeColour.r, kShadeColour.g, kShadeColour.b, shadeAlpha);
    frame.shade->raycastTarget = shadeBlocks;
    // The panel's holder lies on a column fitted to the screen (ColumnFit).
    GameObject* column = Node("Column", frame.root, {0, 0}, ColumnFit::kColumn);
    // The column belongs to ColumnFit, which sets its position and scale again after every frame's
    // updates. That is why the panel is a node of its own below it: the open and close clips can
    // move it without being overwritten.
    column->AddComponent<ColumnFit>()->keepBannerStrip = keepBannerStrip;
    frame.panel = Node("Panel", column, {0, 0}, ColumnFit::kColumn);
    // The opening and closing fade the panel with everything on it through this group.
    frame.panel->AddComponent<engine::CanvasGroup>();
    return frame;
}

// "Open": the panel rises into place with a slight overshoot while it and the shade fade
// in; "Close": it sinks a little and everything fades out. The panel keeps its size all
// the way: drawn by the software compositor, a panel that grows is scaled anew, sprite by
// sprite and text by text, on every frame of the animation, and each of those copies
// passes through the scaled-image cache.
engine::Animator* AddDialogOpenClose(GameObject* root, float shadeAlpha) {
    // The shade alpha has to be the one given to MakeDialogFrame. Open ends on it and Close starts
    // from it, so a different value would make the shade jump.
    engine::AnimationClip open(UIDialog::OPEN_ANIM_NAME, kOpenSeconds, false);
    // The panel starts 110 units low, and OutBack takes it a little above zero before it settles
    // there. Zero is the rest position that MakeDialogFrame gave it.
    open.AddAnchoredPosition("Column/Panel", {{0, {0, -110}}, {kOpenSeconds, {0, 0}, engine::Ease::OutBack}});
    // The panel is opaque at 0.16 s, before it stops moving at 0.25 s, so the overshoot is seen in
    // full.
    open.AddCanvasGroupAlpha("Column/Panel", {{0, 0}, {0.16f, 1, engine::Ease::OutQuad}});
    open.AddGraphicAlpha("Shade", {{0, 0}, {0.18f, shadeAlpha, engine::Ease::OutQuad}});
    engine::AnimationClip close(UIDialog::CLOSE_ANIM_NAME, kCloseSeconds, false);
    close.AddAnchoredPosition("Column/Panel", {{0, {0, 0}}, {kCloseSeconds, {0, -80}, engine::Ease::InQuad}});
    close.AddCanvasGroupAlpha("Column/Panel", {{0, 1}, {kCloseSeconds, 0, engine::Ease::InQuad}});
    close.AddGraphicAlpha("Shade", {{0, shadeAlpha}, {kCloseSeconds, 0, engine::Ease::InQuad}});

    auto* animator = root->AddComponent<engine::Animator>();
    // Dialogs move while the game stands still.
    animator->useUnscaledTime = true;
    animator->AddState(0, UIDialog::OPEN_ANIM_NAME, std::move(open));
    animator->AddState(0, UIDialog::CLOSE_ANIM_NAME, std::move(close));
    // With an empty default nothing plays by itself; the view has to start Open and Close by their
    // names.
    animator->SetDefaultState(0, "");
    return animator;
}

// A cream panel with a gold ribbon carrying the title across its top edge.
GameObject* MakeDialogPanel(GameObject* holder, Vec2 size, const char* titleTerm) {
    Image* panel = MakeImage("Board", holder, "ui_panel", {0, 0}, size, Image::Type::Sliced);
    // The panel itself swallows taps that miss its buttons.
    panel->raycastTarget = true;
    // Positions are measured from the panel's centre with y upward, so half the height is its top
    // edge. For a panel 1180 high, top is 590 and the ribbon's centre 580, which lets nearly half
    // of the ribbon stand out above the board.
    const float top = size.y * 0.5f;
    const float ribbonY = top - 10;
    MakeImage("Ribbon", panel->gameObject(), "ribbon_gold", {0, ribbonY},
              {size.x * 0.86f, DialogRibbon::kHeight});
    // The title stays on the ribbon's band, short of its folded ends, and between its
    // stitched lines: a descender crossing the lower line looks crowded.
    const float ribbonTop = ribbonY + DialogRibbon::kHeight * 0.5f;
    // The stitch positions are fractions of the ribbon's height counted down from its top, hence
    // the subtraction. The gap is taken off at both lines, down from the upper and up from the
    // lower, so the title's box lies strictly between them.
    const float upper =
        ribbonTop - DialogRibbon::kUpperStitch * DialogRibbon::kHeight - DialogRibbon::kStitchGap;
    const float lower =
        ribbonTop - DialogRibbon::kLowerStitch * DialogRibbon::kHeight + DialogRibbon::kStitchGap;
    // The box is centred halfway between the two limits and is as high as their distance. At 0.6
    // of the panel's width against 0.86 for the ribbon it stays clear of the ends: 648 of about
    // 929 units on a panel 1080 wide.
    Text* title = FittedLabel("Title", panel->gameObject(), {0, (upper + lower) * 0.5f},
                              {size.x * 0.6f, upper - lower}, DialogRibbon::kTitleSize, palette::kCream);
    title->minSize = 36;
    title->SetTerm(titleTerm);
    // The board is returned as the parent for the dialog's content, so children are placed from
    // its centre.
    return panel->gameObject();
}

engine::Button* MakeDialogCloseButton(GameObject* panel, Vec2 panelSize) {
    // The button's centre lies 40 units inside the top right corner, and with a half size of 75 it
    // sticks out by 35. On a panel of 1080 by 1180 that is (500, 550). Pass the size given to
    // MakeDialogPanel, and call this after the content so that the button is drawn on top.
    engine::Button* button = MakeButton("BtnClose", panel, "btn_close",
                                        {panelSize.x * 0.5f - 40, panelSize.y * 0.5f - 40}, {150, 150});
    button->GetComponent<Image>()->type = Image::Type::Simple;
    return button;
}

namespace {

// A wide glossy button with an icon at its left and a label.
engine::Button* MakeWideButton(const char* name, GameObject* parent, const char* sprite, const char* icon,
                               const char* term, float y) {
    constexpr Vec2 kSize{780, 210};
    engine::Button* button = MakeButton(name, parent, sprite, {0, y}, kSize);
    GameObject* go = button->gameObject();
    // The icon ends at -250 + 56 = -194 and the label's box starts at 60 - 240 = -180, so they
    // never touch, however long the translation.
    MakeImage("Icon", go, icon, {-250, 8}, {112, 112});
    Text* label = Label("Label", go, {60, 8}, {480, 150}, 80, Color(1, 1, 1, 1), term);
    // A long translation shrinks from 80 down to 36 and stays on one line.
    label->bestFit = true;
    label->maxSize = 80;
    label->minSize = 36;
    label->wrap = false;
    return button;
}

// A switch the whole row of which takes the tap: an icon, an optional label and the
// switch, whose "on" picture covers the "off" one while it is on.
engine::Toggle* MakeSwitch(const char* name, GameObject* parent, Vec2 at, Vec2 rowSize, const char* icon,
                           float iconX, const char* term, float switchX) {
    GameObject* row = Node(name, parent, at, rowSize);
    // A transparent image gives the row a surface that takes touches, so a tap between the icon
    // and the switch counts too.
    Image* hit = row->AddComponent<Image>();
    hit->color = Color::Clear();
    hit->raycastTarget = true;
    MakeImage("Icon", row, icon, {iconX, 0}, {104, 104})->color = kCreamInk;
    // Without a term there is no label, which gives the short switches of the pause dialog.
    if (term) {
        // The 190 is half of the label's width, so its left edge lies at iconX + 80, which is 28
        // units past the icon. With iconX at -360 the label runs from -280 to 100.
        Text* label = Label("Label", row, {iconX + 80 + 190, 0}, {380, 110}, 70, kCreamInk, term);
        label->shadowColor.reset();
        label->alignment = engine::TextAnchor::MiddleLeft;
        label->bestFit = true;
        label->maxSize = 70;
        label->minSize = 36;
        label->wrap = false;
    }
    // The "off" picture stays visible all the time, and the toggle shows or hides only its child
    // "on", which covers it exactly. No code has to swap sprites.
    Image* off = MakeImage("Switch", row, "switch_off", {switchX, 0}, {200, 112});
    Image* on = MakeImage("On", off->gameObject(), "switch_on", {0, 0}, {200, 112});
    auto* toggle = row->AddComponent<engine::Toggle>();
    toggle->targetGraphic = off;
    toggle->graphic = on;
    return toggle;
}

// The language button rides the panel's top left corner, across from the close
// button.
engine::Button* MakeLanguageButton(GameObject* panel, Vec2 panelSize) {
    // Mirrors the close button: the same 40 units inside the corner, with the x sign turned.
    engine::Button* button = MakeButton("BtnLanguage", panel, "btn_round",
                                        {-panelSize.x * 0.5f + 40, panelSize.y * 0.5f - 40}, {150, 150});
    button->GetComponent<Image>()->type = Image::Type::Simple;
    MakeImage("Icon", button->gameObject(), "icon_language", {0, 3}, {80, 80});
    return button;
}

GameObject* BuildPause(GameObject* parent) {
    DialogFrame frame = MakeDialogFrame("UIPause", parent, kDialogShadeAlpha, true);
    constexpr Vec2 kPanelSize{1080, 1180};
    GameObject* panel = MakeDialogPanel(frame.panel, kPanelSize, "PUBLIC_TEXT_PAUSE");
    auto* pause = frame.root->AddComponent<UITipPause>();
    // The options row above the buttons: music, sound, statistics.
    GameObject* options = Node("Options", panel, {0, 350}, {960, 150});
    // The three controls share a row 960 wide: music covers -465 to -135, sound -105 to 225 and
    // the round button 295 to 445. In a short switch the icon ends at -48 and the switch starts at
    // -45, so there is no room for a label.
    pause->ToggleMusic =
        MakeSwitch("ToggleMusic", options, {-300, 0}, {330, 150}, "icon_music_on", -100, nullptr, 55);
    pause->ToggleSound =
        MakeSwitch("ToggleSound", options, {60, 0}, {330, 150}, "icon_sound_on", -100, nullptr, 55);
    pause->btnScoreRecord = MakeButton("BtnScoreRecord", options, "btn_round", {370, 0}, {150, 150});
    pause->btnScoreRecord->GetComponent<Image>()->type = Image::Type::Simple;
    MakeImage("Icon", pause->btnScoreRecord->gameObject(), "icon_trophy", {0, 3}, {84, 84});
    // The wide buttons are 240 apart and 210 high, which leaves 30 between them. A fourth would
    // need a taller panel: the last one already ends at -455 of -590.
    pause->btnResume =
        MakeWideButton("BtnResume", panel, "btn_green", "icon_play", "PUBLIC_TEXT_RESUME", 130);
    pause->btnRestart =
        MakeWideButton("BtnRestart", panel, "btn_blue", "icon_rotate", "PUBLIC_TEXT_RESTART", -110);
    pause->btnHome = MakeWideButton("BtnHome", panel, "btn_orange", "icon_home", "PUBLIC_TEXT_HOME", -350);
    pause->btnClose = MakeDialogCloseButton(panel, kPanelSize);
    pause->btnSetLanguage = MakeLanguageButton(panel, kPanelSize);
    pause->anim = AddDialogOpenClose(frame.root, kDialogShadeAlpha);
    return frame.root;
}

GameObject* BuildRate(GameObject* parent) {
    DialogFrame frame = MakeDialogFrame("UITipRate", parent, kDialogShadeAlpha, true);
    constexpr Vec2 kPanelSize{1180, 900};
    GameObject* panel = MakeDialogPanel(frame.panel, kPanelSize, "PUBLIC_TEXT_RATE_TITLE");
    auto* rate = frame.root->AddComponent<UITipRate>();
    Text* ask = Label("Ask", panel, {0, 190}, {980, 130}, 64, kCreamInk, "PUBLIC_TEXT_RATE_ASK");
    ask->shadowColor.reset();
    ask->bestFit = true;
    ask->maxSize = 64;
    GameObject* row = Node("Stars", panel, {0, -20}, {1100, 220});
    constexpr float kStarStep = 205;
    for (int i = 0; i < UITipRate::kStarCount; ++i) {
        const std::string name = "Star" + std::to_string(i + 1);
        // i - 2 centres the row for five stars: x runs from -410 to 410 in steps of 205. Another
        // kStarCount would need another middle index.
        engine::Button* button =
            MakeButton(name.c_str(), row, "star_rate_off", {(i - 2) * kStarStep, 0}, {190, 190});
        button->GetComponent<Image>()->type = Image::Type::Simple;
        button->pressedScale = 0.88f;
        // The lit star is a child that covers the unlit sprite of the button, so a rating is shown
        // by switching these on and off. Entry i of stars belongs to entry i of buttons.
        Image* lit = MakeImage("On", button->gameObject(), "star_rate_on", {0, 0}, {190, 190});
        rate->buttons.emplace_back(button);
        rate->stars.emplace_back(lit);
    }
    Text* hint = Label("Hint", panel, {0, -250}, {980, 110}, 52, kCreamInk, "PUBLIC_TEXT_RATE_HINT");
    hint->shadowColor.reset();
    // Replaces the colour set by Label with the same ink at 80 percent, so the hint steps back
    // behind the question.
    hint->color = Color(kCreamInk.r, kCreamInk.g, kCreamInk.b, 0.8f);
    hint->bold = false;
    hint->bestFit = true;
    hint->maxSize = 52;
    // The view gets the object and not the text, so it can show or hide the hint as a whole.
    rate->rateTipGo = hint->gameObject();
    rate->closeButton = MakeDialogCloseButton(panel, kPanelSize);
    rate->anim = AddDialogOpenClose(frame.root, kDialogShadeAlpha);
    return frame.root;
}

GameObject* BuildMessage(GameObject* parent) {
    // A message is a passing note: a light shade that lets taps through.
    constexpr float kMessageShade = 0.3f;
    DialogFrame frame = MakeDialogFrame("UITipMessage", parent, kMessageShade, false);
    // The board goes straight on the panel holder, without MakeDialogPanel, so a message has
    // neither a ribbon nor a close button.
    Image* board = MakeImage("Board", frame.panel, "toast_bg", {0, 0}, {1120, 300}, Image::Type::Sliced);
    Text* text =
        Label("Text", board->gameObject(), {0, 2}, {980, 220}, 68, palette::kCream, "PUBLIC_TEXT_MESSAGE");
    text->bestFit = true;
    text->maxSize = 68;
    text->minSize = 36;
    // The term above gives the text a first content; the view reaches it through uiMesgText to
    // show its own.
    auto* message = frame.root->AddComponent<UITipMessage>();
    message->uiMesgText = text;
    // The message's own light shade value is used again here; the usual dialog alpha would darken
    // the screen on opening.
    message->anim = AddDialogOpenClose(frame.root, kMessageShade);
    return frame.root;
}

// The language list: a scrolling column of rows under the title, five in view.
GameObject* BuildLanguage(GameObject* parent) {
    DialogFrame frame = MakeDialogFrame("UILanguage", parent, kDialogShadeAlpha, true);
    constexpr Vec2 kPanelSize{1180, 1400};
    GameObject* panel = MakeDialogPanel(frame.panel, kPanelSize, "PUBLIC_TEXT_LANGUAGE");
    auto* dialog = frame.root->AddComponent<UITipLanguage>();
    // The group sits on the root and is kept in the view so that the rows' toggles can share it
    // and exclude each other.
    dialog->mToggleGroup = frame.root->AddComponent<engine::ToggleGroup>();

    // The well is 30 units higher than the viewport, which leaves a tinted rim of 15 above and
    // below the rows.
    Image* well = MakeImage("ScrollView", panel, "white", {0, -40}, {1040, UITipLanguage::kViewHeight + 30});
    well->color = Color(kCreamInk.r, kCreamInk.g, kCreamInk.b, 0.1f);
    well->raycastTarget = true;  // a drag between the rows scrolls too
    GameObject* viewport = Node("Viewport", well->gameObject(), {0, 0}, {1040, UITipLanguage::kViewHeight});
    // Cuts off the rows that lie outside the viewport; without it the list would be drawn over the
    // title and past the panel.
    viewport->AddComponent<engine::RectMask2D>();
    GameObject* content = Node("Content", viewport, {0, 0}, {1000, 0});
    // The content hangs from the viewport's top edge by its own top edge. It starts with no height
    // and grows downward as rows are added, so the first row is the one in view.
    content->transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    content->transform().SetPivot({0.5f, 1});
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    // Five rows of 190 with four gaps of 20 and the padding of 10 at both ends come to 1050 units.
    // A change of the row's height, the spacing or the padding changes how many rows fit the view.
    layout->spacing = 20;
    layout->padding = {0, 0, 10, 10};
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    // Takes the height from the rows, which gives the scroll its range; with the height left at
    // zero there would be nothing to scroll.
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    // The scroll sits on the well, whose image takes the touches, while the viewport only clips.
    auto* scroll = well->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = false;

    dialog->mScrollRect = scroll;
    dialog->languageManagerList = content;
    dialog->closeButton = MakeDialogCloseButton(panel, kPanelSize);
    dialog->anim = AddDialogOpenClose(frame.root, kDialogShadeAlpha);
    return frame.root;
}

// A row of the list: the name at the left, a tick at the right once chosen.
GameObject* BuildLanguageItem(GameObject* parent) {
    constexpr Vec2 kSize{980, 190};
    Image* back = MakeImage("ItemLanguage", parent, "ui_panel_dark", {0, 0}, kSize, Image::Type::Sliced);
    back->raycastTarget = true;
    GameObject* root = back->gameObject();
    // The order of the children matters here. The empty box comes first, the green "Chosen" plate
    // is as large as the row and hides it, and the tick and the name come later so that they stay
    // visible on the plate.
    Image* box = MakeImage("Box", root, "checkbox_off", {kSize.x * 0.5f - 110, 0}, {110, 110});
    box->raycastTarget = false;
    Image* chosen = MakeImage("Chosen", root, "btn_green", {0, 0}, kSize, Image::Type::Sliced);
    Image* tick = MakeImage("Tick", root, "checkbox_on", {kSize.x * 0.5f - 110, 0}, {110, 110});
    // The toggle drives a single graphic, the green plate. The tick is therefore handed to the
    // item separately and has to be switched there; it starts hidden.
    tick->gameObject()->SetActive(false);
    // No term: a language's name is set on the row directly and does not go through translation.
    // The box runs from -440 to 260 and so ends before the checkbox, which begins at 325.
    Text* name = Label("Name", root, {-90, 6}, {700, 130}, 76, palette::kCream, nullptr);
    name->alignment = engine::TextAnchor::MiddleLeft;
    name->wrap = false;
    name->bestFit = true;
    name->maxSize = 76;
    auto* toggle = root->AddComponent<engine::Toggle>();
    toggle->targetGraphic = back;
    toggle->graphic = chosen;
    auto* item = root->AddComponent<UILanguageItem>();
    item->languageNameText = name;
    item->mToggle = toggle;
    item->tick = tick->gameObject();
    return root;
}

GameObject* BuildOptions(GameObject* parent) {
    DialogFrame frame = MakeDialogFrame("UIOptions", parent, kDialogShadeAlpha, true);
    constexpr Vec2 kPanelSize{1080, 1160};
    GameObject* panel = MakeDialogPanel(frame.panel, kPanelSize, "PUBLIC_TEXT_OPTIONS");
    auto* option = frame.root->AddComponent<UITipOption>();
    // A row is 860 wide, so it ends at 430 on either side; the icon starts at -412 and the switch
    // ends at 420. The two rows are 170 apart and 150 high.
    option->ToggleMusic = MakeSwitch("ToggleMusic", panel, {0, 300}, {860, 150}, "icon_music_on", -360,
                                     "PUBLIC_TEXT_MUSIC", 320);
    option->ToggleSound = MakeSwitch("ToggleSound", panel, {0, 130}, {860, 150}, "icon_sound_on", -360,
                                     "PUBLIC_TEXT_SOUND", 320);
    option->btnScoreRecord =
        MakeWideButton("BtnScoreRecord", panel, "btn_blue", "icon_trophy", "PUBLIC_TEXT_STATISTICS", -100);
    option->btnTutorial =
        MakeWideButton("BtnTutorial", panel, "btn_green", "icon_help", "PUBLIC_TEXT_TUTORIAL", -340);
    option->btnClose = MakeDialogCloseButton(panel, kPanelSize);
    option->btnSetLanguage = MakeLanguageButton(panel, kPanelSize);
    option->anim = AddDialogOpenClose(frame.root, kDialogShadeAlpha);
    return frame.root;
}

constexpr Color kScoreInk = Color::Hex(0x34408F);
constexpr Color kLavender = Color::Hex(0xB9C3F2);

GameObject* BuildStatistics(GameObject* parent) {
    DialogFrame frame = MakeDialogFrame("UIStatistics", parent, kDialogShadeAlpha, true);
    constexpr Vec2 kPanelSize{1120, 1320};
    GameObject* panel = MakeDialogPanel(frame.panel, kPanelSize, "PUBLIC_TEXT_STATISTICS");
    auto* stats = frame.root->AddComponent<UITipScoreRecord>();

    // The best ever, as on the home screen.
    GameObject* best = Node("Best", panel, {0, 360}, {900, 300});
    MakeImage("Card", best, "ui_panel_dark", {0, 0}, {900, 300}, Image::Type::Sliced);
    MakeImage("Crown", best, "icon_crown", {-290, 8}, {180, 180});
    Text* bestLabel = Label("Label", best, {90, 62}, {520, 84}, 60, kLavender, "PUBLIC_TEXT_BEST_EVER");
    bestLabel->bestFit = true;
    bestLabel->maxSize = 60;
    bestLabel->minSize = 32;
    bestLabel->wrap = false;
    stats->bestScoreEverText =
        Label("TextBestScore", best, {90, -34}, {520, 136}, 120, palette::kGold, nullptr);
    // A best score of any length keeps one line.
    stats->bestScoreEverText->wrap = false;
    stats->bestScoreEverText->bestFit = true;
    stats->bestScoreEverText->maxSize = 120;
    // Shows a zero until the view fills in the score.
    stats->bestScoreEverText->SetText("0");

    struct Row {
        const char* name;
        const char* term;
        // Points at a field of the view, so the loop below can store the value label it makes
        // straight into the right one. The fields belong to the component, which outlives this
        // table.
        engine::Ref<Text>* text;
    };
    const Row rows[] = {
        {"Today", "PUBLIC_TEXT_BEST_TODAY", &stats->bestScoreTodayText},
        {"Week", "PUBLIC_TEXT_BEST_WEEK", &stats->bestScoreThisWeekText},
        {"Month", "PUBLIC_TEXT_BEST_MONTH", &stats->bestScoreThisMonthText},
        {"Year", "PUBLIC_TEXT_BEST_YEAR", &stats->bestScoreThisYearText},
    };
    // The plates stand at 80, -90, -260 and -430. They are 150 high and 20 apart, and the last
    // ends at -505 on a panel that reaches down to -660.
    float y = 80;
    for (const Row& row : rows) {
        GameObject* plate =
            MakeImage(row.name, panel, "stats_row", {0, y}, {900, 150}, Image::Type::Sliced)->gameObject();
        Text* label = Label("Label", plate, {-150, 0}, {520, 110}, 64, kCreamInk, row.term);
        label->shadowColor.reset();
        label->alignment = engine::TextAnchor::MiddleLeft;
        label->bestFit = true;
        label->maxSize = 64;
        label->minSize = 32;
        label->wrap = false;
        Text* value = Label("Value", plate, {250, 0}, {300, 110}, 76, kScoreInk, nullptr);
        value->shadowColor.reset();
        // Right aligned, so that the digits of the four scores line up at the same edge, 400 units
        // from the plate's centre, whatever their length.
        value->alignment = engine::TextAnchor::MiddleRight;
        value->bestFit = true;
        value->maxSize = 76;
        value->minSize = 36;
        value->wrap = false;
        value->SetText("0");
        *row.text = value;
        y -= 170;
    }
    stats->btnClose = MakeDialogCloseButton(panel, kPanelSize);
    stats->anim = AddDialogOpenClose(frame.root, kDialogShadeAlpha);
    return frame.root;
}

// A card of the shop: the whole card is its button. It shows what it gives and how
// many (stacked on the tall free cards, side by side on the wide ones), and on a pill
// at its foot what it costs: a video (with its badge) or coins.
UIShopItem* MakeShopCard(const char* name, GameObject* parent, Vec2 at, Vec2 size, int itemId,
                         const char* icon, const std::string& count, bool free) {
    engine::Button* card = MakeButton(name, parent, "shop_card", at, size);
    card->pressedScale = 0.96f;
    GameObject* go = card->gameObject();
    const float top = size.y * 0.5f;
    // A free card of 380 by 520 has its top at 260, so the icon lies at y 120 and the count under
    // it at -15. A bought one is 580 by 400 and has the width to put them side by side at -110 and
    // 110.
    const Vec2 iconAt = free ? Vec2{0, top - 140} : Vec2{-110, 60};
    const Vec2 countAt = free ? Vec2{0, top - 275} : Vec2{110, 60};
    Image* picture = MakeImage("Icon", go, icon, iconAt, {180, 180});
    picture->preserveAspect = true;
    Text* amount =
        Label("Count", go, countAt, {free ? size.x - 60 : 220, 100}, free ? 76 : 90, palette::kGold, nullptr);
    amount->outlineColor = Color::Hex(0xA65A0A);
    amount->outlineWidth = 4;
    amount->shadowColor.reset();
    amount->wrap = false;
    amount->bestFit = true;
    // The largest size is the one chosen above, 76 or 90, so fitting can only make the count
    // smaller.
    amount->maxSize = amount->fontSize;
    amount->SetText(count);
    // The pill leaves 35 units at either side of the card. Its centre is 85 above the foot and its
    // half height 62, which leaves 23 below it.
    const Vec2 pill{size.x - 70, 124};
    Image* price =
        MakeImage("Price", go, free ? "btn_green" : "btn_orange", {0, -top + 85}, pill, Image::Type::Sliced);
    GameObject* row = Node("Row", price->gameObject(), {0, 6}, {pill.x - 30, 100});
    // On a free card the badge follows the pill's left end: with a pill 310 wide it is at -155 +
    // 70 = -85. On a bought one the coin stays near the middle, next to a short number.
    MakeImage("Icon", row, free ? "badge_video" : "coin_x128", {free ? -pill.x * 0.5f + 70 : -70, 0},
              {84, 84});
    // A free card shows a translated word, a bought one the price as a number, so exactly one of
    // the term and SetText applies.
    Text* label = Label("Label", row, {free ? 55.0f : 40.0f, 0}, {free ? pill.x - 150 : 160, 90}, 64,
                        Color(1, 1, 1, 1), free ? "PUBLIC_TEXT_FREE" : nullptr);
    label->bestFit = true;
    label->maxSize = 64;
    label->minSize = 30;
    label->wrap = false;
    // The price is read from the shop's own constant, so the label changes along with it.
    if (!free) label->SetText(std::to_string(UITipShop::propBuyCost));
    auto* item = go->AddComponent<UIShopItem>();
    // The item id is a RewardType value and tells which reward the card stands for; the icon and
    // the count above are only pictures of it and must be chosen to match.
    item->mItemId = itemId;
    item->mGetRewardBtn = card;
    return item;
}

Text* SectionLabel(const char* name, GameObject* panel, float y, const char* term) {
    Text* text = Label(name, panel, {0, y}, {1100, 90}, 60, kCreamInk, term);
    text->shadowColor.reset();
    text->bestFit = true;
    text->maxSize = 60;
    text->minSize = 32;
    text->wrap = false;
    return text;
}

GameObject* BuildStore(GameObject* parent) {
    DialogFrame frame = MakeDialogFrame("UIStore", parent, kDialogShadeAlpha, true);
    constexpr Vec2 kPanelSize{1320, 1500};
    GameObject* panel = MakeDialogPanel(frame.panel, kPanelSize, "PUBLIC_TEXT_SHOP");
    auto* shop = frame.root->AddComponent<UITipShop>();

    GameObject* coins = Node("Coins", panel, {0, 540}, {440, 124});
    MakeImage("Bg", coins, "progress_bg", {20, 0}, {400, 110}, Image::Type::Sliced);
    MakeImage("Icon", coins, "coin_x128", {-170, 0}, {124, 124});
    shop->textPlayerCoins = Label("TextCoins", coins, {40, 0}, {280, 96}, 66, palette::kCream, nullptr);
    shop->textPlayerCoins->SetText("0");

    SectionLabel("FreeTitle", panel, 430, "PUBLIC_TEXT_SHOP_FREE");
    GameObject* free = Node("Free", panel, {0, 130}, {1240, 520});
    // The counts come from the constants of UITipShop, so a card cannot show another amount than
    // the one defined there.
    const std::string coinCount = std::to_string(UITipShop::mCoinRewardCount);
    const std::string propCount = "x" + std::to_string(UITipShop::propGetCount);
    constexpr Vec2 kFreeCard{380, 520};
    // Three cards of 380 at a step of 410 leave gaps of 30 and span 1200 of the row's 1240 units.
    shop->mFreeItems.emplace_back(MakeShopCard("ItemCoins", free, {-410, 0}, kFreeCard, RewardType::Coin,
                                               "coin_x128", coinCount, true));
    shop->mFreeItems.emplace_back(MakeShopCard("ItemRefresh", free, {0, 0}, kFreeCard,
                                               RewardType::Prop_Refresh, "icon_shuffle", propCount, true));
    shop->mFreeItems.emplace_back(MakeShopCard("ItemRotate", free, {410, 0}, kFreeCard,
                                               RewardType::Prop_Rotate, "icon_rotation", propCount, true));

    // The free cards end at 130 - 260 = -130, this title covers -150 to -240, and the cards to buy
    // begin at -245. Moving one section means moving the others.
    SectionLabel("BuyTitle", panel, -195, "PUBLIC_TEXT_SHOP_BUY");
    GameObject* buy = Node("Purchase", panel, {0, -445}, {1240, 400});
    constexpr Vec2 kBuyCard{580, 400};
    // Two cards of 580 at -305 and 305 leave the same gap of 30. They go to a list of their own,
    // apart from the free ones, because the view treats the two kinds as separate sets.
    shop->mPurchaseItems.emplace_back(MakeShopCard(
        "ItemRefresh", buy, {-305, 0}, kBuyCard, RewardType::Prop_Refresh, "icon_shuffle", propCount, false));
    shop->mPurchaseItems.emplace_back(MakeShopCard(
        "ItemRotate", buy, {305, 0}, kBuyCard, RewardType::Prop_Rotate, "icon_rotation", propCount, false));
    shop->btnClose = MakeDialogCloseButton(panel, kPanelSize);
    shop->anim = AddDialogOpenClose(frame.root, kDialogShadeAlpha);
    return frame.root;
}

GameObject* BuildReward(GameObject* parent) {
    DialogFrame frame = MakeDialogFrame("UITipReward", parent, kDialogShadeAlpha, true);
    constexpr Vec2 kPanelSize{1000, 1120};
    GameObject* panel = MakeDialogPanel(frame.panel, kPanelSize, "PUBLIC_TEXT_REWARD_TITLE");
    auto* reward = frame.root->AddComponent<UITipReward>();
    constexpr float kIconY = 130;
    // Rays, ring and icon share the height kIconY and are made in this order, so the ring lies on
    // the rays and the icon on the ring.
    MakeImage("Rays", panel, "light_rays", {0, kIconY}, {760, 760})->color = Color(1, 1, 1, 0.75f);
    MakeImage("Ring", panel, "reward_ring", {0, kIconY}, {440, 440});
    // The icon is shown at its sprite's own size, on a holder that doubles it: the
    // reward sprites are 128 pixels, drawn 256 units wide here.
    GameObject* holder = Node("IconHolder", panel, {0, kIconY}, {256, 256});
    holder->transform().SetLocalScale(2.0f);
    reward->rewardIcon = MakeImage("RewardIcon", holder, "coin_x128", {0, 0}, {128, 128});
    reward->rewardCount = Label("RewardCount", panel, {0, -185}, {700, 150}, 120, palette::kGold, nullptr);
    reward->rewardCount->outlineColor = Color::Hex(0xA65A0A);
    reward->rewardCount->outlineWidth = 5;
    // A first text, until the view sets the real count.
    reward->rewardCount->SetText("X1");
    // This dialog gets no close button; the claim button is the control it offers.
    reward->confirmBtn =
        MakeWideButton("BtnConfirm", panel, "btn_green", "icon_check", "PUBLIC_TEXT_CLAIM", -400);
    reward->anim = AddDialogOpenClose(frame.root, kDialogShadeAlpha);
    // The rays behind the reward turn slowly while it shows.
    engine::AnimationClip spin("Spin", 12.0f, true);
    // A full turn in 12 seconds is 30 degrees a second, and the loop is seamless because -360
    // looks the same as 0. "Board" in the path is the name that MakeDialogPanel gives its panel.
    spin.AddRotation("Column/Panel/Board/Rays", {{0, 0}, {12.0f, -360}});
    // On a layer of its own the turning goes on beside Open and Close, which occupy layer 0.
    reward->anim->AddState(1, "Spin", std::move(spin));
    return frame.root;
}

}  // namespace

// Gives the builders to the resources under the names that the views are created by. The name here
// is the key, while the name passed to MakeDialogFrame only labels the object, so the two are
// changed independently. The language row takes its key from UILanguageItem, which keeps the list
// and the registration in step.
void RegisterDialogTemplates(engine::Resources& resources) {
    resources.RegisterTemplate("Prefabs/UIPause", BuildPause);
    resources.RegisterTemplate("Prefabs/UITipRate", BuildRate);
    resources.RegisterTemplate("Prefabs/UITipMessage", BuildMessage);
    resources.RegisterTemplate("Prefabs/UILanguage", BuildLanguage);
    resources.RegisterTemplate(UILanguageItem::kTemplate, BuildLanguageItem);
    resources.RegisterTemplate("Prefabs/UIOptions", BuildOptions);
    resources.RegisterTemplate("Prefabs/UIStatistics", BuildStatistics);
    resources.RegisterTemplate("Prefabs/UIStore", BuildStore);
    resources.RegisterTemplate("Prefabs/UITipReward", BuildReward);
}

}  // namespace ninefold
