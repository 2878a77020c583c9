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
#include "ui/ColumnFit.h"
#include "ui/UILanguageItem.h"
#include "ui/UITipLanguage.h"
#include "ui/UITipMessage.h"
#include "ui/UITipPause.h"
#include "ui/UITipRate.h"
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
constexpr Color kShadeColour = Color(0.03f, 0.03f, 0.12f, 1);
constexpr float kShadeAlpha = 0.76f;

constexpr float kOpenSeconds = 0.25f;
constexpr float kCloseSeconds = 0.2f;

// The root of a dialog: stretched over the float canvas, with the view, a dim shade
// over whatever lies beneath and the panel's holder, which the animation scales and
// fades. A shade that takes touches keeps taps from reaching the screen below.
struct DialogFrame {
    GameObject* root = nullptr;
    Image* shade = nullptr;
    GameObject* panel = nullptr;
};

DialogFrame MakeFrame(const char* name, GameObject* parent, float shadeAlpha, bool shadeBlocks) {
    DialogFrame frame;
    frame.root = GameObject::Create(name, parent);
    frame.root->transform().StretchToParent();
    frame.shade = MakeImage("Shade", frame.root, "white", {0, 0}, {0, 0});
    frame.shade->transform().StretchToParent();
    frame.shade->color = Color(kShadeColour.r, kShadeColour.g, kShadeColour.b, shadeAlpha);
    frame.shade->raycastTarget = shadeBlocks;
    // The panel's holder lies on a column fitted to the screen (ColumnFit).
    GameObject* column = Node("Column", frame.root, {0, 0}, ColumnFit::kColumn);
    column->AddComponent<ColumnFit>();
    frame.panel = Node("Panel", column, {0, 0}, ColumnFit::kColumn);
    frame.panel->AddComponent<engine::CanvasGroup>();
    return frame;
}

// "Open": the panel grows from 0.8 with a slight overshoot while it and the shade fade
// in; "Close": it shrinks back to 0.8 and everything fades out.
engine::Animator* AddOpenClose(GameObject* root, float shadeAlpha) {
    engine::AnimationClip open(UIDialog::OPEN_ANIM_NAME, kOpenSeconds, false);
    open.AddScale("Column/Panel", {{0, 0.8f}, {kOpenSeconds, 1, engine::Ease::OutBack}});
    open.AddCanvasGroupAlpha("Column/Panel", {{0, 0}, {0.16f, 1, engine::Ease::OutQuad}});
    open.AddGraphicAlpha("Shade", {{0, 0}, {0.18f, shadeAlpha, engine::Ease::OutQuad}});
    engine::AnimationClip close(UIDialog::CLOSE_ANIM_NAME, kCloseSeconds, false);
    close.AddScale("Column/Panel", {{0, 1}, {kCloseSeconds, 0.8f, engine::Ease::InQuad}});
    close.AddCanvasGroupAlpha("Column/Panel", {{0, 1}, {kCloseSeconds, 0, engine::Ease::InQuad}});
    close.AddGraphicAlpha("Shade", {{0, shadeAlpha}, {kCloseSeconds, 0, engine::Ease::InQuad}});

    auto* animator = root->AddComponent<engine::Animator>();
    // Dialogs move while the game stands still.
    animator->useUnscaledTime = true;
    animator->AddState(0, UIDialog::OPEN_ANIM_NAME, std::move(open));
    animator->AddState(0, UIDialog::CLOSE_ANIM_NAME, std::move(close));
    animator->SetDefaultState(0, "");
    return animator;
}

Text* Label(const char* name, GameObject* parent, Vec2 at, Vec2 size, float fontSize, Color colour,
            const char* term) {
    Text* text = MakeText(name, parent, at, size, fontSize, colour, palette::kTextShadow);
    text->bold = true;
    if (term) text->SetTerm(term);
    return text;
}

