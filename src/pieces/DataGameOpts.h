#pragma once
// The game-options hook: once the ad configuration is ready it may tune the spawner's
// weights. The game keeps its own weights for now, so the handler changes nothing.
namespace ninefold {

class DataGameOpts {
  public:
    static constexpr const char* kConfigReadyMessage = "MESSAGE_ADCONFIG_READY";

    // Makes sure the spawner exists and listens for the configuration, once per Application.
    static void Init();
    static void SetGameContainersWeight();
};

}  // namespace ninefold
