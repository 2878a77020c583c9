/*
 * Plays a clip by name as a one-shot effect; an empty name plays nothing.
 */
#include "ui/AudioManager.h"

#include "engine/Audio.h"

namespace ninefold {

void AudioManager::PlayOnce(const std::string& clip) {
    if (clip.empty()) return;
    app().audio().PlayEffect(clip);
}

}  // namespace ninefold
