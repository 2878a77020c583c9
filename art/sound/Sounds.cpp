// Synthesizes every sound of the game into <resourceDir>/Sounds as 16-bit WAV files:
// mono effects and the stereo music loop. Each one is checked before it is written, so
// a recipe that clips or clicks fails the build instead of reaching the player.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Art.h"
#include "sound/Effects.h"
#include "sound/Mastering.h"
#include "sound/MusicLoop.h"
#include "sound/WavFile.h"

namespace art {

namespace {

struct Outcome {
    std::string name;
    std::string problem;
};

std::string Store(const std::filesystem::path& dir, const std::string& name,
                  const std::vector<float>& samples, const sound::SoundRules& rules) {
    if (auto problem = sound::CheckSound(samples, rules); !problem.empty()) return problem;
    if (!sound::WriteWav(dir / (name + ".wav"), samples, rules.channels, sound::kSampleRate))
        return "cannot be written to " + (dir / (name + ".wav")).string();
    return {};
}

}  // namespace

bool MakeSounds(const std::filesystem::path& resourceDir) {
    const auto began = std::chrono::steady_clock::now();
    const auto dir = resourceDir / "Sounds";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "ninefold_art: cannot create %s: %s\n", dir.string().c_str(),
                     ec.message().c_str());
        return false;
    }

    std::mutex lock;
    std::vector<Outcome> problems;
    auto report = [&](const std::string& name, std::string problem) {
        if (problem.empty()) return;
        std::lock_guard guard(lock);
        problems.push_back({name, std::move(problem)});
    };

    // The loop is the one long job, so it gets a thread of its own from the start.
    double musicMs = 0;
    std::thread music([&] {
        sound::SoundRules rules;
        rules.channels = 2;
        rules.minSeconds = 30;
        rules.maxSeconds = 60;
        rules.loops = true;
        report("music_calm", Store(dir, "music_calm", sound::RenderCalmLoop(), rules));
        musicMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    });

    const auto recipes = sound::EffectRecipes();
    std::atomic<size_t> next{0};
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            for (size_t i = next++; i < recipes.size(); i = next++) {
                const auto track = recipes[i].render();
                report(recipes[i].name, Store(dir, recipes[i].name, track.samples(), sound::SoundRules{}));
            }
        });
    for (auto& t : pool) t.join();
    music.join();

    for (const auto& p : problems)
        std::fprintf(stderr, "ninefold_art: sound %s %s\n", p.name.c_str(), p.problem.c_str());
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    std::printf("ninefold_art: %zu sounds in %.0f ms (the music loop %.0f ms)\n", recipes.size() + 1, ms,
                musicMs);
    return problems.empty();
}

}  // namespace art
