#pragma once
// Plays a level logic from the scene the way the game screen does: the canvas's pointer
// events go to the logic's handlers, the logic's per-frame step runs once a piece has
// been placed, a trip to the background saves the game, and the game-over check is
// polled each frame and starts the end sequence once. Header-only, like BoardScene.
#include <functional>

#include "engine/Component.h"
#include "engine/Input.h"
#include "modes/GameLevelLogic.h"
#include "support/BoardScene.h"

namespace testing_support {

class LevelLogicDriver : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IPointerUpHandler {
  public:
    // Not owned: the test keeps the logic alive while it steps frames, and detaches it
    // (or destroys the scene) before dropping it.
    ninefold::GameLevelLogic* logic = nullptr;
    // What the game screen does when the application goes to the background.
    std::function<void()> onBackground;
    // How many times the polled game-over check started the end sequence.
    int gameOverRuns = 0;

    // Puts a driver on the scene's canvas in place of the bare board's drag driver.
    static LevelLogicDriver* Attach(BoardScene& scene, ninefold::GameLevelLogic* logic) {
        if (scene.driver) scene.driver->SetEnabled(false);
        auto* driver = scene.canvas->AddComponent<LevelLogicDriver>();
        driver->logic = logic;
        return driver;
    }

    // Polls CheckGameOver each frame until it holds, then starts DoInGameOver and stops
    // polling, as the game screen does; call again after a revive.
    void WatchGameOver() {
        if (!logic) return;
        ninefold::GameLevelLogic* watched = logic;
        auto handle = std::make_shared<int>(0);
        *handle = watched->AddLevelLogicCallback([this, watched, handle] {
            if (!watched->CheckGameOver()) return;
            watched->RemoveLevelLogicCallback(*handle);
            ++gameOverRuns;
            watched->DoInGameOver();
        });
    }

    void OnPointerDown(engine::PointerEventData& e) override {
        if (logic) logic->OnPointerDown(e);
    }
    void OnDrag(engine::PointerEventData& e) override {
        if (logic) logic->OnDrag(e);
    }
    void OnPointerUp(engine::PointerEventData& e) override {
        if (logic) logic->OnPointerUp(e);
    }

  protected:
    void Update() override {
        if (!logic) return;
        // The screen steps the logic only once the game is under way.
        if (logic->gameState == ninefold::GameState::playing ||
            logic->gameState == ninefold::GameState::complete)
            logic->Update();
    }

  public:
    void OnApplicationPause(bool paused) override {
        if (paused && onBackground) onBackground();
    }
};

}  // namespace testing_support
