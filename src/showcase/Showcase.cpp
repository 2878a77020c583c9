/*
 * Builds a demonstration screen in code, with moving images, layouts, a scrolling list, buttons,
 * toggles and a dialog. BuildShowcase makes a main canvas and a higher one for the dialog, then
 * fills them section by section. Two components carry the behaviour afterwards: one counts taps
 * and plays their effects, the other opens and closes the dialog through its animator. Button
 * listeners reach them through Ref handles, while the toggles change the language and sound
 * settings of the running application directly.
 */
#include "showcase/Showcase.h"

#include <string>

#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Localization.h"
#include "engine/ParticleBurst.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "engine/Tween.h"
#include "engine/UiBuild.h"
#include "ui/UiPalette.h"

namespace ninefold {

using namespace engine;

namespace {

constexpr Color kInk = Color::Hex(0x2B2D5C);
constexpr Color kSoftWhite = Color::Hex(0xE9ECFF);

// Each entry serves as sprite name and, in BuildBlocks, as object name too. BuildMiddleRow steps
// through the list modulo 8, so that number has to follow the length of this list.
const char* const kBlockColours[] = {"block_red",  "block_orange", "block_yellow", "block_green",
                                     "block_teal", "block_blue",   "block_purple", "block_pink"};

using ui::MakeButton;
using ui::MakeImage;
using ui::MakeText;
using ui::Node;

// A switch or a check box: a background, an "on" graphic and a label beside it.
Toggle* MakeToggle(const char* name, GameObject* parent, Vec2 at, const char* offSprite, const char* onSprite,
                   Vec2 size, bool knob, Text** label) {
    // The extra 360 is a gap of 20 and a label of 340. For a 96 wide box the row is 456 wide: the
    // box is centred at -180 and ends at -132, and the label is centred at 58, running from -112
    // to the row's right edge at 228. The caller must pass a valid label pointer and set the text
    // itself.
    const float width = size.x + 360;
    GameObject* root = Node(name, parent, at, {width, size.y});
    Image* hit = root->AddComponent<Image>();
    hit->color = Color::Clear();  // the whole row is tappable
    Image* bg = MakeImage("Background", root, offSprite, {(size.x - width) * 0.5f, 0}, size);
    Image* on = MakeImage("On", bg->gameObject(), onSprite, {0, 0}, size);
    if (knob) {
        // A switch: the knob sits left while off; the "on" face covers it with one on the right.
        float inset = (size.x - size.y) * 0.5f;
        // For a 150 by 84 switch the inset is 33, which puts the knob flush with the left end,
        // from -75 to 9. It is created after the "On" face, so it has to be moved to first sibling
        // to lie beneath that face and be covered by it.
        MakeImage("Knob", bg->gameObject(), "toggle_knob", {-inset, 0}, {size.y, size.y})
            ->gameObject()
            ->SetAsFirstSibling();
        MakeImage("Knob", on->gameObject(), "toggle_knob", {inset, 0}, {size.y, size.y});
    }
    auto* toggle = root->AddComponent<Toggle>();
    toggle->targetGraphic = bg;
    // The right-hand knob is a child of this graphic, so it appears and disappears together with
    // the "on" face.
    toggle->graphic = on;
    *label = MakeText("Label", root, {(size.x - width) * 0.5f + size.x * 0.5f + 20 + 170, 0}, {340, size.y},
                      56, palette::kCream);
    (*label)->alignment = TextAnchor::MiddleLeft;
    (*label)->shadowColor = palette::kTextShadow;
    return toggle;
}

// Keeps the tap counter and the sound switches of the showcase.
class ShowcaseController : public Component {
  public:
    int taps = 0;
    Ref<Text> counter;
    Ref<ParticleBurst> burst;
    Ref<GameObject> tapButton;

