/*
 * Builds the trophy tiles once and recolours them from the player's rank at each show. Start
 * colours them too, since a BeforeShow that ran earlier would have found allTrophyDic empty.
 * Closing through OnBtnClose sets returnToParent_, which AfterClose uses up to bring the parent
 * back.
 */
#include "ui/UITrophyDisplay.h"

#include <string>

#include "effects/AudioManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "progress/PlayerManager.h"
#include "ui/UITrophyItem.h"

namespace ninefold {

void UITrophyDisplay::Start() {
    if (started_) return;
    started_ = true;
    engine::Ref<UITrophyDisplay> self(this);
    SetBtnOnClick(closeButton, [self] {
        if (UITrophyDisplay* screen = self.Get()) screen->OnBtnClose();
    });
    if (!trophyManagerTF) {
        engine::LogError("UITrophyDisplay: the template has no parent for the trophy tiles");
        return;
    }
    PlayerManager* player = PlayerManager::Instance();
    // Gives the reference below a list to bind to when there is no player; the tiles then show a
    // target of 0.
    const std::vector<int> noScores;
    const std::vector<int>& scores = player ? player->GetRankScoreList() : noScores;
    for (int id = 0; id < kTrophyCount; ++id) {
        UITrophyItem* item = UITrophyItem::Create(trophyManagerTF.Get());
        if (!item) break;
        const size_t index = static_cast<size_t>(id);
        // A score list shorter than the row of tiles gives the remaining ones 0 instead of reading
        // past its end.
        item->Init(id, index < scores.size() ? scores[index] : 0);
        allTrophyDic[id] = item;
    }
    UpdateShowState();
}

void UITrophyDisplay::BeforeShow() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInUISlideIn();
    UpdateShowState();
    if (PlayerManager* player = PlayerManager::Instance(); player && bestScoreText)
        bestScoreText->SetText(std::to_string(player->GetPlayerBestScore()));
}

void UITrophyDisplay::UpdateShowState() {
    PlayerManager* player = PlayerManager::Instance();
    const int rank = player ? player->GetPlayerScoreRank() : 0;
    // Ids count from 0, so a rank of 2 colours tiles 0, 1 and 2 and greys 3 to 8; a negative rank
    // greys them all.
    for (auto& [id, item] : allTrophyDic)
        if (UITrophyItem* tile = item.Get()) tile->GetSuccess(rank >= id);
}

void UITrophyDisplay::BackKey() {
    if (!HasFloatSons()) OnBtnClose();
}

void UITrophyDisplay::OnBtnClose() {
    if (IsClosing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClose();
    returnToParent_ = true;
    Close(true);
}

void UITrophyDisplay::AfterClose() {
    if (!returnToParent_) return;
    returnToParent_ = false;
    if (VornView* parent = parentDialog.Get()) parent->Show(true);
}

}  // namespace ninefold
