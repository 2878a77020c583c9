#include "engine/Audio.h"

namespace engine {

Audio::Audio(bool headless, std::filesystem::path soundDir) : headless_(headless), soundDir_(std::move(soundDir)) {}
Audio::~Audio() = default;
void Audio::Update() {}

}  // namespace engine
