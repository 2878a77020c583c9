/*
 * Builds the board's objects in code, one builder per template, and registers them under the names
 * by which they are instantiated. BuildCell puts together a cell's collider, images and obstacle
 * layers and fills in the references that BlockMap works through; BuildBoard makes the holder that
 * MainMap later fills with cells. Panels and holders are laid out from the same cell size and
 * pitch that BlockMap uses, so cells land exactly on the background drawn here.
 */
#include "board/BoardTemplates.h"

#include <string>
#include <string_view>

#include "board/Block.h"
#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleBurst.h"
#include "engine/Physics2D.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "runtime/DataConfig.h"

namespace ninefold {

namespace {
constexpr float kCell = DataConfig::blockMapSize;
// Measured from centre to centre; it must stay equal to the pitch by which BlockMap places its
// cells.
constexpr float kPitch = DataConfig::blockMapSize + DataConfig::blockMapSpacing;
// Margin of the board panel around the cells, and of a square's panel around its cells.
constexpr float kBoardMargin = 26.0f;
constexpr float kSquareMargin = 3.0f;
// Drawn above the neighbouring cells, so that the shards fly over them.
constexpr int kEffectSortingOrder = 20;

engine::GameObject* Child(engine::GameObject* parent, std::string name) {
    return engine::GameObject::Create(std::move(name), parent);
}

// An image that fills its parent; decoration never takes touches.
engine::Image* FillImage(engine::GameObject* parent, std::string name, std::string_view sprite,
                         engine::Color color = engine::Color::White()) {
    engine::GameObject* go = Child(parent, std::move(name));
    go->transform().StretchToParent();
    auto* image = go->AddComponent<engine::Image>();
    if (!sprite.empty()) image->SetSprite(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// Layers and effect share one parent. BlockMap tells them apart by its effect pointer and numbers
// the layers in the order of creation: a cell that needs 2 clears shows Layer0, one that needs 3
// or more shows both.
engine::GameObject* BuildObstacle(engine::GameObject* parent) {
    engine::GameObject* root = Child(parent, "UIObstacle");
    root->transform().StretchToParent();
    // Child 0 stays longest: it is the cracked crust an obstacle shows after a hit.
    FillImage(root, "Layer0", "obstacle_layer_2")->gameObject()->SetActive(false);
    FillImage(root, "Layer1", "obstacle_layer_1")->gameObject()->SetActive(false);
    engine::GameObject* effect = Child(root, "Effect");
    effect->transform().StretchToParent();
    auto* sorting = effect->AddComponent<engine::Canvas>();
    sorting->overrideSorting = true;
    sorting->sortingOrder = kEffectSortingOrder;
    auto* burst = effect->AddComponent<engine::ParticleBurst>();
    burst->count = 10;
    burst->particleSize = {44, 44};
    burst->speedMin = 250;
    burst->speedMax = 650;
    burst->lifetimeMin = 0.4f;
    burst->lifetimeMax = 0.7f;
    burst->SetSprite(effect->scene()->app().resources().GetSprite("obstacle_break"));
    // Starts off; BlockMap switches it on when it sets an obstacle's count and again before it
    // calls Play.
    effect->SetActive(false);
    return root;
}

engine::GameObject* BuildCell(engine::GameObject* parent) {
    engine::GameObject* go = Child(parent, "BlockMap");
    go->transform().SetSize({kCell, kCell});
    // Layer and collider together let the point test of the piece squares find the cell. The
    // collider covers the cell itself, without the spacing around it.
    go->SetLayer(BlockMap::kLayer);
    auto* cell = go->AddComponent<BlockMap>();
    auto* collider = go->AddComponent<engine::BoxCollider2D>();
    collider->size = {kCell, kCell};

    FillImage(go, "Bg", "board_cell_empty");
    engine::GameObject* faceRoot = Child(go, "FaceRoot");
    faceRoot->transform().StretchToParent();
    // Face and obstacle layers both hang under FaceRoot and so shrink by the same 0.97, while the
    // face's own scale stays free for the grow animation.
    faceRoot->transform().SetLocalScale(BlockMap::scaleFactor);
    cell->mFaceImg = FillImage(faceRoot, "Face", "block_base_x144");
    engine::GameObject* obstacle = BuildObstacle(faceRoot);
    cell->imgObstacleParent = obstacle;
    // BuildObstacle has just switched the effect off, so the search has to include inactive
    // objects.
    cell->effectObstacle = obstacle->GetComponentInChildren<engine::ParticleBurst>(true);
    cell->mHightLightImg = FillImage(go, "HighLight", "cell_highlight");
    cell->mHintImg = FillImage(go, "Hint", "cell_hint");
    cell->mFailImg = FillImage(go, "Fail", "cell_highlight", engine::Color::Hex(0xff4d4d, 0.6f));
    cell->imgBoarder = FillImage(go, "Boarder", "cell_hint", engine::Color::Hex(0xffd54a));
    cell->imgFilled = FillImage(go, "Filled", "block_base_x144", engine::Color::Hex(0x9aa3b5, 0.5f));
    // Has to come last: the images above are still on, and Init can switch off only those whose
    // references are set. Bg has no reference and stays visible.
    cell->Init();
    return go;
}

// A plain tile without collider or BlockMap, so it is never taken for a cell. BlockMap::CreatBg
// sets its size, place and name afterwards and may swap the sprite.
engine::GameObject* BuildCellBg(engine::GameObject* parent) {
    engine::GameObject* go = Child(parent, "BlockMapBg");
    go->transform().SetSize({kCell, kCell});
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(std::string_view("board_cell_empty"));
    image->raycastTarget = false;
    return go;
}

engine::GameObject* BuildSquare(engine::GameObject* parent) {
    engine::GameObject* go = Child(parent, "ItemBlock");
    go->transform().SetSize({DataConfig::blockSize, DataConfig::blockSize});
    auto* block = go->AddComponent<Block>();
    // Both images get the size of the square itself, so the highlight covers the face exactly.
    auto make = [&](const char* name, std::string_view sprite) {
        engine::GameObject* child = Child(go, name);
        child->transform().SetSize({DataConfig::blockSize, DataConfig::blockSize});
        auto* image = child->AddComponent<engine::Image>();
        if (!sprite.empty()) image->SetSprite(sprite);
        image->raycastTarget = false;
        return image;
    };
    block->mFaceImg = make("Face", "block_base_x144");
    block->mHighLightImg = make("HighLight", "cell_highlight");
    block->mHighLightImg->gameObject()->SetActive(false);
    return go;
}

// The board holder: MainMap with its panel; the cells go under "Map", whose origin is
// the centre of the top-left cell of a 9 x 9 board.
engine::GameObject* BuildBoard(engine::GameObject* parent) {
    constexpr int kSide = 9;
    // Nine cells and eight gaps: eight pitches lead from the first centre to the last, and one
    // more cell size covers the two outer halves.
    constexpr float cells = kPitch * (kSide - 1) + kCell;
    engine::GameObject* go = Child(parent, "MainMap");
    go->transform().SetSize({cells + 2 * kBoardMargin, cells + 2 * kBoardMargin});
    auto* panel = go->AddComponent<engine::Image>();
    panel->SetSprite(std::string_view("board_bg"));
    panel->type = engine::Image::Type::Sliced;
    panel->raycastTarget = false;
    auto* map = go->AddComponent<MainMap>();

    engine::GameObject* squares = Child(go, "SquaresBg");
    // Three pitches hold three cells and three gaps; the last gap is taken off and a margin is
    // added on both sides.
    constexpr float squareSide = 3 * kPitch - DataConfig::blockMapSpacing + 2 * kSquareMargin;
    for (int k = 0; k < 9; ++k) {
        int r = k / 3, c = k % 3;
        engine::GameObject* sq = Child(squares, "Square-" + std::to_string(k));
        sq->transform().SetSize({squareSide, squareSide});
        float centre = kPitch * 1;  // the middle cell of the square
        // Starts at the centre of the top-left cell, moves 3 pitches per square and one more to
        // the square's middle cell. Square 5 has r = 1 and c = 2, so its centre is that of cell
        // (4, 7).
        sq->transform().SetLocalPosition({-cells / 2 + kCell / 2 + kPitch * 3 * c + centre,
                                          cells / 2 - kCell / 2 - kPitch * 3 * r - centre, 0});
        auto* image = sq->AddComponent<engine::Image>();
        // An even r + c gives the light panel, so squares 0, 2, 4, 6 and 8 are light and the rest
        // dark, as on a chessboard.
        image->SetSprite(std::string_view((r + c) % 2 == 0 ? "board_square_light" : "board_square_dark"));
        image->type = engine::Image::Type::Sliced;
        image->raycastTarget = false;
    }
    // MainMap::CreateMap switches the panels on for a board that plays with squares.
    squares->SetActive(false);
    map->squaresBackground = squares;

    // BlockMap places cell (0, 0) at its parent's origin, so that origin has to be this cell's
    // centre. Column 4 then falls on x = 0, the middle of the panel. Tiles and cells share the
    // point and so lie over each other.
    engine::Vec3 topLeft{-cells / 2 + kCell / 2, cells / 2 - kCell / 2, 0};
    engine::GameObject* bg = Child(go, "MapBg");
    bg->transform().SetSize({0, 0});
    bg->transform().SetLocalPosition(topLeft);
    engine::GameObject* cellsRoot = Child(go, "Map");
    cellsRoot->transform().SetSize({0, 0});
    cellsRoot->transform().SetLocalPosition(topLeft);
    map->mapBgTransform = bg;
    map->mapTransform = cellsRoot;
    return go;
}
}  // namespace

// The names must equal the strings that BlockMap passes to Instantiate. BuildCell calls
// BuildObstacle directly, so a cell does not depend on the obstacle being registered first.
void RegisterBoardTemplates(engine::Resources& resources) {
    resources.RegisterTemplate("Prefabs/BlockMap", BuildCell);
    resources.RegisterTemplate("Prefabs/BlockMapBg", BuildCellBg);
    resources.RegisterTemplate("Prefabs/ItemBlock", BuildSquare);
    resources.RegisterTemplate("Prefabs/UIObstacle", BuildObstacle);
    resources.RegisterTemplate("Prefabs/MainMap", BuildBoard);
}

}  // namespace ninefold
