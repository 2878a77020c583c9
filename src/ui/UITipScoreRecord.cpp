/*
 * Copies the player's best scores into the texts once, when the dialog starts; later changes to
 * the scores don't reach an open dialog.
 */
#include "ui/UITipScoreRecord.h"

#include <string>

#include "effects/AudioManager.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "progress/PlayerManager.h"

namespace ninefold {

namespace {

void Write(const engine::Ref<engine::Text>& text, int value) {
    if (engine::Text* t = text.Get()) t->SetText(std::to_string(value));
}

}  // namespace

void UITipScoreRecord::Start() {
    // Bound before the record is looked up, so the dialog can be closed even when there is no
    // record and the texts stay untouched.
    SetBtnOnClick(btnClose, [this] { OnBtnClose(); });
    PlayerManager* player = PlayerManager::Instance();
    const DataPlayerScoreRecord* record = player ? player->GetPalyerRecord() : nullptr;
    if (!record) return;
    Write(bestScoreTodayText, record->bestScoreToday);
    Write(bestScoreThisWeekText, record->bestScoreThisWeek);
    Write(bestScoreThisMonthText, record->bestScoreThisMonth);
    Write(bestScoreThisYearText, record->bestScoreThisYear);
    // The best ever comes from the player, not from the record; player can't be null here, as a
    // record was found through it.
    Write(bestScoreEverText, player->GetPlayerBestScore());
}

void UITipScoreRecord::OnBtnClose() {
    if (IsClosing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClose();
    Close(true);
}

void UITipScoreRecord::BackKey() {
    if (!HasFloatSons()) OnBtnClose();
}

}  // namespace ninefold
