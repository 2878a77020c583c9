#pragma once
// The engine showcase: what the program shows until the game's own start-up exists.
namespace engine {
class Application;
}

namespace ninefold {

void BuildShowcase(engine::Application& app);

}  // namespace ninefold
