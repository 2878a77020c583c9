/*
 * Builds the object trees of the daily challenge in code and registers the builders under their
 * template names. A builder creates its nodes under the given parent, adds the view component,
 * stores references to the parts in that component's fields and returns the root. The animation
 * clips find their targets by node name or path, so a node that is renamed must be renamed in its
 * clips too. List fields are filled in loop order, and their index is what ties an entry to its
 * day, medal, mode or page.
 */
#include "ui/DailyTemplates.h"

#include <memory>
#include <string>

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
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "engine/Transform.h"
#include "engine/UiBuild.h"
#include "ui/CalendarManager.h"
#include "ui/ColumnFit.h"
#include "ui/DialogTemplates.h"
#include "ui/FittedLabel.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIDailyChallenge.h"
#include "ui/UIDayItem.h"
#include "ui/UIDialog.h"
#include "ui/UITipDailyInformation.h"
#include "ui/UITipDailyTask.h"
#include "ui/UiPalette.h"

namespace ninefold {

// Its own namespace: the game is compiled in batches, where file-local names meet.
namespace daily_templates {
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

constexpr Color kPanelInk = Color::Hex(0x8C5B36);
constexpr Color kDoneGreen = Color::Hex(0x3E9A2E);

// The tile's cell in the page grid, and the grid's gaps.
constexpr Vec2 kCell{170, 150};
constexpr Vec2 kGap{10, 6};
constexpr int kWeekDays = 7;
// Six rows hold the longest month: 31 days that start on a Saturday take 6 + 31 = 37 cells, more
// than the 35 of five rows.
constexpr int kGridRows = 6;

// An icon and a label side by side, centred together on the button in any language.
void IconLabel(Button* button, const char* icon, float iconSize, float fontSize, const char* term) {
    // The row is 60 units narrower than the button and sits 10 higher. For the 760 by 220 start
    // button that is 700 by 220.
    const Vec2 size = button->transform().SizeDelta();
    GameObject* row = Node("Row", button->gameObject(), {0, 10}, {size.x - 60, size.y});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = iconSize * 0.25f;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    MakeImage("Icon", row, icon, {0, 0}, {iconSize, iconSize});
    // The width of 10 is only a start value: the size fitter below sets it from the text, and the
    // layout group then centres icon and label as one block. Without wrap = false a long word
    // could break at that narrow width.
    Text* label = engine::ui::MakeText("Label", row, {0, 0}, {10, fontSize * 1.3f}, fontSize, Color::White(),
                                       palette::kTextShadow);
    label->bold = true;
    label->wrap = false;
    label->SetTerm(term);
    label->gameObject()->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
}

Button* ImageButton(const char* name, GameObject* parent, const char* sprite, Vec2 at, Vec2 size) {
    Button* button = MakeButton(name, parent, sprite, at, size);
    // These sprites are whole pictures, so they are drawn in one piece and not as a sliced frame
    // that stretches its middle.
    button->GetComponent<Image>()->type = Image::Type::Simple;
    return button;
}

// ---------------------------------------------------------------------------------------
// The day tile

// Shared by every tile: the clips never change.
std::shared_ptr<const AnimationClip> IdleClip() {
    // A function-local static is built at the first call, and later calls return the same pointer,
    // so a page full of tiles shares one clip. It has no tracks: Idle is a state that moves
    // nothing.
    static const auto clip = std::make_shared<const AnimationClip>(UIDayItem::kIdle, 0.1f, true);
    return clip;
}

std::shared_ptr<const AnimationClip> SolveClip() {
    static const auto clip = [] {
        AnimationClip solve(UIDayItem::kSolve, 0.4f);
        // The crown pops from nothing to 1.35 at 0.24 s and settles at 1 at 0.4 s, while the tile
        // gives a small bump. Both tracks end at scale 1, so the return to the empty Idle clip
        // leaves the pictures at their normal size. "Crown" and "Unlock" are node names under the
        // tile's root.
        solve.AddScale("Crown", {{0, 0}, {0.24f, 1.35f, Ease::OutQuad}, {0.4f, 1, Ease::InOutQuad}});
        solve.AddScale("Unlock", {{0, 1}, {0.12f, 1.08f, Ease::OutQuad}, {0.4f, 1, Ease::InOutQuad}});
        return std::make_shared<const AnimationClip>(std::move(solve));
    }();
    return clip;
}

std::shared_ptr<const AnimationClip> SelectedClip() {
    static const auto clip = [] {
        AnimationClip selected(UIDayItem::kSelected, 0.25f);
        // The frame closes in from 1.18 to 1; OutBack carries it slightly below 1 before it
        // settles.
        selected.AddScale("Select", {{0, 1.18f}, {0.25f, 1, Ease::OutBack}});
        return std::make_shared<const AnimationClip>(std::move(selected));
    }();
    return clip;
}

GameObject* BuildDayItem(GameObject* parent) {
    GameObject* root = Node("ItemDate", parent, {0, 0}, kCell);
    auto* item = root->AddComponent<UIDayItem>();

    // The unlocked and the locked look lie on the same spot at the same size, as two children with
    // a day label each, so switching the state means showing one and hiding the other.
    Image* unlock = MakeImage("Unlock", root, "day_tile", {0, 0}, {160, 144});
    unlock->raycastTarget = true;
    item->stateUnlock = unlock->gameObject();
    Text* day = FittedLabel("Day", unlock->gameObject(), {0, 10}, {140, 80}, 64, kPanelInk, false);
    // The unlocked label goes in first and the locked one second. Both need the day's number,
    // since either look may be the one on show.
    item->textsDay.emplace_back(day);

    Image* lock = MakeImage("Lock", root, "day_tile_locked", {0, 0}, {160, 144});
    item->stateLock = lock->gameObject();
    Text* lockedDay = FittedLabel("Day", lock->gameObject(), {0, 6}, {140, 80}, 60, kPanelInk, false);
    // The same ink at 35 percent opacity, so a locked day reads as faded without a colour of its
    // own.
    lockedDay->color = Color(kPanelInk.r, kPanelInk.g, kPanelInk.b, 0.35f);
    item->textsDay.emplace_back(lockedDay);

    for (int lit = 1; lit <= 3; ++lit) {
        const std::string name = "Flag" + std::to_string(lit);
        // The sprite name ends in the count while the list starts at zero: "day_flag_1" is entry 0
        // and "day_flag_3" entry 2. The three share one place, so at most one should be active;
        // they start hidden.
        Image* flag = MakeImage(name.c_str(), root, "day_flag_" + std::to_string(lit), {0, -44}, {108, 44});
        flag->gameObject()->SetActive(false);
        item->flagsCrown.emplace_back(flag->gameObject());
    }
    // Made after the tile and the flags so that it is drawn over them. It hangs over the tile's
    // corner on purpose of its position: 60 + 27 = 87 units to the right, while the tile ends at
    // 80.
    Image* crown = MakeImage("Crown", root, "day_crown", {60, 56}, {54, 47});
    crown->transform().SetLocalRotation(-14);
    item->stateCrown = crown->gameObject();
    item->stateSelect = MakeImage("Select", root, "day_select", {0, 0}, {172, 156})->gameObject();

    auto* toggle = root->AddComponent<engine::Toggle>();
    toggle->targetGraphic = unlock;
    item->mToggle = toggle;

    auto* animator = root->AddComponent<Animator>();
    animator->useUnscaledTime = true;
    // Layer 0 holds Idle and Solve, layer 1 the selection, so a tile can play its solve while the
    // selection frame is still moving. Solve returns to Idle by the exit transition, and the empty
    // default on layer 1 means that nothing plays there until it is asked for.
    animator->AddState(0, UIDayItem::kIdle, IdleClip());
    animator->AddState(0, UIDayItem::kSolve, SolveClip());
    animator->AddExitTransition(0, UIDayItem::kSolve, UIDayItem::kIdle, 1);
    animator->SetDefaultState(0, UIDayItem::kIdle);
    animator->AddState(1, UIDayItem::kSelected, SelectedClip());
    animator->SetDefaultState(1, "");
    item->animator = animator;
    return root;
}

// ---------------------------------------------------------------------------------------
// The calendar screen

GameObject* BuildDailyChallenge(GameObject* parent) {
    GameObject* root = GameObject::Create("UIDailyChallenge", parent);
    // The screen is left inactive when the builder returns; whoever creates it has to show it.
    root->SetActive(false);
    AddScreenBackground(root);
    auto* screen = root->AddComponent<UIDailyChallenge>();
    GameObject* column = Node("Column", root, {0, 0}, ColumnFit::kColumn);
    // Banners may show here: home lets them when it closes.
    column->AddComponent<ColumnFit>()->keepBannerStrip = true;
    // ColumnFit rewrites the column's scale and position after every frame's updates, so an
    // animation on the column itself would be undone. The clips therefore move this inner node. It
    // is stretched to the column so that its top and bottom edges follow a taller screen, which
    // the pinned children depend on.
    GameObject* content = Node("Content", column, {0, 0}, ColumnFit::kColumn);
    content->transform().StretchToParent();

    // The top bar: back home on the left, the trophies on the right.
    Image* back = MakeImage("BtnClose", content, "btn_round", {-560, 1150}, {170, 170});
    back->raycastTarget = true;
    screen->closeButton = back->gameObject()->AddComponent<Button>();
    MakeImage("Icon", back->gameObject(), "icon_back", {0, 4}, {85, 85});
    // Pinning reads the position set above, so it comes after it: 1150 from the centre becomes
    // 1150 - 1280 = -130 from the top edge.
    ColumnFit::PinToTop(back->gameObject());
    screen->trophyButton = ImageButton("BtnTrophy", content, "btn_trophy", {560, 1150}, {170, 170});
    ColumnFit::PinToTop(screen->trophyButton->gameObject());

    Image* ribbon = MakeImage("Ribbon", content, "ribbon_blue", {0, 990}, {1000, 292});
    Text* title = FittedLabel("Title", ribbon->gameObject(), {0, 20}, {720, 140}, 92, Color::White());
    title->SetTerm("PUBLIC_TEXT_DAILYCHALLENGE");
    ColumnFit::PinToTop(ribbon->gameObject());

    // The month and its arrows; each arrow has its disabled look over it.
    GameObject* month = Node("Month", content, {0, 790}, {1320, 170});
    screen->leftButton = ImageButton("BtnLeft", month, "arrow_left", {-560, 0}, {160, 160});
    screen->rightButton = ImageButton("BtnRight", month, "arrow_right", {560, 0}, {160, 160});
    Image* leftOff = MakeImage("Off", screen->leftButton->gameObject(), "arrow_left_off", {0, 0}, {160, 160});
    Image* rightOff =
        MakeImage("Off", screen->rightButton->gameObject(), "arrow_right_off", {0, 0}, {160, 160});
    // Left first, then right.
    screen->statesUnClickBtn = {leftOff->gameObject(), rightOff->gameObject()};
    // The arrows' inner edges are at 560 - 80 = 480 on either side and the text reaches 430, so 50
    // units stay free between them.
    screen->textMonth = FittedLabel("TextMonth", month, {0, 0}, {860, 140}, 104, palette::kCream);
    ColumnFit::PinToTop(month);

    // The medals of the month over its progress bar.
    GameObject* medals = Node("Medals", content, {0, 520}, {1320, 350});
    MakeImage("Card", medals, "ui_panel_dark", {0, 0}, {1320, 350}, Image::Type::Sliced);
    const char* const kMedals[] = {"medal_bronze", "medal_silver", "medal_gold"};
    // kMedals names three sprites, so kMedalCount must not grow without adding to it.
    for (int i = 0; i < UIDailyChallenge::kMedalCount; ++i) {
        // Slots 400 apart around the centre: x is -400, 0 and 400. The medal sits 70 to the left
        // of its slot's middle and the plate with the days 80 to the right.
        const float x = (static_cast<float>(i) - 1) * 400;
        const std::string name = "Medal" + std::to_string(i + 1);
        Image* medal = MakeImage(name.c_str(), medals, kMedals[i], {x - 70, 50}, {170, 170});
        // The grey copy covers the coloured medal exactly; hiding it is what shows the medal as
        // won.
        Image* undone = MakeImage("Undone", medal->gameObject(), "medal_grey", {0, 0}, {170, 170});
        screen->statesUndoneMedal.emplace_back(undone->gameObject());
        MakeImage("Plate", medals, "progress_bg", {x + 80, 40}, {150, 86}, Image::Type::Sliced);
        Text* days = FittedLabel("Days", medals, {x + 80, 40}, {130, 70}, 60, palette::kGold);
        screen->textsMedalDay.emplace_back(days);
    }
    GameObject* barBg =
        MakeImage("BarBg", medals, "progress_bg", {0, -112}, {1160, 64}, Image::Type::Sliced)->gameObject();
    Image* bar = MakeImage("Bar", barBg, "progress_fill", {0, 0}, {1160, 64}, Image::Type::Sliced);
    // Anchored and pivoted at the left end of the track, so a change of width moves only the right
    // end. The position is set to zero last, after anchors and pivot have defined what zero means.
    // At 1160 units the bar fills its track.
    bar->transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    bar->transform().SetPivot({0, 0.5f});
    bar->transform().SetAnchoredPosition({0, 0});
    screen->progressBar = bar->gameObject();
    ColumnFit::PinToTop(medals);

    // The calendar: the weekday initials from Sunday over the month pages.
    GameObject* card = Node("Calendar", content, {0, -330}, {1340, 1120});
    // The card is not pinned to an edge: on a tall screen it keeps its place near the middle while
    // the header moves up and the start button down.
    MakeImage("Card", card, "ui_panel", {0, 0}, {1340, 1120}, Image::Type::Sliced);
    const char* const kWeekdays[kWeekDays] = {
        "PUBLIC_TEXT_WEEK_SUN", "PUBLIC_TEXT_WEEK_MON", "PUBLIC_TEXT_WEEK_TUE", "PUBLIC_TEXT_WEEK_WED",
        "PUBLIC_TEXT_WEEK_THU", "PUBLIC_TEXT_WEEK_FRI", "PUBLIC_TEXT_WEEK_SAT"};
    // The initials use the grid's own pitch of 170 + 10 = 180, centred on the fourth, so they run
    // from -540 to 540. The grid is 1250 wide, which puts its first column at -625 + 85 = -540,
    // right under the first initial. Change cell or gap only through kCell and kGap, or the two
    // drift apart.
    const float pitch = kCell.x + kGap.x;
    for (int i = 0; i < kWeekDays; ++i) {
        Text* initial = FittedLabel("Weekday", card, {(static_cast<float>(i) - 3) * pitch, 470},
                                    {kCell.x, 80}, 54, kPanelInk, false);
        // The first and the last column, Sunday and Saturday, are red.
        if (i == 0 || i == kWeekDays - 1) initial->color = Color::Hex(0xE0584F);
        initial->SetTerm(kWeekdays[i]);
    }
    // Seven cells and six gaps make 7 * 170 + 6 * 10 = 1250 across; six cells and five gaps make 6
    // * 150 + 5 * 6 = 930 down.
    const Vec2 gridSize{kWeekDays * kCell.x + (kWeekDays - 1) * kGap.x,
                        kGridRows * kCell.y + (kGridRows - 1) * kGap.y};
    GameObject* pages = Node("Pages", card, {0, -18}, gridSize);
    for (int i = 0; i < CalendarManager::kMaxPages; ++i) {
        const std::string name = "Page" + std::to_string(i);
        GameObject* page = Node(name.c_str(), pages, {0, 0}, gridSize);
        page->transform().StretchToParent();
        auto* grid = page->AddComponent<engine::GridLayoutGroup>();
        grid->cellSize = kCell;
        grid->spacing = kGap;
        // The column count is fixed at seven so that the tiles stay under the weekday initials
        // whatever the page's width.
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = kWeekDays;
        grid->childAlignment = engine::TextAnchor::UpperLeft;
        // Each page has a toggle group of its own, so a choice on one page is independent of those
        // on another. The pages lie on top of each other and start hidden.
        page->AddComponent<engine::ToggleGroup>();
        page->SetActive(false);
        screen->pageParents.emplace_back(page);
    }

    // Start opens the chosen day; its done mark shows when every day so far is done.
    screen->startButton = MakeButton("BtnStart", content, "btn_green", {0, -1040}, {760, 220});
    IconLabel(screen->startButton.Get(), "icon_play", 120, 100, "PUBLIC_TEXT_START");
    // The node takes its name from a constant of UIDailyChallenge, so both sides use the same
    // string. It starts hidden.
    Image* done = MakeImage(UIDailyChallenge::kStartDoneMark, screen->startButton->gameObject(), "mark_done",
                            {350, 80}, {120, 120});
    done->gameObject()->SetActive(false);
    // -1040 from the centre becomes -1040 + 1280 = 240 above the bottom edge.
    ColumnFit::PinToBottom(screen->startButton->gameObject());

    // A month's crown: it lands over the calendar with rays behind it, then goes.
    GameObject* burst = Node("CrownBurst", content, {0, -300}, {1000, 1000});
    // One group alpha fades the rays and the crown together.
    burst->AddComponent<engine::CanvasGroup>();
    MakeImage("Rays", burst, "light_rays", {0, 0}, {1000, 1000})->color = Color(1, 1, 1, 0.9f);
    MakeImage("Crown", burst, "icon_crown", {0, 20}, {460, 460});
    burst->SetActive(false);

    Animator* animator = AddScreenAnimator(root, "Column/Content");
    AnimationClip crown(UIDailyChallenge::kCrown, 2.2f);
    constexpr const char* kBurst = "Column/Content/CrownBurst";
    // The clip switches the burst on at its start and off at its end, so nothing else has to hide
    // it after a full run. It fades in within 0.2 s, stays until 1.8 s and is gone at 2.2 s, the
    // length of the clip; a longer clip needs these last keys moved as well.
    crown.AddActive(kBurst, {{0, true}, {2.2f, false}});
    crown.AddCanvasGroupAlpha(kBurst, {{0, 0}, {0.2f, 1}, {1.8f, 1}, {2.2f, 0, Ease::InQuad}});
    crown.AddScale("Column/Content/CrownBurst/Crown",
                   {{0, 0}, {0.4f, 1.2f, Ease::OutBack}, {0.6f, 1, Ease::InOutQuad}, {2.2f, 1.1f}});
    crown.AddRotation("Column/Content/CrownBurst/Rays", {{0, 0}, {2.2f, -60}});
    // The crown goes on layer 1 of the animator that AddScreenAnimator returned, with an empty
    // default, so it waits until it is played.
    animator->AddState(1, UIDailyChallenge::kCrown, std::move(crown));
    animator->SetDefaultState(1, "");
    // Both fields refer to the same animator.
    screen->anim = animator;
    screen->animator = animator;
    return root;
}

// ---------------------------------------------------------------------------------------
// The dialogs

GameObject* BuildDailyInformation(GameObject* parent) {
    DialogFrame frame = MakeDialogFrame("UIDailyInformation", parent, kDialogShadeAlpha, true, true);
    // The same size goes to the panel and to the close button, which works out the panel's corner
    // from it.
    constexpr Vec2 kSize{1180, 1320};
    GameObject* card = MakeDialogPanel(frame.panel, kSize, "PUBLIC_TEXT_DAILYCHALLENGE");
    auto* dialog = frame.root->AddComponent<UITipDailyInformation>();

    // The day as a calendar sheet, and the player's coins beside it.
    Image* sheet = MakeImage("Sheet", card, "calendar_sheet", {-260, 330}, {300, 300});
    dialog->textMonthName =
        FittedLabel("TextMonth", sheet->gameObject(), {0, 102}, {250, 60}, 46, Color::White());
    dialog->textDay =
        FittedLabel("TextDay", sheet->gameObject(), {0, -28}, {240, 160}, 150, kPanelInk, false);
    GameObject* coins = Node("Coins", card, {250, 330}, {420, 120});
    MakeImage("Bg", coins, "progress_bg", {20, 0}, {380, 110}, Image::Type::Sliced);
    MakeImage("Icon", coins, "coin_x128", {-160, 0}, {120, 120});
    dialog->textCoin = FittedLabel("TextCoin", coins, {50, 0}, {240, 90}, 68, palette::kGold);

    struct Mode {
        const char* name;
        const char* icon;
        const char* term;
    };
    // The order here is the index used in btnsUndone, btnsPlay and btnsDone, so moving an entry
    // changes which mode an index stands for.
    const Mode kModes[UITipDailyInformation::kModeCount] = {
        {"Score", "block_score", "PUBLIC_TEXT_SCORETARGET"},
        {"Collect", "block_cherry_x144", "PUBLIC_TEXT_COLLECTTARGET"},
        {"Clear", "block_base_x144", "PUBLIC_TEXT_CLEARTARGET"},
    };
    for (int i = 0; i < UITipDailyInformation::kModeCount; ++i) {
        // Rows at 20, -225 and -470. They are 220 high, which leaves gaps of 25, and the last ends
        // at -580, inside the panel's edge at -660.
        const float y = 20 - 245.0f * static_cast<float>(i);
        GameObject* row = Node(kModes[i].name, card, {0, y}, {1040, 220});
        MakeImage("Bg", row, "ui_panel_dark", {0, 0}, {1040, 220}, Image::Type::Sliced);
        MakeImage("Icon", row, kModes[i].icon, {-410, 6}, {150, 150})->preserveAspect = true;
        // Two lines when a language needs them, so the three rows keep one size.
        Text* goal = FittedLabel("Text", row, {-85, 6}, {470, 150}, 54, palette::kCream);
        goal->wrap = true;
        goal->minSize = 40;
        goal->SetTerm(kModes[i].term);

        // The play button and the done plate share one place in the row, and only one of them
        // should show. A new dialog starts with the play side visible and the done side hidden.
        GameObject* undone = Node("Undone", row, {320, 6}, {300, 170});
        Button* play = MakeButton("BtnPlay", undone, "btn_green", {0, 0}, {300, 160});
        FittedLabel("Label", play->gameObject(), {0, 8}, {250, 100}, 70, Color::White())
            ->SetTerm("PUBLIC_TEXT_PLAY");
        dialog->btnsUndone.emplace_back(undone);
        dialog->btnsPlay.emplace_back(play);

        GameObject* finished = Node("Done", row, {320, 6}, {300, 170});
        MakeImage("Plate", finished, "plate_done", {0, 0}, {300, 140}, Image::Type::Sliced);
        MakeImage("Mark", finished, "mark_done", {-95, 0}, {100, 100});
        Text* doneText = FittedLabel("Label", finished, {45, 0}, {170, 90}, 62, kDoneGreen, false);
        doneText->SetTerm("PUBLIC_TEXT_DONE");
        finished->SetActive(false);
        dialog->btnsDone.emplace_back(finished);
    }
    dialog->closeBtn = MakeDialogCloseButton(card, kSize);
    dialog->anim = AddDialogOpenClose(frame.root, kDialogShadeAlpha);
    return frame.root;
}

GameObject* BuildDailyTip(GameObject* parent) {
    DialogFrame frame = MakeDialogFrame("UIDailyTip", parent, kDialogShadeAlpha, true, true);
    constexpr Vec2 kSize{1120, 1120};
    GameObject* card = MakeDialogPanel(frame.panel, kSize, "PUBLIC_TEXT_DAILYCHALLENGE");
    auto* tip = frame.root->AddComponent<UITipDailyTask>();
    // The picture ends at 170 - 220 = -50 and the text's box begins at -150 + 95 = -55, right
    // below it. The text may wrap within 190 units before it would need to shrink.
    MakeImage("Picture", card, "daily_reminder", {0, 170}, {440, 440});
    Text* text = FittedLabel("Text", card, {0, -150}, {960, 190}, 62, kPanelInk, false);
    text->wrap = true;
    text->SetTerm("PUBLIC_TEXT_DAILYTIP");
    tip->btnConfirm = MakeButton("BtnConfirm", card, "btn_green", {0, -380}, {720, 210});
    IconLabel(tip->btnConfirm.Get(), "icon_calendar", 110, 84, "PUBLIC_TEXT_DAILYGO");
    tip->btnClose = MakeDialogCloseButton(card, kSize);
    tip->anim = AddDialogOpenClose(frame.root, kDialogShadeAlpha);
    return frame.root;
}

}  // namespace
}  // namespace daily_templates

// Passes the builder functions themselves, not finished objects. The names are the keys that
// objects are created by, so they must match those used by the callers; the tile's key comes from
// UIDayItem.
void RegisterDailyTemplates(engine::Resources& resources) {
    resources.RegisterTemplate("Prefabs/UIDailyChallenge", daily_templates::BuildDailyChallenge);
    resources.RegisterTemplate(UIDayItem::kTemplate, daily_templates::BuildDayItem);
    resources.RegisterTemplate("Prefabs/UIDailyInformation", daily_templates::BuildDailyInformation);
    resources.RegisterTemplate("Prefabs/UIDailyTip", daily_templates::BuildDailyTip);
}

}  // namespace ninefold
