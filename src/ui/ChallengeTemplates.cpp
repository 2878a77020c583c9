/*
 * Builds the challenge result dialogs and the target banner in code and registers them as
 * templates by name. A builder creates a root under the given parent, adds the node tree and
 * stores the parts that change later in the fields of UITipWin or UITipTarget. The animation clips
 * find their nodes by path from the root, such as "Column/Panel/Ribbon", so renaming or moving a
 * node means changing its clips as well. The won and lost cards come from the same builder, which
 * takes the difference as a flag.
 */
#include "ui/ChallengeTemplates.h"

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/UiBuild.h"
#include "ui/ColumnFit.h"
#include "ui/FittedLabel.h"
#include "ui/UIDialog.h"
#include "ui/UITipTarget.h"
#include "ui/UITipWin.h"
#include "ui/UiPalette.h"

namespace ninefold {

// Its own namespace: the game is compiled in batches, where file-local names meet.
namespace challenge_templates {
namespace {

using engine::AnimationClip;
using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vec2;
using engine::ui::MakeButton;
using engine::ui::MakeImage;
using engine::ui::Node;

// Not fully opaque, so the game still shows faintly behind the card.
constexpr Color kDim = Color(0.03f, 0.03f, 0.12f, 0.78f);
// The ink is for the progress caption; the score colour is for the progress value on a lost card
// and the gold for the value on a won one.
constexpr Color kPanelInk = Color::Hex(0x8C5B36);
constexpr Color kPanelScore = Color::Hex(0x34408F);
constexpr Color kPanelGold = Color::Hex(0xD98310);

// The column a dialog's content lies on, fitted to the screen (ColumnFit).
GameObject* Column(GameObject* root) {
    // The clip paths begin with this node's name.
    GameObject* column = Node("Column", root, {0, 0}, ColumnFit::kColumn);
    column->AddComponent<ColumnFit>();
    return column;
}

// The card pops up over the dimmed game; its ribbon and the mode's icon land a moment
// later.
engine::Animator* ResultAnimator(GameObject* root, bool won) {
    // The clips with the empty path fade the root itself, and this is the group they fade.
    root->AddComponent<engine::CanvasGroup>();
    auto* animator = root->AddComponent<engine::Animator>();
    // The dialog has to move even while the game's time is slowed or stopped.
    animator->useUnscaledTime = true;
    AnimationClip open(UIDialog::OPEN_ANIM_NAME, 0.5f);
    open.AddCanvasGroupAlpha("", {{0, 0}, {0.18f, 1, Ease::OutQuad}});
    open.AddScale("Column/Panel", {{0, 0.7f}, {0.32f, 1, Ease::OutBack}});
    // Held at 0.4 until 0.12 s and full size at 0.4 s. The icon waits until 0.18 s and finishes
    // with the clip at 0.5 s, so the parts land one after another.
    open.AddScale("Column/Panel/Ribbon", {{0, 0.4f}, {0.12f, 0.4f}, {0.4f, 1, Ease::OutBack}});
    open.AddScale("Column/Panel/ModeIcon", {{0, 0}, {0.18f, 0}, {0.5f, 1, Ease::OutBack}});
    AnimationClip close(UIDialog::CLOSE_ANIM_NAME, 0.2f);
    close.AddCanvasGroupAlpha("", {{0, 1}, {0.2f, 0, Ease::InQuad}});
    // Shrinks only to 0.85, as the fade over the same 0.2 s does the rest.
    close.AddScale("Column/Panel", {{0, 1}, {0.2f, 0.85f, Ease::InQuad}});
    // The state names are UIDialog's constants, shared with the dialog class so that both sides
    // use the same ones.
    animator->AddState(0, UIDialog::OPEN_ANIM_NAME, std::move(open));
    animator->AddState(0, UIDialog::CLOSE_ANIM_NAME, std::move(close));
    animator->SetDefaultState(0, "");
    if (won) {
        // Only the won card has a Rays node, so only it gets this clip. It sits on layer 1, apart
        // from open and close, and loops without a jump because a full turn ends where it began:
        // 360 degrees in 16 s, or 22.5 a second.
        AnimationClip spin("Spin", 16.0f, true);
        spin.AddRotation("Column/Panel/Rays", {{0, 0}, {16.0f, -360}});
        animator->AddState(1, "Spin", std::move(spin));
    }
    return animator;
}

GameObject* BuildResult(GameObject* parent, const char* name, bool won) {
    GameObject* root = GameObject::Create(name, parent);
    root->transform().StretchToParent();
    // The dim takes every touch: the game beneath stays still while the result shows.
    root->AddComponent<Image>()->color = kDim;
    auto* win = root->AddComponent<UITipWin>();
    win->isWin = won;

    // A loss has no reward row: its card is shorter, by the row's room.
    const float lift = won ? 0.0f : 100.0f;
    // The lost card is 200 lower, and lift is half of that, as a centred card loses 100 at the top
    // and 100 at the bottom. What hangs from the top subtracts lift; what stands on the bottom
    // adds it.
    const Vec2 kPanel{1180, won ? 1500.0f : 1300.0f};
    GameObject* panel = Node("Panel", Column(root), {0, -20}, kPanel);
    MakeImage("Card", panel, "ui_panel", {0, 0}, kPanel, Image::Type::Sliced);
    // 740 on the won card, whose top edge is at 750, and 640 on the lost one, whose top edge is at
    // 650: the same 10 below the edge.
    Image* ribbon =
        MakeImage("Ribbon", panel, won ? "ribbon_gold" : "ribbon_red", {0, 740 - lift}, {1080, 315});
    Text* title = FittedLabel("Title", ribbon->gameObject(), {0, 22}, {780, 150}, 100, Color::White());
    title->SetTerm(won ? "PUBLIC_TEXT_CHALLENGECLEAR" : "PUBLIC_TEXT_CHALLENGEFAILED");

    const float kIconY = 390 - lift;
    // Shares the icon's centre and is made before it, so the icon lies on top of the light.
    if (won) MakeImage("Rays", panel, "light_rays", {0, kIconY}, {880, 880})->color = Color(1, 1, 1, 0.9f);
    win->imgModeIcon = MakeImage("ModeIcon", panel, "block_score", {0, kIconY}, {330, 330});
    // Keeps the proportions of whatever sprite the icon shows within the 330 square.
    win->imgModeIcon->preserveAspect = true;

    FittedLabel("ProgressLabel", panel, {0, 160 - lift}, {800, 80}, 64, kPanelInk, false)
        ->SetTerm("PUBLIC_TEXT_PROGRESS");
    win->textProgress = FittedLabel("TextProgress", panel, {0, 30 - lift}, {1000, 190}, 180,
                                    won ? kPanelGold : kPanelScore, false);

    // Built for a loss too and only switched off, so the reward fields of win are set in both
    // cases. Its position needs no lift, as it shows only on the won card.
    GameObject* reward = Node("Reward", panel, {0, -160}, {560, 130});
    MakeImage("Bg", reward, "progress_bg", {0, 0}, {520, 130}, Image::Type::Sliced);
    win->imgRewardIcon = MakeImage("RewardIcon", reward, "coin_x128", {-120, 0}, {110, 110});
    win->textRewardCount = FittedLabel("RewardCount", reward, {70, 0}, {260, 110}, 88, palette::kGold);
    win->goReward = reward;
    reward->SetActive(won);

    // -500 on the won card and -400 on the lost one, both 250 above the bottom edge.
    const float kButtonsY = -500.0f + lift;
    // Home spans -440 to -160 and Restart -140 to 440, which leaves a gap of 20 and centres the
    // pair on the card.
    win->btnHome = MakeButton("BtnHome", panel, "btn_blue", {-300, kButtonsY}, {280, 220});
    MakeImage("Icon", win->btnHome->gameObject(), "icon_home", {0, 10}, {120, 120});
    win->btnRestart = MakeButton("BtnRestart", panel, "btn_green", {150, kButtonsY}, {580, 220});
    Text* restart =
        FittedLabel("Label", win->btnRestart->gameObject(), {0, 10}, {520, 140}, 84, Color::White());
    restart->SetTerm("PUBLIC_TEXT_RESTART");

    // Comes after the whole tree, so the nodes its clips name are already there.
    win->anim = ResultAnimator(root, won);
    return root;
}

// A ribbon across the board that names the target; it takes no touches at all.
GameObject* BuildTargetBanner(GameObject* parent) {
    GameObject* root = GameObject::Create("ItemDailyQuestTip", parent);
    root->transform().StretchToParent();
    auto* tip = root->AddComponent<UITipTarget>();
    GameObject* panel = Node("Panel", Column(root), {0, 200}, {1440, 420});
    // The group sits on the panel here, not on the root as in the result card, so the fades below
    // name "Column/Panel" instead of the empty path.
    panel->AddComponent<engine::CanvasGroup>();
    // 200 wider than the ribbon, so 100 of the dark band shows at each end; the ribbon is 60
    // taller and stands out 30 above and below.
    Image* band = MakeImage("Band", panel, "white", {0, 0}, {1440, 300});
    band->color = Color(0.05f, 0.06f, 0.2f, 0.55f);
    MakeImage("Ribbon", panel, "ribbon_blue", {0, 0}, {1240, 360});
    tip->targetText = FittedLabel("Text", panel, {0, 22}, {900, 150}, 96, Color::White());
    tip->targetText->SetTerm("PUBLIC_TEXT_SCORETARGET");

    auto* animator = root->AddComponent<engine::Animator>();
    animator->useUnscaledTime = true;
    AnimationClip open(UIDialog::OPEN_ANIM_NAME, 0.35f);
    // Fully visible at 0.2 s, while the scale is still settling until 0.35 s.
    open.AddCanvasGroupAlpha("Column/Panel", {{0, 0}, {0.2f, 1, Ease::OutQuad}});
    open.AddScale("Column/Panel", {{0, 0.6f}, {0.35f, 1, Ease::OutBack}});
    AnimationClip close(UIDialog::CLOSE_ANIM_NAME, 0.25f);
    close.AddCanvasGroupAlpha("Column/Panel", {{0, 1}, {0.25f, 0, Ease::InQuad}});
    // Grows a little while it fades, where the result card shrinks.
    close.AddScale("Column/Panel", {{0, 1}, {0.25f, 1.1f, Ease::InQuad}});
    animator->AddState(0, UIDialog::OPEN_ANIM_NAME, std::move(open));
    animator->AddState(0, UIDialog::CLOSE_ANIM_NAME, std::move(close));
    animator->SetDefaultState(0, "");
    tip->anim = animator;
    return root;
}

}  // namespace
}  // namespace challenge_templates

// Has to run before one of these templates is asked for by name. Each root is named like its
// template without the "Prefabs/" part.
void RegisterChallengeTemplates(engine::Resources& resources) {
    using challenge_templates::BuildResult;
    resources.RegisterTemplate("Prefabs/UIDailyClear", [](engine::GameObject* parent) {
        return BuildResult(parent, "UIDailyClear", true);
    });
    resources.RegisterTemplate("Prefabs/UIDailyFailed", [](engine::GameObject* parent) {
        return BuildResult(parent, "UIDailyFailed", false);
    });
    // The same won card as UIDailyClear under another name, so a change to BuildResult shows in
    // both.
    resources.RegisterTemplate(
        "Prefabs/UITipWin", [](engine::GameObject* parent) { return BuildResult(parent, "UITipWin", true); });
    // The banner has no variants, so its builder is registered directly.
    resources.RegisterTemplate("Prefabs/ItemDailyQuestTip", challenge_templates::BuildTargetBanner);
}

}  // namespace ninefold