    // BuildTapArea must have set counter and tapButton, which are used unchecked; burst may be
    // empty.
    void OnTap() {
        ++taps;
        counter->SetTerm("PUBLIC_TEXT_TAPPED", {std::to_string(taps)});
        app().audio().PlayEffect("button_click");
        if (burst) burst->Play();
        // Quick taps can overlap a punch that is still running. Stopping it and resetting the
        // scale to 1 makes each punch start from the normal size, where the button would otherwise
        // creep away from it.
        Tween::KillTweensOf(tapButton.Get(), true);
        tapButton->transform().SetLocalScale(1);
        Tweens::PunchScale(tapButton.Get(), {0.12f, 0.12f, 0}, 0.35f, 8, 0.6f);
    }
};

// A small dialog opened and closed by its animator's "Open" and "Close" states.
class ShowcaseDialog : public Component {
  public:
    Ref<Animator> animator;
    bool closing = false;

    // The object is activated first because BuildDialog leaves it inactive, as does a finished
    // Close. Clearing closing cancels a close under way, so that Update does not hide the reopened
    // dialog.
    void Open() {
        gameObject()->SetActive(true);
        closing = false;
        animator->Play("Open", 0, 0);
        // Applies the first pose of "Open" at once, so the window is not drawn for a frame in the
        // pose that "Close" left it in.
        animator->Evaluate(0);
        app().audio().PlayEffect("ui_switch_in");
    }
    void Close() {
        // A second press while the dialog is closing would restart the animation and the sound.
        if (closing) return;
        closing = true;
        animator->Play("Close", 0, 0);
        app().audio().PlayEffect("button_close");
    }

