#pragma once
// The object templates of the pop-up dialogs: "Prefabs/UIPause", "Prefabs/UITipRate",
// "Prefabs/UITipMessage", "Prefabs/UIOptions", "Prefabs/UIStatistics", "Prefabs/UIStore"
// and "Prefabs/UITipReward".
namespace engine {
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

void RegisterDialogTemplates(engine::Resources& resources);

}  // namespace ninefold