// A cream panel with a gold ribbon carrying the title across its top edge.
GameObject* MakePanel(GameObject* holder, Vec2 size, const char* titleTerm) {
    Image* panel = MakeImage("Board", holder, "ui_panel", {0, 0}, size, Image::Type::Sliced);
    // The panel itself swallows taps that miss its buttons.
    panel->raycastTarget = true;
    const float top = size.y * 0.5f;
    const float ribbonY = top - 10;
    MakeImage("Ribbon", panel->gameObject(), "ribbon_gold", {0, ribbonY},
              {size.x * 0.86f, DialogRibbon::kHeight});
    // The title stays on the ribbon's band, short of its folded ends, and between its
    // stitched lines: a descender crossing the lower line looks crowded.
    const float ribbonTop = ribbonY + DialogRibbon::kHeight * 0.5f;
    const float upper =
        ribbonTop - DialogRibbon::kUpperStitch * DialogRibbon::kHeight - DialogRibbon::kStitchGap;
    const float lower =
        ribbonTop - DialogRibbon::kLowerStitch * DialogRibbon::kHeight + DialogRibbon::kStitchGap;
    Text* title = Label("Title", panel->gameObject(), {0, (upper + lower) * 0.5f},
                        {size.x * 0.6f, upper - lower}, DialogRibbon::kTitleSize, palette::kCream, titleTerm);
    title->bestFit = true;
    title->maxSize = DialogRibbon::kTitleSize;
    title->minSize = 36;
    title->wrap = false;
    return panel->gameObject();
}

engine::Button* MakeCloseButton(GameObject* panel, Vec2 panelSize) {
    engine::Button* button = MakeButton("BtnClose", panel, "btn_close",
                                        {panelSize.x * 0.5f - 40, panelSize.y * 0.5f - 40}, {150, 150});
    button->GetComponent<Image>()->type = Image::Type::Simple;
    return button;
}

// A wide glossy button with an icon at its left and a label.
engine::Button* MakeWideButton(const char* name, GameObject* parent, const char* sprite, const char* icon,
                               const char* term, float y) {
    constexpr Vec2 kSize{780, 210};
    engine::Button* button = MakeButton(name, parent, sprite, {0, y}, kSize);
    GameObject* go = button->gameObject();
    MakeImage("Icon", go, icon, {-250, 8}, {112, 112});
    Text* label = Label("Label", go, {60, 8}, {480, 150}, 80, Color(1, 1, 1, 1), term);
    label->bestFit = true;
    label->maxSize = 80;
    label->minSize = 36;
    label->wrap = false;
    return button;
}

GameObject* BuildPause(GameObject* parent) {
    DialogFrame frame = MakeFrame("UIPause", parent, kShadeAlpha, true);
    constexpr Vec2 kPanelSize{1080, 1080};
    GameObject* panel = MakePanel(frame.panel, kPanelSize, "PUBLIC_TEXT_PAUSE");
    auto* pause = frame.root->AddComponent<UITipPause>();
    pause->btnResume =
        MakeWideButton("BtnResume", panel, "btn_green", "icon_play", "PUBLIC_TEXT_RESUME", 190);
    pause->btnRestart =
        MakeWideButton("BtnRestart", panel, "btn_blue", "icon_rotate", "PUBLIC_TEXT_RESTART", -60);
    pause->btnHome = MakeWideButton("BtnHome", panel, "btn_orange", "icon_home", "PUBLIC_TEXT_HOME", -310);
    pause->btnClose = MakeCloseButton(panel, kPanelSize);
    pause->anim = AddOpenClose(frame.root, kShadeAlpha);
    return frame.root;
}

GameObject* BuildRate(GameObject* parent) {
    DialogFrame frame = MakeFrame("UITipRate", parent, kShadeAlpha, true);
    constexpr Vec2 kPanelSize{1180, 900};
    GameObject* panel = MakePanel(frame.panel, kPanelSize, "PUBLIC_TEXT_RATE_TITLE");
    auto* rate = frame.root->AddComponent<UITipRate>();
    Text* ask = Label("Ask", panel, {0, 190}, {980, 130}, 64, kCreamInk, "PUBLIC_TEXT_RATE_ASK");
    ask->shadowColor.reset();
    ask->bestFit = true;
    ask->maxSize = 64;
    GameObject* row = Node("Stars", panel, {0, -20}, {1100, 220});
    constexpr float kStarStep = 205;
    for (int i = 0; i < UITipRate::kStarCount; ++i) {
        const std::string name = "Star" + std::to_string(i + 1);
        engine::Button* button =
            MakeButton(name.c_str(), row, "star_rate_off", {(i - 2) * kStarStep, 0}, {190, 190});
        button->GetComponent<Image>()->type = Image::Type::Simple;
        button->pressedScale = 0.88f;
        Image* lit = MakeImage("On", button->gameObject(), "star_rate_on", {0, 0}, {190, 190});
        rate->buttons.emplace_back(button);
        rate->stars.emplace_back(lit);
    }
    Text* hint = Label("Hint", panel, {0, -250}, {980, 110}, 52, kCreamInk, "PUBLIC_TEXT_RATE_HINT");
    hint->shadowColor.reset();
    hint->color = Color(kCreamInk.r, kCreamInk.g, kCreamInk.b, 0.8f);
    hint->bold = false;
    hint->bestFit = true;
    hint->maxSize = 52;
    rate->rateTipGo = hint->gameObject();
    rate->closeButton = MakeCloseButton(panel, kPanelSize);
    rate->anim = AddOpenClose(frame.root, kShadeAlpha);
    return frame.root;
}

