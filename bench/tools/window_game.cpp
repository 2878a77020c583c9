// One classic game in a window, played by touch to its end and its result screen, every
// frame drawn and each move's last one presented; then the process's peak memory.
//
//   window_game [--moves careless|strong] [--size WxH]
//
// careless (the default) plays any legal move, so the game ends within a few hundred moves;
// strong plays the bot's own moves (a game of thousands). Prints "peak_rss_mb N" and
// "moves N" on success.
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bot/BotPlayer.h"
#include "engine/Application.h"
#include "engine/Renderer.h"
#include "shell/CommandLine.h"
#include "shell/GameScene.h"
#include "support/GameHarness.h"

int main(int argc, char** argv) {
    bool careless = true;
    int width = 540, height = 960;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--moves") == 0 && i + 1 < argc) {
            careless = std::strcmp(argv[++i], "strong") != 0;
        } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc &&
                   std::sscanf(argv[++i], "%dx%d", &width, &height) == 2) {
        } else {
            std::fprintf(stderr, "usage: window_game [--moves careless|strong] [--size WxH]\n");
            return 2;
        }
    }
    ninefold::TemporaryFolder folder("ninefold-window-game-");
    engine::AppConfig config;
    config.width = width;
    config.height = height;
    config.resourceDir = NINEFOLD_TEST_RESOURCES;
    config.dataDir = folder.path();
    config.seed = 1;
    config.logToConsole = false;
    try {
        engine::Application app(config);
        testing_support::SeedReturningPlayer(app);
        ninefold::BuildGameScene(app);
        ninefold::BotPlayer::Options options;
        options.randomMoves = careless;
        options.takeRevive = false;
        ninefold::BotPlayer bot(app, options);
        bot.onTurn = [&app](const ninefold::BotPlayer&) {
            if (engine::Renderer* r = app.renderer()) r->Present();
        };
        if (!bot.EnterGame()) {
            std::fprintf(stderr, "window_game: %s\n", bot.lastError().c_str());
            return 1;
        }
        int moves = 0;
        for (;;) {
            const ninefold::BotPlayer::TurnResult result = bot.PlayTurn();
            if (result == ninefold::BotPlayer::TurnResult::gameOver) break;
            if (result != ninefold::BotPlayer::TurnResult::played) {
                std::fprintf(stderr, "window_game: %s\n", bot.lastError().c_str());
                return 1;
            }
            ++moves;
        }
        bool revived = false;
        if (!bot.FinishGame(revived, false)) {
            std::fprintf(stderr, "window_game: %s\n", bot.lastError().c_str());
            return 1;
        }
        if (engine::Renderer* r = app.renderer()) r->Present();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("moves %d\npeak_rss_mb %.1f\n", moves, static_cast<double>(usage.ru_maxrss) / 1024.0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "window_game: %s\n", e.what());
        return 1;
    }
    return 0;
}
