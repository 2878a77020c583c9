#pragma once
// Music and sound effects. Silent when headless or without an audio device.
#include <filesystem>
#include <string>

namespace engine {

class Audio {
public:
    Audio(bool headless, std::filesystem::path soundDir);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Called once a frame by the loop.
    void Update();

private:
    bool headless_;
    std::filesystem::path soundDir_;
};

}  // namespace engine
