/*
 * Registers the prefab templates, then builds the hub's object, its three canvases and the screens
 * on the main canvas. Registration comes first because the screens are instantiated by prefab
 * path. The hub's object is inactive while its fields are filled and is switched on as the last
 * step, so the order of the calls matters.
 */
#include "shell/GameScene.h"

#include "board/BoardTemplates.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "pieces/PieceTemplates.h"
#include "shell/UIControl.h"
#include "ui/ChallengeTemplates.h"
#include "ui/DailyTemplates.h"
#include "ui/DialogTemplates.h"
#include "ui/EffectTemplates.h"
#include "ui/GuideTemplates.h"
#include "ui/PropTemplates.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIDailyChallenge.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"
#include "ui/UITrophyDisplay.h"

namespace ninefold {

namespace {

// The callers pass 0, 30 and 40, which leaves room for other layers between the main canvas and
// the dialogs.
engine::GameObject* MakeCanvas(engine::Application& app, const char* name, int order) {
    engine::GameObject* go = app.scene().CreateObject(name);
    go->AddComponent<engine::Canvas>()->sortingOrder = order;
    go->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1;
    return go;
}

}  // namespace

UIControl* BuildGameScene(engine::Application& app) {
    engine::Resources& resources = app.resources();
    RegisterBoardTemplates(resources);
    RegisterPieceTemplates(resources);
    RegisterPropTemplates(resources);
    RegisterDialogTemplates(resources);
    RegisterEffectTemplates(resources);
    RegisterScreenTemplates(resources);
    RegisterChallengeTemplates(resources);
    RegisterGuideTemplates(resources);
    RegisterDailyTemplates(resources);

    engine::GameObject* root = app.scene().CreateObject("UIControl");
    // Inactive until every canvas and screen below is in place, so that the hub does not start
    // with half of its fields unset.
    root->SetActive(false);
    UIControl* hub = root->AddComponent<UIControl>();
    hub->sceneRoot = true;
    hub->canvas = MakeCanvas(app, "Canvas", 0);
    // Above the board's own effect layer (its shards), so dialogs cover everything.
    hub->floatCanvas = MakeCanvas(app, "FloatCanvas", 30);
    hub->adCanvas = MakeCanvas(app, "AdCanvas", 40);
    hub->uiGame = UIGame::Build(hub->canvas.Get());
    // Instantiate may give null; the hub's field then stays unset, so users of uiHome have to test
    // it, as SetUpChallengeScene does.
    if (engine::GameObject* home = resources.Instantiate("Prefabs/UIHome", hub->canvas.Get()))
        hub->uiHome = home->GetComponent<UIHome>();
    // The calendar screen and the trophy screen it opens; the calendar builds its pages
    // the first time it shows.
    if (engine::GameObject* daily = resources.Instantiate("Prefabs/UIDailyChallenge", hub->canvas.Get()))
        hub->uiDailyChallenge = daily->GetComponent<UIDailyChallenge>();
    if (engine::GameObject* trophies = resources.Instantiate("Prefabs/UITrophyDisplay", hub->canvas.Get()))
        hub->uiTrophyDisplay = trophies->GetComponent<UITrophyDisplay>();
    // Must stay after the last field is filled.
    root->SetActive(true);
    return hub;
}

}  // namespace ninefold
