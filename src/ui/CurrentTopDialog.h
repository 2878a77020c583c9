#pragma once
// Which view is on top: the one that opened last, or the float parent of the last
// float dialog that closed. It also delivers the back key, once per press, to that
// view alone, so a press never reaches the views beneath.
#include "engine/Object.h"
#include "runtime/Singleton.h"

namespace ninefold {

class VornView;

class CurrentTopDialog : public Singleton<CurrentTopDialog> {
  public:
    engine::Ref<VornView> mCurrentTopDialog;

    // Gives the back key to the top view when it is shown; true when it went somewhere.
    bool DeliverBackKey();

  protected:
    void Update() override;
};

}  // namespace ninefold
