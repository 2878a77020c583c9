#pragma once
// A short message that closes itself after closeDelay seconds.
#include <string>

#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "ui/UIFloatDialog.h"

namespace engine {
class Text;
}  // namespace engine

namespace ninefold {

class UITipMessage : public UIFloatDialog {
  public:
    engine::Ref<engine::Text> uiMesgText;
    std::string message;
    float closeDelay = 1.0f;

  protected:
    void Start() override;

  private:
    engine::Coroutine CloseLater();
};

}  // namespace ninefold
