/*
 * Registers the configuration handler at most once per spawner: the flag lives on the spawner, and
 * without a spawner nothing is registered.
 */
#include "pieces/DataGameOpts.h"

#include "pieces/BlockContainerSpawnManager.h"
#include "runtime/Messenger.h"

namespace ninefold {

void DataGameOpts::Init() {
    BlockContainerSpawnManager* spawner = BlockContainerSpawnManager::Instance();
    if (!spawner || spawner->optsListening) return;
    spawner->optsListening = true;
    Messenger::AddListener<>(kConfigReadyMessage, [] { SetGameContainersWeight(); });
}

void DataGameOpts::SetGameContainersWeight() {}

}  // namespace ninefold