GameObject* BuildMessage(GameObject* parent) {
    // A message is a passing note: a light shade that lets taps through.
    constexpr float kMessageShade = 0.3f;
    DialogFrame frame = MakeFrame("UITipMessage", parent, kMessageShade, false);
    Image* board = MakeImage("Board", frame.panel, "toast_bg", {0, 0}, {1120, 300}, Image::Type::Sliced);
    Text* text =
        Label("Text", board->gameObject(), {0, 2}, {980, 220}, 68, palette::kCream, "PUBLIC_TEXT_MESSAGE");
    text->bestFit = true;
    text->maxSize = 68;
    text->minSize = 36;
    auto* message = frame.root->AddComponent<UITipMessage>();
    message->uiMesgText = text;
    message->anim = AddOpenClose(frame.root, kMessageShade);
    return frame.root;
}

// The language list: a scrolling column of rows under the title, five in view.
GameObject* BuildLanguage(GameObject* parent) {
    DialogFrame frame = MakeFrame("UILanguage", parent, kShadeAlpha, true);
    constexpr Vec2 kPanelSize{1180, 1400};
    GameObject* panel = MakePanel(frame.panel, kPanelSize, "PUBLIC_TEXT_LANGUAGE");
    auto* dialog = frame.root->AddComponent<UITipLanguage>();
    dialog->mToggleGroup = frame.root->AddComponent<engine::ToggleGroup>();

    Image* well = MakeImage("ScrollView", panel, "white", {0, -40}, {1040, UITipLanguage::kViewHeight + 30});
    well->color = Color(kCreamInk.r, kCreamInk.g, kCreamInk.b, 0.1f);
    well->raycastTarget = true;  // a drag between the rows scrolls too
    GameObject* viewport = Node("Viewport", well->gameObject(), {0, 0}, {1040, UITipLanguage::kViewHeight});
    viewport->AddComponent<engine::RectMask2D>();
    GameObject* content = Node("Content", viewport, {0, 0}, {1000, 0});
    content->transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    content->transform().SetPivot({0.5f, 1});
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 20;
    layout->padding = {0, 0, 10, 10};
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = well->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = false;

    dialog->mScrollRect = scroll;
    dialog->languageManagerList = content;
    dialog->closeButton = MakeCloseButton(panel, kPanelSize);
    dialog->anim = AddOpenClose(frame.root, kShadeAlpha);
    return frame.root;
}

// A row of the list: the name at the left, a tick at the right once chosen.
GameObject* BuildLanguageItem(GameObject* parent) {
    constexpr Vec2 kSize{980, 190};
    Image* back = MakeImage("ItemLanguage", parent, "ui_panel_dark", {0, 0}, kSize, Image::Type::Sliced);
    back->raycastTarget = true;
    GameObject* root = back->gameObject();
    Image* box = MakeImage("Box", root, "checkbox_off", {kSize.x * 0.5f - 110, 0}, {110, 110});
    box->raycastTarget = false;
    Image* chosen = MakeImage("Chosen", root, "btn_green", {0, 0}, kSize, Image::Type::Sliced);
    Image* tick = MakeImage("Tick", root, "checkbox_on", {kSize.x * 0.5f - 110, 0}, {110, 110});
    tick->gameObject()->SetActive(false);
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

}  // namespace

void RegisterDialogTemplates(engine::Resources& resources) {
    resources.RegisterTemplate("Prefabs/UIPause", BuildPause);
    resources.RegisterTemplate("Prefabs/UITipRate", BuildRate);
    resources.RegisterTemplate("Prefabs/UITipMessage", BuildMessage);
    resources.RegisterTemplate("Prefabs/UILanguage", BuildLanguage);
    resources.RegisterTemplate(UILanguageItem::kTemplate, BuildLanguageItem);
}

}  // namespace ninefold
