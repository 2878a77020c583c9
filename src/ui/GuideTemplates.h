#pragma once
// The object template of the guide: "Prefabs/UIGuide" (UITipHelp).
namespace engine {
class Resources;
}  // namespace engine

namespace ninefold {

void RegisterGuideTemplates(engine::Resources& resources);

}  // namespace ninefold
