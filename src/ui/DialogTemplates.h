#pragma once
// The object templates of the pop-up dialogs: "Prefabs/UIPause", "Prefabs/UITipRate",
// "Prefabs/UITipMessage", "Prefabs/UIOptions", "Prefabs/UIStatistics", "Prefabs/UIStore"
// and "Prefabs/UITipReward".
#include "engine/Math.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Resources;
}  // namespace engine

namespace ninefold {

// The title ribbon across a dialog panel's top edge. Its picture carries two stitched
// lines; the title keeps between them, descenders included.
struct DialogRibbon {
    static constexpr float kHeight = 230;
    // The stitched lines, as fractions of the picture's height from its top (the art
    // draws them on rows 46 and 140 of 224).
    static constexpr float kUpperStitch = 46.0f / 224.0f;
    static constexpr float kLowerStitch = 140.0f / 224.0f;
    // Room kept between the title's box and either line.
    static constexpr float kStitchGap = 6;
    static constexpr float kTitleSize = 66;
};

// The parts every pop-up dialog is made of.
constexpr float kDialogShadeAlpha = 0.76f;

// The root of a dialog: stretched over the float canvas, with a dim shade over whatever
// lies beneath and the panel's holder, which the animation moves and fades. A shade that
// takes touches keeps taps from reaching the screen below; a dialog over a screen that
// may show a banner keeps the banner strip free.
struct DialogFrame {
    engine::GameObject* root = nullptr;
    engine::Image* shade = nullptr;
    engine::GameObject* panel = nullptr;
};
DialogFrame MakeDialogFrame(const char* name, engine::GameObject* parent, float shadeAlpha, bool shadeBlocks,
                            bool keepBannerStrip = false);
// "Open" and "Close" on the frame's root.
engine::Animator* AddDialogOpenClose(engine::GameObject* root, float shadeAlpha);
// A cream panel with a gold ribbon carrying the title across its top edge.
engine::GameObject* MakeDialogPanel(engine::GameObject* holder, engine::Vec2 size, const char* titleTerm);
// The red close button at the panel's top right corner.
engine::Button* MakeDialogCloseButton(engine::GameObject* panel, engine::Vec2 panelSize);

void RegisterDialogTemplates(engine::Resources& resources);

}  // namespace ninefold
