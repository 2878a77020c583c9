// The yardstick of the game's start-up: the least an SDL program does to show one frame with
// one picture on it. Timed beside the game in the same run.
//
//   minimal_sdl --offscreen SPRITE.png SHOT.png   draws the picture on a 540x960 surface with
//                                                  SDL's software renderer and saves it as PNG
//                                                  (what `ninefold --screenshot` does)
//   minimal_sdl --window SPRITE.png               opens a 540x960 window, draws the picture and
//                                                  presents one frame
//
// Either way it ends by printing its peak memory, "peak_rss_mb N": what any SDL program pays
// before the game's own share.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kWidth = 540, kHeight = 960;

int Fail(const char* what) {
    std::fprintf(stderr, "minimal_sdl: %s: %s\n", what, SDL_GetError());
    return 1;
}

// Clears to a colour and draws the picture scaled into the middle of the screen.
bool DrawFrame(SDL_Renderer* renderer, const char* sprite) {
    SDL_Surface* picture = IMG_Load(sprite);
    if (!picture) return false;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_FreeSurface(picture);
    if (!texture) return false;
    SDL_SetRenderDrawColor(renderer, 40, 44, 80, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect dst{kWidth / 4, kHeight / 4, kWidth / 2, kWidth / 2};
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
    SDL_DestroyTexture(texture);
    return true;
}

int Offscreen(const char* sprite, const char* shot) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) return Fail("surface");
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (!renderer) return Fail("renderer");
    if (!DrawFrame(renderer, sprite)) return Fail("picture");
    SDL_RenderPresent(renderer);
    if (IMG_SavePNG(target, shot) != 0) return Fail("save");
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    return 0;
}

int Window(const char* sprite) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("video");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return Fail("window");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return Fail("renderer");
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    if (!DrawFrame(renderer, sprite)) return Fail("picture");
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int Report(int status) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    if (status == 0) std::printf("peak_rss_mb %.1f\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    return status;
}

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--offscreen") == 0) return Report(Offscreen(argv[2], argv[3]));
    if (argc == 3 && std::strcmp(argv[1], "--window") == 0) return Report(Window(argv[2]));
    std::fprintf(stderr, "usage: minimal_sdl --offscreen SPRITE.png SHOT.png | --window SPRITE.png\n");
    return 2;
}
