#pragma once
// The object templates of the prop buttons: "Prefabs/PropRotate" (the rotate switch,
// lit with a gold ring while on) and "Prefabs/PropRefresh" (the refresh button). Each
// is a round button with the prop's icon, a badge with the owned count and a price tag
// shown when none is owned. Start-up code and tests call this once per Application.
namespace engine {
class Resources;
}

namespace ninefold {

void RegisterPropTemplates(engine::Resources& resources);

}  // namespace ninefold
