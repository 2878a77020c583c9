#pragma once
// A small game scene for the board and piece tests and the board benchmarks: a
// canvas on the 1440 x 2560 reference screen, a classic 9 x 9 board, three tray
// slots and a save box. PieceDragDriver plays a turn from pointer events the way the
// level logic does (lift, move, let go), so tests can move pieces by screen positions.
// Header-only: the benchmarks use it without the test harness.
#include <string>
#include <vector>

#include "board/BoardTemplates.h"
#include "board/MainMap.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "pieces/BlockContainer.h"
#include "pieces/DataBlockStyles.h"
#include "pieces/PieceTemplates.h"
#include "pieces/SaveBox.h"

namespace testing_support {

// A turn without rotation: what the game's level logic does with the same events.
class PieceDragDriver : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
  public:
    engine::Ref<ninefold::MainMap> map;
    engine::Ref<ninefold::BlockContainer> moving;
    // What the last release did: "drop", "back", "save" or "".
    std::string lastRelease;
    bool clearOnDrop = true;

    void OnPointerDown(engine::PointerEventData& e) override {
        if (moving) return;
        engine::GameObject* hit = e.rawPointerPress.Get();
        auto* piece = hit ? hit->GetComponentInParent<ninefold::BlockContainer>() : nullptr;
        if (!piece) return;
        moving = piece;
        piece->UpdateYOffset();
        piece->canMove = true;
        piece->ClickScale(true);
        piece->DragMove(e.position);
    }
    void OnDrag(engine::PointerEventData& e) override {
        ninefold::BlockContainer* piece = moving.Get();
        if (!piece || !piece->canMove || !map) return;
        piece->DragMove(e.position);
        piece->CheckInMoving();
        piece->MatchingByFirstBlock(*map);
        map->CheckFullFilled(*piece);
    }
    void OnPointerUp(engine::PointerEventData&) override {
        ninefold::BlockContainer* piece = moving.Get();
        if (!piece) return;
        piece->StopShowTipMatchImage();
        lastRelease.clear();
        if (piece->canPlaceinExtraArea && piece->extraArea) {
            piece->MoveToTransferStation(piece->extraArea->extraLocation.Get());
            lastRelease = "save";
        } else if (piece->isMatch && map) {
            piece->Match();
            if (clearOnDrop) map->ClearBlocks();
            lastRelease = "drop";
        } else {
            piece->GoBackOriginPosition();
            lastRelease = "back";
        }
        piece->SetScale(false, true);
        piece->ResetMovingState();
        moving.Reset();
    }
};

struct BoardScene {
    static constexpr float kBoardY = 260.0f;
    static constexpr float kTrayY = -880.0f;
    static constexpr float kSlotSize = 320.0f;

    engine::Application* app = nullptr;
    engine::GameObject* canvas = nullptr;
    ninefold::MainMap* map = nullptr;
    std::vector<engine::GameObject*> slots;
    ninefold::SaveBox* saveBox = nullptr;
    PieceDragDriver* driver = nullptr;
    ninefold::DataBlockStyles styles;

    static BoardScene Build(engine::Application& app) {
        BoardScene s;
        s.app = &app;
        ninefold::RegisterBoardTemplates(app.resources());
        ninefold::RegisterPieceTemplates(app.resources());

        s.canvas = app.scene().CreateObject("Canvas");
        auto* canvas = s.canvas->AddComponent<engine::Canvas>();
        auto* scaler = s.canvas->AddComponent<engine::CanvasScaler>();
        scaler->referenceResolution = {1440, 2560};
        scaler->matchWidthOrHeight = 1;
        canvas->FitToScreen(app.screen());
        s.driver = s.canvas->AddComponent<PieceDragDriver>();

        engine::GameObject* bg = engine::GameObject::Create("Background", s.canvas);
        bg->transform().StretchToParent();
        auto* bgImage = bg->AddComponent<engine::Image>();
        bgImage->SetSprite(std::string_view("bg_gradient"));

        engine::GameObject* board = app.resources().Instantiate("Prefabs/MainMap", s.canvas);
        board->transform().SetAnchoredPosition({0, kBoardY});
        s.map = board->GetComponent<ninefold::MainMap>();
        s.map->CreateMap(9, true);
        s.driver->map = s.map;

        engine::GameObject* tray = engine::GameObject::Create("Tray", s.canvas);
        tray->transform().SetSize({1440, kSlotSize});
        tray->transform().SetAnchoredPosition({0, kTrayY});
        const float slotX[3] = {-530, -180, 170};
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* slot = engine::GameObject::Create("Slot" + std::to_string(i), tray);
            slot->transform().SetSize({kSlotSize, kSlotSize});
            slot->transform().SetAnchoredPosition({slotX[i], 0});
            auto* image = slot->AddComponent<engine::Image>();
            image->SetSprite(std::string_view("tray_slot"));
            image->type = engine::Image::Type::Sliced;
            image->raycastTarget = false;
            s.slots.push_back(slot);
            s.map->spawnLocations.emplace_back(slot);
        }
        engine::GameObject* box = app.resources().Instantiate("Prefabs/SaveBox", tray);
        box->transform().SetSize({260, 260});
        box->transform().SetAnchoredPosition({520, 0});
        if (auto* collider = box->GetComponent<engine::BoxCollider2D>()) collider->FitToRect();
        s.saveBox = box->GetComponent<ninefold::SaveBox>();
        s.saveBox->Init();
        s.map->extraArea = s.saveBox;
        return s;
    }

    // A piece of the style in a tray slot, already risen into place.
    ninefold::BlockContainer* Spawn(int styleId, int slot) {
        ninefold::BlockContainer* piece = ninefold::BlockContainer::Create(slots.at(slot));
        if (const ninefold::BlockStyle* style = styles.FindStyle(styleId)) piece->Init(*style);
        piece->transform().SetLocalPosition({0, 0, 0});
        return piece;
    }

    engine::Vec2 WorldToScreen(engine::Vec2 world) const {
        return engine::Camera(app->screen()).WorldToScreen(world);
    }

    // Where the finger must be for a lifted piece's anchor square to lie on the centre of
    // a cell (the piece floats yOffset above the finger).
    engine::Vec2 FingerForAnchorOn(const ninefold::BlockContainer& piece, int row, int column) const {
        engine::Vec2 cell = map->GetBlockMap(row, column)->transform().Position().xy();
        engine::Vec2 anchor = piece.firstBlock->transform().Position().xy();
        engine::Vec2 root = piece.transform().Position().xy();
        engine::Vec2 rootTarget = cell - (anchor - root);
        return WorldToScreen({rootTarget.x, rootTarget.y - piece.yOffset});
    }

    // The screen position of a piece's touch area.
    engine::Vec2 TouchPointOf(const ninefold::BlockContainer& piece) const {
        return WorldToScreen(piece.triggerArea->transform().Position().xy());
    }

    // Fills cells from rows of text: '1' filled, '0' empty, other characters empty.
    void Fill(const std::vector<std::string>& rows) {
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
                if (auto* cell = map->GetBlockMap(r, c)) {
                    if (rows[r][c] == '1') {
                        cell->SetImage(nullptr);
                        cell->mFaceImg->SetSprite(std::string_view("block_blue"));
                        cell->SetClearCount(1);
                    } else {
                        cell->Init();
                    }
                }
    }
};

}  // namespace testing_support
