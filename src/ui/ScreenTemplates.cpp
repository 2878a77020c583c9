/*
 * Builds the home screen, the two variants of the classic result dialog, and the trophy screen
 * with its items, and registers each under a template name. A screen's builder makes the object
 * tree, adds the screen's component, fills that component's fields with the widgets, and last
 * gives it an Animator. The clips find their targets by path from the root, such as
 * Column/Content, so renaming or moving a node means changing the clips too. The background and
 * animator helpers are also offered to callers outside through the two functions at the end.
 */
#include "ui/ScreenTemplates.h"

#include <string>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UiBuild.h"
#include "ui/ColumnFit.h"
#include "ui/FittedLabel.h"
#include "ui/UIHome.h"
#include "ui/UITrophyDisplay.h"
#include "ui/UITrophyItem.h"
#include "ui/UIWin.h"
#include "ui/UiPalette.h"

namespace ninefold {

// Its own namespace: the game is compiled in batches, where file-local names meet.
namespace screen_templates {
namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::Button;
using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vec2;
using engine::ui::MakeButton;
using engine::ui::MakeImage;
using engine::ui::Node;

// Labels laid straight on the cream panel switch the shadow off; those on ribbons, buttons and
// dark cards keep it.
Text* PlainLabel(const char* name, GameObject* parent, Vec2 at, Vec2 size, float fontSize, Color colour,
                 bool shadow = true) {
    return FittedLabel(name, parent, at, size, fontSize, colour, shadow, false);
}

constexpr Color kLavender = Color::Hex(0xB9C3F2);
// Text on the cream panels.
constexpr Color kPanelInk = Color::Hex(0x8C5B36);
constexpr Color kPanelScore = Color::Hex(0x34408F);
constexpr Color kPanelGold = Color::Hex(0xD98310);
// At an alpha of 0.78 about a fifth of the game's picture still shows through.
constexpr Color kDim = Color(0.03f, 0.03f, 0.12f, 0.78f);

Text* ButtonLabel(Button* button, Vec2 at, Vec2 size, float fontSize, const char* term) {
    Text* label = PlainLabel("Label", button->gameObject(), at, size, fontSize, Color::White());
    label->bold = true;
    label->SetTerm(term);
    return label;
}

// An icon and a label side by side, centred together on the button whatever the
// label's length in the language shown.
Text* IconLabel(Button* button, const char* icon, float iconSize, float fontSize, const char* term) {
    // The row is sized from the button, so the button must have its final size before this call. A
    // button 880 wide gets a row of 820, 30 units clear at each side.
    const Vec2 size = button->transform().SizeDelta();
    GameObject* row = Node("Row", button->gameObject(), {0, 10}, {size.x - 60, size.y});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = iconSize * 0.25f;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    MakeImage("Icon", row, icon, {0, 0}, {iconSize, iconSize});
    // The width of 10 is only a start value: the size fitter below replaces it with the text's own
    // width. The height follows the font, 143 for a size of 110.
    Text* label = engine::ui::MakeText("Label", row, {0, 0}, {10, fontSize * 1.3f}, fontSize, Color::White(),
                                       palette::kTextShadow);
    label->bold = true;
    // Without wrapping the preferred width is that of the whole text on one line, which is what
    // the fitter needs.
    label->wrap = false;
    label->SetTerm(term);
    label->gameObject()->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    return label;
}

// The column that a screen's or dialog's content lies on (see ColumnFit).
GameObject* Column(GameObject* root) {
    // The name is the first step of the clips' paths, both Column/Content and Column/Panel.
    GameObject* column = Node("Column", root, {0, 0}, ColumnFit::kColumn);
    column->AddComponent<ColumnFit>();
    return column;
}

// Content that fills the column, so that its children can keep to its edges.
GameObject* ColumnContent(GameObject* root) {
    // Named for the path Column/Content that the screens hand to ScreenAnimator.
    GameObject* content = Node("Content", Column(root), {0, 0}, ColumnFit::kColumn);
    content->transform().StretchToParent();
    return content;
}

// A screen's background covers the whole screen, under a notch too.
void StretchedBackground(GameObject* root) {
    root->transform().StretchToParent();
    Image* background = MakeImage("Background", root, "bg_gradient", {0, 0}, {1440, 2560});
    // Touches that miss the screen's buttons stop at the background and do not reach what lies
    // beneath.
    background->raycastTarget = true;
    background->gameObject()->AddComponent<ScreenFill>();
    // No size is needed here, since the pattern is stretched to the background right after.
    Image* pattern = MakeImage("Pattern", background->gameObject(), "bg_pattern", {0, 0}, {0, 0});
    pattern->transform().StretchToParent();
    pattern->color = Color(1, 1, 1, 0.35f);
}

// A screen that fades in with its content rising into place, and fades out.
Animator* ScreenAnimator(GameObject* root, const char* content) {
    // The alpha tracks of both clips drive this group, which fades the screen and everything in it
    // as one.
    root->AddComponent<engine::CanvasGroup>();
    Animator* animator = root->AddComponent<Animator>();
    AnimationClip open("Open", 0.35f);
    open.AddCanvasGroupAlpha("", {{0, 0}, {0.22f, 1, Ease::OutQuad}});
    // OutBack runs a little past full size before it settles. The fade is over at 0.22 s, so that
    // last bounce is seen at full opacity.
    open.AddScale(content, {{0, 0.94f}, {0.35f, 1, Ease::OutBack}});
    AnimationClip close("Close", 0.18f);
    close.AddCanvasGroupAlpha("", {{0, 1}, {0.18f, 0, Ease::InQuad}});
    // The content grows slightly as it fades, so leaving does not look like the opening played
    // backwards.
    close.AddScale(content, {{0, 1}, {0.18f, 1.05f, Ease::InQuad}});
    animator->AddState(0, "Open", std::move(open));
    animator->AddState(0, "Close", std::move(close));
    animator->SetDefaultState(0, "");
    return animator;
}

// ---------------------------------------------------------------------------------------
// Home

Button* RoundIconButton(const char* name, GameObject* parent, Vec2 at, float size, const char* icon) {
    Image* image = MakeImage(name, parent, "btn_round", at, {size, size});
    // This image is what takes the touch for the button, while the icon is only laid on top of it.
    image->raycastTarget = true;
    Button* button = image->gameObject()->AddComponent<Button>();
    // The icon takes half the button's size: 85 units on a button of 170.
    MakeImage("Icon", image->gameObject(), icon, {0, 4}, {size * 0.5f, size * 0.5f});
    return button;
}

GameObject* BuildHome(GameObject* parent) {
    GameObject* root = GameObject::Create("UIHome", parent);
    // The root is handed back inactive, so the screen stays unseen until something activates it.
    // The result dialog, in contrast, is handed back active.
    root->SetActive(false);
    StretchedBackground(root);
    UIHome* home = root->AddComponent<UIHome>();
    GameObject* content = ColumnContent(root);

    // The top bar: options on the left, coins and the shop on the right.
    home->btnOptioin = RoundIconButton("BtnOptions", content, {-560, 1150}, 170, "icon_settings");
    // The parts of the top bar are pinned one by one, so each keeps to the column's top edge when
    // the column's height changes.
    ColumnFit::PinToTop(home->btnOptioin->gameObject());
    // The node spans x 160 to 560, which leaves 10 units before the shop button, whose left edge
    // is at 570.
    GameObject* coins = Node("Coins", content, {360, 1150}, {400, 120});
    ColumnFit::PinToTop(coins);
    MakeImage("Bg", coins, "progress_bg", {20, 0}, {330, 104}, Image::Type::Sliced);
    MakeImage("Icon", coins, "coin_x128", {-140, 0}, {120, 120});
    home->textPlayerCoins = PlainLabel("TextCoins", coins, {40, 0}, {220, 96}, 64, palette::kCream);
    Button* shop = MakeButton("BtnShop", content, "btn_plus", {620, 1150}, {100, 100});
    // Simple draws the sprite as one whole picture, not as slices stretched around a middle.
    shop->GetComponent<Image>()->type = Image::Type::Simple;
    ColumnFit::PinToTop(shop->gameObject());
    home->btnsShop.emplace_back(shop);

    // The title.
    MakeImage("Glow", content, "glow_soft", {0, 640}, {1100, 1100})->color = Color(0.55f, 0.62f, 1, 0.35f);
    MakeImage("Logo", content, "logo_ninefold", {0, 640}, {620, 620});
    Text* title = PlainLabel("Title", content, {0, 230}, {1300, 220}, 190, palette::kCream);
    title->bold = true;
    title->SetTerm("PUBLIC_TEXT_TITLE");
    PlainLabel("Tagline", content, {0, 90}, {1200, 100}, 66, kLavender)->SetTerm("PUBLIC_TEXT_HELLO");

    // The best score.
    GameObject* best = Node("Best", content, {0, -200}, {840, 270});
    MakeImage("Card", best, "ui_panel_dark", {0, 0}, {840, 270}, Image::Type::Sliced);
    MakeImage("Crown", best, "icon_crown", {-260, 8}, {170, 170});
    Text* bestLabel = PlainLabel("Label", best, {70, 55}, {480, 80}, 60, kLavender);
    bestLabel->SetTerm("PUBLIC_TEXT_BEST");
    home->textBestScore = PlainLabel("TextBestScore", best, {70, -30}, {480, 130}, 120, palette::kGold);
    home->textBestScore->bold = true;

    // Play, or Continue over a stored game.
    home->btnPlay = MakeButton("BtnPlay", content, "btn_green", {0, -600}, {880, 260});
    // The label is kept so that its wording can change later; its fitter then takes the new width
    // and the row centres icon and text again.
    home->textPlay = IconLabel(home->btnPlay.Get(), "icon_play", 130, 110, "PUBLIC_TEXT_PLAY");

    // The other ways to play, each with its badge; they join with their screens.
    GameObject* modes = Node("Modes", content, {0, -960}, {1200, 260});
    home->btnDailyChallenge = RoundIconButton("BtnDailyChallenge", modes, {-320, 0}, 230, "icon_calendar");
    home->btnUIJigsaw = RoundIconButton("BtnJigsaw", modes, {0, 0}, 230, "icon_puzzle");
    home->btnScoreRecord = RoundIconButton("BtnScoreRecord", modes, {320, 0}, 230, "icon_trophy");
    // The record button gets no badge. The badges are stored in the order of this list, the daily
    // challenge first and the jigsaw second, so code that goes by index depends on it.
    for (auto* button : {home->btnDailyChallenge.Get(), home->btnUIJigsaw.Get()}) {
        Image* badge = MakeImage("Badge", button->gameObject(), "badge_count", {80, 80}, {70, 70});
        home->gosTipPlayLevel.emplace_back(badge->gameObject());
    }
    // Both are hidden here and the daily challenge is shown again just below, so of the three
    // buttons only the jigsaw stays hidden.
    for (auto* button : {home->btnDailyChallenge.Get(), home->btnUIJigsaw.Get()})
        button->gameObject()->SetActive(false);
    // The calendar has come.
    home->btnDailyChallenge->gameObject()->SetActive(true);

    // Two pieces tumbling in at the bottom corners.
    GameObject* decor = Node("Decor", content, {0, 0}, {1440, 2560});
    // Stretched over the content so that the pieces have its real bottom edge to be pinned to.
    decor->transform().StretchToParent();
    struct Piece {
        const char* name;
        const char* sprite;
        Vec2 at;
        float degrees;
        std::vector<Vec2> cells;
    };
    // Cells are block centres measured from the group's own centre. Their step of 140 equals the
    // block size, so the blocks touch: the left piece is a corner of three, the right one a row of
    // three with a fourth above its middle.
    const Piece pieces[] = {
        {"PieceLeft", "block_teal", {-610, -1130}, -16, {{0, 140}, {0, 0}, {140, 0}}},
        {"PieceRight", "block_orange", {570, -1190}, 14, {{-140, 0}, {0, 0}, {140, 0}, {0, 140}}},
    };
    for (const Piece& piece : pieces) {
        GameObject* group = Node(piece.name, decor, piece.at, {420, 280});
        // Turning the group turns its blocks with it, so the cells can be given as if the piece
        // stood straight.
        group->transform().SetLocalRotation(piece.degrees);
        ColumnFit::PinToBottom(group);
        for (const Vec2& cell : piece.cells)
            MakeImage("Block", group, piece.sprite, cell, {140, 140})->color = Color(1, 1, 1, 0.85f);
    }

    // The path names the nodes made by ColumnContent, so the background fades with the screen but
    // does not scale.
    home->anim = ScreenAnimator(root, "Column/Content");
    return root;
}

// ---------------------------------------------------------------------------------------
// Classic result

// The dialog dims the game and pops its card up; the title ribbon and the trophy land a
// moment later.
Animator* ResultAnimator(GameObject* root, bool newBest) {
    // The clips below address nodes that BuildResult makes by name: Panel, Ribbon, Trophy, Stars
    // and Rays. A change to one of those names or to its parent has to be made here as well.
    root->AddComponent<engine::CanvasGroup>();
    Animator* animator = root->AddComponent<Animator>();
    AnimationClip open("Open", 0.5f);
    open.AddCanvasGroupAlpha("", {{0, 0}, {0.18f, 1, Ease::OutQuad}});
    open.AddScale("Column/Panel", {{0, 0.7f}, {0.32f, 1, Ease::OutBack}});
    // The first two keys hold the ribbon at 0.4 until 0.12 s, and only then does it grow. The
    // trophy is held at zero in the same way until 0.18 s, so the parts land one after another:
    // panel at 0.32, ribbon at 0.4, trophy at 0.5.
    open.AddScale("Column/Panel/Ribbon", {{0, 0.4f}, {0.12f, 0.4f}, {0.4f, 1, Ease::OutBack}});
    open.AddScale("Column/Panel/Trophy", {{0, 0}, {0.18f, 0}, {0.5f, 1, Ease::OutBack}});
    // The Stars node exists only in the new-best dialog, so only there does the clip get a track
    // for it.
    if (newBest) open.AddScale("Column/Panel/Stars", {{0, 0}, {0.3f, 0}, {0.5f, 1, Ease::OutBack}});
    AnimationClip close("Close", 0.2f);
    close.AddCanvasGroupAlpha("", {{0, 1}, {0.2f, 0, Ease::InQuad}});
    // Only the panel is scaled on closing; ribbon, trophy and stars are its children and shrink
    // along with it.
    close.AddScale("Column/Panel", {{0, 1}, {0.2f, 0.85f, Ease::InQuad}});
    animator->AddState(0, "Open", std::move(open));
    animator->AddState(0, "Close", std::move(close));
    animator->SetDefaultState(0, "");
    if (newBest) {
        // The burst of light behind the trophy turns slowly for as long as the dialog shows.
        AnimationClip spin("Spin", 16.0f, true);
        // A full turn in 16 seconds is 22.5 degrees a second, and because it ends at the angle it
        // began with, the loop shows no jump.
        spin.AddRotation("Column/Panel/Rays", {{0, 0}, {16.0f, -360}});
        // The spin has a layer of its own, so it can run beside Open and Close on layer 0 without
        // either replacing the other.
        animator->AddState(1, "Spin", std::move(spin));
    }
    return animator;
}

GameObject* BuildResult(GameObject* parent, bool newBest) {
    GameObject* root = GameObject::Create(newBest ? "UIAccountsNewBest" : "UIAccounts", parent);
    root->transform().StretchToParent();
    // The dim takes every touch, so the game beneath stays still while the result shows.
    Image* dim = root->AddComponent<Image>();
    // The dim has no sprite, just this colour, and as part of the root it fades together with the
    // dialog.
    dim->color = kDim;
    UIWin* win = root->AddComponent<UIWin>();
    // Tells UIWin which variant it sits on, since the two differ in the widgets they have.
    win->hasNewRecord = newBest;

    GameObject* panel = Node("Panel", Column(root), {0, -20}, {1180, 1600});
    MakeImage("Card", panel, "ui_panel", {0, 0}, {1180, 1600}, Image::Type::Sliced);

    Image* ribbon = MakeImage("Ribbon", panel, newBest ? "ribbon_gold" : "ribbon_red", {0, 790}, {1080, 315});
    Text* title = PlainLabel("Title", ribbon->gameObject(), {0, 22}, {780, 150}, 100, Color::White());
    title->bold = true;
    title->SetTerm(newBest ? "PUBLIC_TEXT_NEWBEST" : "PUBLIC_TEXT_GAMEOVER");

    // Shared by the rays and the trophy, so that the light stays centred behind the cup. The rays
    // are made first and therefore lie beneath it.
    constexpr float kTrophyY = 475;
    if (newBest)
        MakeImage("Rays", panel, "light_rays", {0, kTrophyY}, {920, 920})->color = Color(1, 1, 1, 0.9f);
    win->imgTrophy = MakeImage("Trophy", panel, "1x-trophy_001", {0, kTrophyY}, {390, 390});
    // Keeps a trophy picture of other proportions from being stretched to the square box of 390.
    win->imgTrophy->preserveAspect = true;
    Text* newTrophy = PlainLabel("NewTrophy", panel, {0, 268}, {900, 80}, 58, kPanelGold, false);
    newTrophy->bold = true;
    newTrophy->outlineColor = Color::White();
    newTrophy->outlineWidth = 4;
    newTrophy->SetTerm("PUBLIC_TEXT_NEWTROPHY");
    // Hidden at first; UIWin gets the object through goNewTrophy and can show it when a trophy has
    // been won.
    newTrophy->gameObject()->SetActive(false);
    win->goNewTrophy = newTrophy->gameObject();

    PlainLabel("ScoreLabel", panel, {0, 178}, {800, 80}, 64, kPanelInk, false)->SetTerm("PUBLIC_TEXT_SCORE");
    win->textScore =
        PlainLabel("TextScore", panel, {0, 45}, {1000, 210}, 200, newBest ? kPanelGold : kPanelScore, false);
    win->textScore->bold = true;
    if (newBest) {
        // The new best is the score itself: stars take the place of the best line.
        GameObject* stars = Node("Stars", panel, {0, -115}, {400, 130});
        // The side stars span 90 units and the middle one 120, which leaves gaps of 10 between
        // them. The middle star also sits 12 higher, giving the row a slight arch.
        MakeImage("Left", stars, "icon_star", {-115, -6}, {90, 90});
        MakeImage("Middle", stars, "icon_star", {0, 6}, {120, 120});
        MakeImage("Right", stars, "icon_star", {115, -6}, {90, 90});
    } else {
        // Only this variant makes the best-score label. In the new-best dialog textBestSocre stays
        // unset, so code that writes to it must check it or hasNewRecord first.
        GameObject* best = Node("Best", panel, {0, -115}, {700, 110});
        MakeImage("Bg", best, "progress_bg", {0, 0}, {560, 110}, Image::Type::Sliced);
        MakeImage("Crown", best, "icon_crown", {-200, 4}, {100, 100});
        win->textBestSocre = PlainLabel("TextBestScore", best, {40, 0}, {380, 96}, 76, palette::kGold);
        win->textBestSocre->bold = true;
    }

    win->btnAdRevive = MakeButton("BtnRevive", panel, "btn_orange", {0, -345}, {880, 220});
    IconLabel(win->btnAdRevive.Get(), "icon_video", 120, 92, "PUBLIC_TEXT_REVIVE");

    // Home covers x -440 to -160 and New Game -140 to 440. With the gap of 20 the pair is 880
    // wide, just as wide as the revive button above, so a change to one width calls for a change
    // to the others.
    win->btnBackHome = MakeButton("BtnHome", panel, "btn_blue", {-300, -605}, {280, 220});
    MakeImage("Icon", win->btnBackHome->gameObject(), "icon_home", {0, 10}, {120, 120});
    win->btnNewGame = MakeButton("BtnNewGame", panel, "btn_green", {150, -605}, {580, 220});
    ButtonLabel(win->btnNewGame.Get(), {0, 10}, {520, 140}, 84, "PUBLIC_TEXT_NEWGAME");

    // Added last, when the nodes named in the clips' paths are all in place.
    win->anim = ResultAnimator(root, newBest);
    return root;
}

// ---------------------------------------------------------------------------------------
// Trophies

GameObject* BuildTrophyItem(GameObject* parent) {
    // The size has to agree with the cell size of the grid in BuildTrophyDisplay, as the card and
    // texts inside are laid out for 400 by 460.
    GameObject* root = Node("UITrophyItem", parent, {0, 0}, {400, 460});
    MakeImage("Card", root, "ui_panel_dark", {0, 0}, {400, 460}, Image::Type::Sliced);
    UITrophyItem* item = root->AddComponent<UITrophyItem>();
    // The coloured and the grey icon share one place and size, so changing from one to the other
    // does not shift the picture.
    item->trophyIcon = MakeImage("Icon", root, "1x-trophy_001", {0, 50}, {256, 256});
    item->trophyIconGrey = MakeImage("IconGrey", root, "1x-trophy_grey_001", {0, 50}, {256, 256});
    MakeImage("ScoreBg", root, "progress_bg", {0, -150}, {300, 90}, Image::Type::Sliced);
    item->targetScoreText = PlainLabel("TextScore", root, {0, -150}, {260, 80}, 60, palette::kCream);
    item->targetScoreText->bold = true;
    return root;
}

GameObject* BuildTrophyDisplay(GameObject* parent) {
    GameObject* root = GameObject::Create("UITrophyDisplay", parent);
    // Handed back inactive, as the home screen is.
    root->SetActive(false);
    StretchedBackground(root);
    UITrophyDisplay* screen = root->AddComponent<UITrophyDisplay>();
    GameObject* content = ColumnContent(root);

    screen->closeButton = RoundIconButton("BtnClose", content, {-560, 1150}, 170, "icon_back");
    ColumnFit::PinToTop(screen->closeButton->gameObject());
    Image* ribbon = MakeImage("Ribbon", content, "ribbon_blue", {0, 960}, {1000, 292});
    Text* title = PlainLabel("Title", ribbon->gameObject(), {0, 20}, {720, 140}, 96, Color::White());
    title->bold = true;
    title->SetTerm("PUBLIC_TEXT_TROPHIES");

    GameObject* best = Node("Best", content, {0, 740}, {700, 120});
    MakeImage("Bg", best, "progress_bg", {0, 0}, {600, 120}, Image::Type::Sliced);
    MakeImage("Crown", best, "icon_crown", {-220, 4}, {110, 110});
    screen->bestScoreText = PlainLabel("TextBestScore", best, {40, 0}, {400, 100}, 80, palette::kGold);
    screen->bestScoreText->bold = true;

    // Three columns need 3 * 400 + 2 * 40 = 1280 of the 1320 width, and three rows need 3 * 460 +
    // 2 * 50 = 1480, exactly the height. A fourth row would run out of the box at both ends, as
    // the cells are centred.
    GameObject* grid = Node("Trophies", content, {0, -230}, {1320, 1480});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = {400, 460};
    layout->spacing = {40, 50};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 3;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    // The grid is handed over empty: this builder puts no trophies in it, and whatever is added
    // under it gets its place from the layout.
    screen->trophyManagerTF = grid;

    screen->anim = ScreenAnimator(root, "Column/Content");
    return root;
}

}  // namespace
}  // namespace screen_templates

