/*
 * Makes a trophy tile from its template and fills it. Init sets the target and both pictures but
 * does not choose between them; GetSuccess does that by activating one and deactivating the other,
 * so it has to follow for the tile to show the right look.
 */
#include "ui/UITrophyItem.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "progress/PlayerManager.h"
#include "runtime/DataConfig.h"

namespace ninefold {

UITrophyItem* UITrophyItem::Create(engine::GameObject* parent) {
    engine::Application* app = engine::Application::CurrentOrNull();
    engine::GameObject* go = app ? app->resources().Instantiate(kTemplate, parent) : nullptr;
    if (!go) return nullptr;
    if (go->parent() != parent) go->SetParent(parent, false);
    go->transform().SetLocalPosition({0, 0, 0});
    go->transform().SetLocalScale(1.0f);
    UITrophyItem* item = go->GetComponent<UITrophyItem>();
    // A copy without the component is destroyed rather than left as an empty tile under the
    // parent, and the caller gets the null.
    if (!item) {
        engine::LogError(std::string("UITrophyItem.Create: the template ") + kTemplate +
                         " has no UITrophyItem");
        engine::GameObject::Destroy(go);
    }
    return item;
}

void UITrophyItem::Init(int id, int targetScore) {
    trophyId = id;
    if (targetScoreText) targetScoreText->SetText(std::to_string(targetScore));
    if (trophyIcon) {
        PlayerManager* player = PlayerManager::Instance();
        trophyIcon->SetSprite(player ? player->GetRankTrophyName(id)
                                     : fmt::format("{}{:03}", DataConfig::Img_TrophysPreName, id + 1));
        trophyIcon->SetNativeSize();
    }
    if (trophyIconGrey) {
        // Picture numbers start at 1 and have three digits: id 0 gives a name ending in 001, id 8
        // one ending in 009.
        trophyIconGrey->SetSprite(fmt::format("{}{:03}", DataConfig::Img_TrophyGreysPreName, id + 1));
        trophyIconGrey->SetNativeSize();
    }
}

void UITrophyItem::GetSuccess(bool success) {
    if (trophyIcon) trophyIcon->gameObject()->SetActive(success);
    if (trophyIconGrey) trophyIconGrey->gameObject()->SetActive(!success);
}

}  // namespace ninefold