  protected:
    void Update() override {
        // A normalized time of 1 means that the state has played through once. The state is
        // checked as well, so that the finished time of "Open" cannot be taken for the end of
        // "Close".
        if (closing && animator->IsInState(0, "Close") && animator->GetNormalizedTime(0) >= 1) {
            closing = false;
            gameObject()->SetActive(false);
        }
    }
};

void BuildBackground(GameObject* canvas) {
    // Made first so that the pattern, the glow and the later sections are drawn over it. Its size
    // is given as zero because StretchToParent sets it.
    Image* bg = MakeImage("Background", canvas, "bg_gradient", {0, 0}, {0, 0});
    bg->gameObject()->transform().StretchToParent();
    Image* pattern = MakeImage("Pattern", canvas, "bg_pattern", {0, 0}, {0, 0});
    pattern->gameObject()->transform().StretchToParent();
    pattern->color = Color::White().WithAlpha(0.07f);
    Image* glow = MakeImage("Glow", canvas, "glow_soft", {0, 980}, {1400, 1400});
    glow->color = Color::Hex(0x8FA0FF, 0.22f);
}

void BuildHeader(GameObject* canvas) {
    Image* logo = MakeImage("Logo", canvas, "logo_ninefold", {0, 1010}, {300, 300});
    // The move takes a target and not a distance, hence the current height plus 24. It rises for
    // 1.4 seconds, returns in the same time and repeats without end.
    Tweens::LocalMoveY(logo->gameObject(), logo->transform().LocalPosition().y + 24, 1.4f)
        ->SetEase(Ease::InOutSine)
        ->SetLoops(-1, LoopType::Yoyo);

    Text* title = MakeText("Title", canvas, {0, 790}, {1300, 150}, 120, Color::White());
    title->SetTerm("PUBLIC_TEXT_TITLE");
    title->bold = true;
    title->shadowColor = palette::kTextShadow;
    Text* subtitle = MakeText("Subtitle", canvas, {0, 690}, {1300, 80}, 54, kSoftWhite);
    subtitle->SetTerm("PUBLIC_TEXT_SHOWCASE");
    subtitle->shadowColor = palette::kTextShadow;

    // Both scripts at once, whatever the language: the fonts must cover both.
    Image* panel = MakeImage("Languages", canvas, "ui_panel", {0, 470}, {1240, 290}, Image::Type::Sliced);
    Text* english = MakeText("English", panel->gameObject(), {0, 52}, {1140, 90}, 66, kInk);
    // These two lines are literal text, unlike the title and subtitle, whose terms are looked up
    // in the localization.
    english->SetText("Drag, drop, clear.");
    english->bold = true;
    Text* chinese = MakeText("Chinese", panel->gameObject(), {0, -52}, {1140, 90}, 66, kInk);
    chinese->SetText("拖动、放置、消除。");
}

void BuildBlocks(GameObject* canvas) {
    GameObject* row = Node("Blocks", canvas, {0, 215}, {1240, 150});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    // Eight blocks of 128 with seven gaps of 18 take 1150 of the row's 1240. At scale 1.12 a block
    // grows by about 7.7 on each side, so even two neighbours at full size stay apart.
    layout->spacing = 18;
    layout->childAlignment = TextAnchor::MiddleCenter;
    int i = 0;
    for (const char* colour : kBlockColours) {
        // The position is zero because the layout group places the block. The delays run from 0
        // for the first block to 0.63 seconds for the eighth.
        Image* block = MakeImage(colour, row, colour, {0, 0}, {128, 128});
        // A wave through the row: each block breathes a little after the one before.
        Tweens::Scale(block->gameObject(), 1.12f, 0.6f)
            ->SetDelay(0.09f * i++)
            ->SetEase(Ease::InOutSine)
            ->SetLoops(-1, LoopType::Yoyo);
    }
}

void BuildMiddleRow(GameObject* canvas, ShowcaseDialog* dialog) {
    GameObject* grid = Node("Grid", canvas, {-420, -90}, {330, 330});
    auto* gridLayout = grid->AddComponent<GridLayoutGroup>();
    // Three cells of 102 and two gaps of 12 make 330, exactly the size of the grid object.
    gridLayout->cellSize = {102, 102};
    gridLayout->spacing = {12, 12};
    gridLayout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    gridLayout->constraintCount = 3;
    // Steps of 3 through 8 colours give the indices 0, 3, 6, 1, 4, 7, 2, 5, 0. As 3 and 8 share no
    // factor, the first eight cells all differ and only the last repeats the first.
    for (int k = 0; k < 9; ++k) MakeImage("Cell", grid, kBlockColours[(k * 3) % 8], {0, 0}, {102, 102});

    Image* spinner = MakeImage("Spinner", canvas, "block_gold", {0, -90}, {170, 170});
    // A turn to -360 ends where it began, so the FastBeyond360 mode is needed to make it a full
    // turn and not no movement at all. The linear ease keeps the speed even where one loop joins
    // the next.
    Tweens::LocalRotate(spinner->gameObject(), -360, 3.0f, RotateMode::FastBeyond360)
        ->SetEase(Ease::Linear)
        ->SetLoops(-1);

    Button* open = MakeButton("DialogButton", canvas, "btn_blue", {420, -90}, {340, 150});
    Text* label = MakeText("Label", open->gameObject(), {0, 6}, {320, 120}, 60, Color::White());
    label->SetText("Dialog");
    label->bold = true;
    label->shadowColor = palette::kTextShadow;
    // The dialog lives on the other canvas and could be destroyed before this button, so the
    // listener keeps a Ref and tests it.
    open->AddListener([d = Ref<ShowcaseDialog>(dialog)] {
        if (d) d->Open();
    });
}

void BuildScrollList(GameObject* canvas) {
    Image* frame =
        MakeImage("ScrollView", canvas, "ui_panel_dark", {0, -400}, {1240, 230}, Image::Type::Sliced);
    // The frame carries the ScrollRect, so it must take touches for a drag to work when it starts
    // between the tiles.
    frame->raycastTarget = true;
    GameObject* viewport = Node("Viewport", frame->gameObject(), {0, 0}, {1200, 210});
    viewport->AddComponent<RectMask2D>();
    GameObject* content = Node("Content", viewport, {0, 0}, {0, 190});
    // Anchor and pivot both sit at the left edge, so the content begins at the viewport's left
    // side and grows to the right as it widens.
    content->transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    content->transform().SetPivot({0, 0.5f});
    auto* layout = content->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 24;
    layout->padding = {24, 24, 0, 0};
    layout->childAlignment = TextAnchor::MiddleLeft;
    // The content was created with width 0 and gets its real width here: 14 tiles of 170, 13 gaps
    // of 24 and 48 of padding make 2740. Against a viewport of 1200 that leaves 1540 to scroll.
    auto* fitter = content->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;

    const char* icons[] = {"icon_star",     "icon_crown",    "icon_trophy",   "icon_gift",    "icon_calendar",
                           "icon_puzzle",   "coin_x128",     "icon_rotation", "icon_shuffle", "icon_settings",
                           "icon_music_on", "icon_sound_on", "icon_lock",     "icon_check"};
    for (const char* icon : icons) {
        Image* tile = MakeImage("Tile", content, "btn_round", {0, 0}, {170, 170});
        MakeImage("Icon", tile->gameObject(), icon, {0, 4}, {104, 104});
    }
    auto* scroll = frame->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->vertical = false;
}

ShowcaseController* BuildTapArea(GameObject* canvas) {
    // The controller sits on the canvas, not on the button, and its references are filled in
    // further down, before the listener that calls it is added.
    auto* controller = canvas->AddComponent<ShowcaseController>();
    Button* tap = MakeButton("TapButton", canvas, "btn_green", {0, -660}, {620, 180});
    Text* label = MakeText("Label", tap->gameObject(), {0, 8}, {580, 140}, 76, Color::White());
    label->SetTerm("PUBLIC_TEXT_TAPME");
    label->bold = true;
    label->shadowColor = palette::kTextShadow;
    Text* counter = MakeText("Counter", canvas, {0, -810}, {1200, 90}, 56, kSoftWhite);
    // Uses the same term as OnTap, with "0" as its argument, so the line keeps its wording when
    // the first tap changes the number.
    counter->SetTerm("PUBLIC_TEXT_TAPPED", {"0"});
    counter->shadowColor = palette::kTextShadow;

    auto* burst = Node("Burst", canvas, {0, -660}, {10, 10})->AddComponent<ParticleBurst>();
    // A sprite that cannot be loaded is left out, and the burst uses those that were found.
    for (const char* s : {"particle_star", "particle_spark", "particle_circle"})
        if (auto sprite = Application::Current().resources().GetSprite(s)) burst->sprites.push_back(sprite);
    burst->count = 24;
    burst->startColor = Color::Hex(0xFFD86B);
    burst->angleMin = 20;
    burst->angleMax = 160;

    controller->counter = counter;
    controller->burst = burst;
    controller->tapButton = tap->gameObject();
    tap->AddListener([c = Ref<ShowcaseController>(controller)] {
        if (c) c->OnTap();
    });
    return controller;
}

void BuildSettings(GameObject* canvas) {
    Application& app = Application::Current();
    Localization& loc = app.localization();
    GameObject* languages = Node("LanguageToggles", canvas, {0, -970}, {1240, 120});
    auto* group = languages->AddComponent<ToggleGroup>();
    const auto& names = loc.Languages();
    // There are places for two languages only, at -300 and 300; further ones get no toggle.
    for (size_t i = 0; i < names.size() && i < 2; ++i) {
        Text* label = nullptr;
        float x = i == 0 ? -300.0f : 300.0f;
        Toggle* toggle =
            MakeToggle("Language", languages, {x, 0}, "checkbox_off", "checkbox_on", {96, 96}, false, &label);
        label->SetText(names[i]);
        toggle->SetGroup(group);
        // Shows the current language without notifying, since building the screen is not a choice
        // by the player.
        toggle->SetIsOnWithoutNotify(names[i] == loc.CurrentLanguage());
        // Choosing one language also turns the other toggle off, which calls that toggle's
        // listener with false. Returning there leaves the switch and its sound to the newly chosen
        // one. The name is captured as a copy, so the listener does not depend on the list.
        toggle->onValueChanged.AddListener([language = names[i]](bool on) {
            if (!on) return;
            Application& a = Application::Current();
            a.localization().SetLanguage(language);
            a.audio().PlayEffect("ui_switch");
        });
    }

    GameObject* sound = Node("SoundToggles", canvas, {0, -1125}, {1240, 120});
    Text* musicLabel = nullptr;
    Toggle* music =
        MakeToggle("Music", sound, {-300, 0}, "toggle_bg_off", "toggle_bg_on", {150, 84}, true, &musicLabel);
    musicLabel->SetTerm("PUBLIC_TEXT_MUSIC");
    // Takes the state from the audio settings without notifying, so that showing the setting does
    // not write it back.
    music->SetIsOnWithoutNotify(app.audio().MusicEnabled());
    music->onValueChanged.AddListener([](bool on) { Application::Current().audio().SetMusicEnabled(on); });
    Text* soundLabel = nullptr;
    Toggle* effects =
        MakeToggle("Sound", sound, {300, 0}, "toggle_bg_off", "toggle_bg_on", {150, 84}, true, &soundLabel);
    soundLabel->SetTerm("PUBLIC_TEXT_SOUND");
    effects->SetIsOnWithoutNotify(app.audio().EffectsEnabled());
    effects->onValueChanged.AddListener(
        [](bool on) { Application::Current().audio().SetEffectsEnabled(on); });
}

ShowcaseDialog* BuildDialog(GameObject* overlay) {
    // The dialog component and the dimming image share this root, so deactivating it removes the
    // window and the touch blocker together.
    GameObject* root = Node("Dialog", overlay, {0, 0}, {0, 0});
    root->transform().StretchToParent();
    Image* dim = root->AddComponent<Image>();
    dim->color = Color(0.02f, 0.02f, 0.08f, 0.6f);  // blocks touches to what lies below
    GameObject* window = Node("Window", root, {0, 60}, {1100, 760});
    window->AddComponent<CanvasGroup>();
    Image* panel = window->AddComponent<Image>();
    panel->SetSprite("ui_panel");
    panel->type = Image::Type::Sliced;
    // The body stacks its parts; the close button sits on the corner, outside the stack.
    GameObject* body = Node("Body", window, {0, -10}, {1000, 640});
    // The heading, crown and button are 120, 220 and 160 high; with two gaps of 50 that makes 600
    // of the body's 640.
    auto* stack = body->AddComponent<VerticalLayoutGroup>();
    stack->spacing = 50;
    stack->childAlignment = TextAnchor::MiddleCenter;
    Text* heading = MakeText("Heading", body, {0, 0}, {960, 120}, 84, kInk);
    heading->SetTerm("PUBLIC_TEXT_HELLO");
    heading->bold = true;
    MakeImage("Crown", body, "icon_crown", {0, 0}, {220, 220});
    Button* ok = MakeButton("Ok", body, "btn_orange", {0, 0}, {460, 160});
    Text* okLabel = MakeText("Label", ok->gameObject(), {0, 6}, {420, 120}, 66, Color::White());
    okLabel->SetTerm("PUBLIC_TEXT_PLAY");
    okLabel->bold = true;
    okLabel->shadowColor = palette::kTextShadow;
    // The window reaches 550 to the right and 380 up from its centre. This button extends to 560
    // and 390, so it overhangs the corner by 10 both ways.
    Button* close = MakeButton("Close", window, "btn_close", {500, 330}, {120, 120});

    auto* animator = window->AddComponent<Animator>();
    // ShowcaseDialog plays "Open" and "Close" by name, so both states have to exist before the
    // dialog is first opened.
    animator->AddDialogStates();
    auto* dialog = root->AddComponent<ShowcaseDialog>();
    dialog->animator = animator;
    for (Button* b : {ok, close})
        b->AddListener([d = Ref<ShowcaseDialog>(dialog)] {
            if (d) d->Close();
        });
    // Hidden last, once the parts are in place; ShowcaseDialog::Open brings it back.
    root->SetActive(false);
    return dialog;
}

GameObject* MakeCanvas(Application& app, const char* name, int order) {
    GameObject* go = app.scene().CreateObject(name);
    // The sorting order, not the order of creation, keeps the dialog's canvas at 10 above the main
    // one at 0.
    go->AddComponent<Canvas>()->sortingOrder = order;
    go->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;
    return go;
}

}  // namespace

void BuildShowcase(Application& app) {
    GameObject* canvas = MakeCanvas(app, "Canvas", 0);
    GameObject* overlay = MakeCanvas(app, "FloatCanvas", 10);
    BuildBackground(canvas);
    BuildHeader(canvas);
    BuildBlocks(canvas);
    // Built before the middle row, whose button needs the finished dialog for its listener.
    ShowcaseDialog* dialog = BuildDialog(overlay);
    BuildMiddleRow(canvas, dialog);
    BuildScrollList(canvas);
    BuildTapArea(canvas);
    BuildSettings(canvas);
    app.audio().PlayMusic("music_calm");
}

}  // namespace ninefold
