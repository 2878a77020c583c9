/*
 * Puts the message into the text once, at the start, then waits closeDelay seconds and closes; an
 * empty message is logged but closes too.
 */
#include "ui/UITipMessage.h"

#include "engine/Log.h"
#include "engine/Text.h"

namespace ninefold {

void UITipMessage::Start() {
    if (message.empty())
        engine::LogError("Message Text not input.");
    else if (engine::Text* text = uiMesgText.Get())
        text->SetText(message);
    StartCoroutine(CloseLater());
}

engine::Coroutine UITipMessage::CloseLater() {
    co_await engine::WaitSecondsRealtime(closeDelay);
    Close(true);
}

}  // namespace ninefold
