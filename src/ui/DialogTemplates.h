#pragma once
// The object templates of the pop-up dialogs: "Prefabs/UIPause", "Prefabs/UITipRate"
// and "Prefabs/UITipMessage".
namespace engine {
class Resources;
}  // namespace engine

namespace ninefold {

void RegisterDialogTemplates(engine::Resources& resources);

}  // namespace ninefold
