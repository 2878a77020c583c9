#include "ui/AudioManager.h"

#include "engine/Audio.h"

namespace ninefold {

void AudioManager::PlayInPlaceBlock() {
    PlayOnce(mPlaceBlock);
}
void AudioManager::PlayInBackBlock() {
    PlayOnce(mBackBlock);
}
void AudioManager::PlayInRotation() {
    PlayOnce(mRotate);
}

void AudioManager::PlayOnce(const std::string& clip) {
    app().audio().PlayEffect(clip);
}

}  // namespace ninefold
