#pragma once
// The game's single scene: the screen canvas, the float canvas for dialogs above it,
// the ad canvas on top, the screens, and the hub (UIControl) as its root, whose
// creation and start steps then run as the engine brings the scene up.
namespace engine {
class Application;
}

namespace ninefold {

class UIControl;

UIControl* BuildGameScene(engine::Application& app);

}  // namespace ninefold
