#pragma once
// The rating dialog: five stars and a close button. Choosing a star lights the stars
// up to it and closes; after the close rateCallback receives the count (0 when the
// player closed without choosing).
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "runtime/Callback.h"
#include "ui/UIFloatDialog.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace ninefold {

class UITipRate : public UIFloatDialog {
  public:
    static constexpr int kStarCount = 5;
    static constexpr float kCloseWaitSeconds = 0.1f;

    Callback<int> rateCallback;
    int num = 0;
    std::vector<engine::Ref<engine::Image>> stars;
    std::vector<engine::Ref<engine::Button>> buttons;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::GameObject> rateTipGo;

    void SetStar(int count);
    void OnBtnClose();

  protected:
    void Start() override;
    void BeforeShow() override;
    void AfterClose() override;

  private:
    engine::Coroutine LightStars(int count);
    bool chosen_ = false;
};

}  // namespace ninefold
