#pragma once
// The object templates of the home screen, the classic result and the trophy screen:
// "Prefabs/UIHome", "Prefabs/UIAccounts", "Prefabs/UIAccountsNewBest",
// "Prefabs/UITrophyDisplay" and its tile "Prefabs/UITrophyItem".
namespace engine {
class Animator;
class GameObject;
class Resources;
}  // namespace engine

namespace ninefold {

void RegisterScreenTemplates(engine::Resources& resources);

// The pieces every full screen shares, for screens built in other files: the background
// over the whole screen, and the animator that fades the screen in with its content
// (the path below the root) rising into place, and out again.
void AddScreenBackground(engine::GameObject* root);
engine::Animator* AddScreenAnimator(engine::GameObject* root, const char* content);

}  // namespace ninefold
