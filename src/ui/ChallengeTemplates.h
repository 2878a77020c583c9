#pragma once
// The challenge dialogs as templates: the results "UIDailyClear" (won), "UIDailyFailed"
// (lost) and the plain "UITipWin", and the target banner "ItemDailyQuestTip".
namespace engine {
class Resources;
}

namespace ninefold {

void RegisterChallengeTemplates(engine::Resources& resources);

}  // namespace ninefold
