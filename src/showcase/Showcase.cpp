#include "showcase/Showcase.h"

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/Scene.h"

namespace ninefold {

void BuildShowcase(engine::Application& app) {
    auto* root = app.scene().CreateObject("Canvas");
    root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->matchWidthOrHeight = 1;
}

}  // namespace ninefold
