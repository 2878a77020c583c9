#pragma once
// The templates of the board's pop-up effects, shown by AnimationController:
//   "Prefabs/ItemEfScore"    "+25" rising and fading over a cleared line
//   "Prefabs/ItemEfCombo"    the combo burst: "x2", "+96", a glow and sparkles
//   "Prefabs/ItemEfGood"     the praise of a streak, with a star and its points
//   "Prefabs/ItemNoMoveTip"  the "no more space" banner sliding across the board
//   "Prefabs/ItemEfNewBest"  the new-best ribbon with its crown
//   "Prefabs/Anim_Collect"   the collected item (the controller flies it)
// Each effect plays its own motion whenever it is switched on, so a pooled copy plays
// afresh every time it is taken; its root stays where the controller puts it.
namespace engine {
class Resources;
}

namespace ninefold {

void RegisterEffectTemplates(engine::Resources& resources);

}  // namespace ninefold
