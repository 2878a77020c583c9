#include "engine/Renderer.h"

namespace engine {

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window*) { return nullptr; }
std::unique_ptr<Renderer> Renderer::CreateOffscreen(int, int) { return nullptr; }

}  // namespace engine
