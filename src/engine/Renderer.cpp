#include "engine/Renderer.h"

#include "engine/Graphic.h"
#include "engine/SdlRenderer.h"

namespace engine {

void Mesh::AddQuad(Rect p, Rect uv, Color c) {
    // Top left first, then clockwise on screen: the order SDL's software renderer
    // recognises as a rectangle.
    int base = static_cast<int>(vertices.size());
    vertices.push_back({{p.x, p.y + p.height}, {uv.x, uv.y + uv.height}, c});
    vertices.push_back({{p.x + p.width, p.y + p.height}, {uv.x + uv.width, uv.y + uv.height}, c});
    vertices.push_back({{p.x + p.width, p.y}, {uv.x + uv.width, uv.y}, c});
    vertices.push_back({{p.x, p.y}, {uv.x, uv.y}, c});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    int base = static_cast<int>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    for (int i : {0, 1, 2}) indices.push_back(base + i);
    quadsOnly_ = false;
}

float Renderer::PixelsPerUnit(const DrawItem& item) const {
    return (worldToPixels_ * item.world).ScaleFactors().y;
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window) {
    return SdlRenderer::ForWindow(window);
}
std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
    return SdlRenderer::Offscreen(width, height);
}

}  // namespace engine
