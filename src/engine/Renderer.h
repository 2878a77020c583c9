#pragma once
// Draws a frame's draw list with SDL2: into the window (vsync) or an offscreen surface.
#include <filesystem>
#include <memory>

struct SDL_Window;

namespace engine {

class DrawList;
struct Screen;

class Renderer {
public:
    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window);
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);
    virtual ~Renderer() = default;

    // Size of the drawable area in pixels.
    virtual void OutputSize(int& width, int& height) const = 0;
    // Offscreen only: a new surface size.
    virtual void Resize(int width, int height) = 0;
    virtual void Render(const DrawList& list, const Screen& screen) = 0;
    virtual void Present() = 0;
    virtual bool SavePng(const std::filesystem::path& file) = 0;
};

}  // namespace engine
