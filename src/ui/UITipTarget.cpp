/*
 * Sets a floating banner's text from its mode and starts the timer that closes it. The mode has to
 * be stored before InitText runs, because modeId is read there and not again in Start.
 */
#include "ui/UITipTarget.h"

#include "engine/Text.h"
#include "runtime/DataConfig.h"

namespace ninefold {

void UITipTarget::InitText() {
    engine::Text* text = targetText.Get();
    if (!text) return;
    switch (modeId) {
        case DataConfig::Id_ScoreMode:
            text->SetTerm("PUBLIC_TEXT_SCORETARGET");
            break;
        case DataConfig::Id_CollectMode:
            text->SetTerm("PUBLIC_TEXT_COLLECTTARGET");
            break;
        case DataConfig::Id_ClearMode:
            text->SetTerm("PUBLIC_TEXT_CLEARTARGET");
            break;
        default:
            break;
    }
}

void UITipTarget::Start() {
    StartCoroutine(CloseByDelay());
}

engine::Coroutine UITipTarget::CloseByDelay() {
    co_await engine::WaitSeconds(kShownSeconds);
    Close(true);
}

}  // namespace ninefold