void RegisterScreenTemplates(engine::Resources& resources) {
    resources.RegisterTemplate("Prefabs/UIHome", screen_templates::BuildHome);
    // A template's builder is given only the parent, so each of the two small functions fixes the
    // newBest flag for its name.
    resources.RegisterTemplate("Prefabs/UIAccounts", [](engine::GameObject* parent) {
        return screen_templates::BuildResult(parent, false);
    });
    resources.RegisterTemplate("Prefabs/UIAccountsNewBest", [](engine::GameObject* parent) {
        return screen_templates::BuildResult(parent, true);
    });
    resources.RegisterTemplate("Prefabs/UITrophyDisplay", screen_templates::BuildTrophyDisplay);
    // The name is taken from UITrophyItem, so the code that creates items can use the same
    // constant.
    resources.RegisterTemplate(UITrophyItem::kTemplate, screen_templates::BuildTrophyItem);
}

// Also stretches the root itself over its parent, so it is meant for a root that fills the screen.
void AddScreenBackground(engine::GameObject* root) {
    screen_templates::StretchedBackground(root);
}

// content is the path from root to the node that scales, for example Column/Content. The call adds
// a CanvasGroup and an Animator to root, so it should be made once per screen.
engine::Animator* AddScreenAnimator(engine::GameObject* root, const char* content) {
    return screen_templates::ScreenAnimator(root, content);
}

}  // namespace ninefold
