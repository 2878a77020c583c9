// Every screen of the classic game and the challenges on the screens players have: portrait phones from
// 9:16 to 9:21 (with a notch and a gesture bar), a small window, a tablet and a
// landscape window. Every control and every board cell lies inside the screen's safe
// area with a margin, no two of them overlap, nothing of the game screen lies on the
// banner strip, and a screenshot of each is kept for people to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "modes/GameChallenge.h"
#include "modes/GameSudoku.h"
#include "pieces/SaveBox.h"
#include "progress/DataReward.h"
#include "progress/PlayerManager.h"
#include "runtime/DataConfig.h"
#include "shell/GameScene.h"
#include "shell/SceneSetup.h"
#include "shell/UIControl.h"
#include "support/GameHarness.h"
#include "ui/ColumnFit.h"
#include "ui/PropItem.h"
#include "ui/UIDailyChallenge.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"
#include "ui/UITipDailyInformation.h"
#include "ui/UITipDailyTask.h"
#include "ui/UITipPause.h"
#include "ui/UITipRate.h"
#include "ui/UITipWin.h"
#include "ui/UIWin.h"

namespace ui_tests {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using namespace ninefold;

struct Shape {
    const char* name;
    int width, height;
    float dpi;
    // Insets of the safe area in pixels: top (a notch or camera) and bottom (a gesture bar).
    float top = 0, bottom = 0;
};

const Shape kShapes[] = {
    {"Window540x960", 540, 960, 160},
    {"Phone1080x1920", 1080, 1920, 420, 63, 0},
    {"Phone1080x2340", 1080, 2340, 420, 110, 63},
    {"Phone1080x2400", 1080, 2400, 400, 120, 63},
    {"Window450x1000", 450, 1000, 160},
    {"Tablet1536x2048", 1536, 2048, 320, 48, 40},
    {"Landscape1280x720", 1280, 720, 160},
};

const char* const kScenes[] = {"home",  "game",    "pause", "result", "rate",
                               "score", "collect", "clear", "daily"};

// Pixels kept free between a control and the edge of the safe area.
constexpr float kMargin = 4.0f;

struct Placed {
    std::string name;
    Rect rect;  // screen pixels
};

std::string PathOf(const GameObject& go) {
    std::string path = go.name();
    for (const GameObject* p = go.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

bool Overlap(const Rect& a, const Rect& b) {
    // Touching edges (a shared pixel line) is not overlapping.
    constexpr float kSlack = 0.5f;
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
           b.y + kSlack < a.y + a.height;
}

std::string Describe(const Rect& r) {
    return "[" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
           std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height)) + "]";
}

class ScreenFitTest : public ::testing::TestWithParam<std::tuple<Shape, const char*>> {
  protected:
    static testing_support::HarnessOptions Options(const Shape& s) {
        testing_support::HarnessOptions o = testing_support::MemoryOnly();
        o.width = s.width;
        o.height = s.height;
        o.dpi = s.dpi;
        o.safeArea = Rect{0, s.bottom, static_cast<float>(s.width), s.height - s.top - s.bottom};
        return o;
    }

    Rect ScreenRect(const GameObject& go) const {
        const engine::Camera camera(h->app().screen());
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (Vec2 corner : go.transform().WorldCorners()) {
            const Vec2 p = camera.WorldToScreen(corner);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return Rect::MinMax(lo, hi);
    }

    // The controls of the view: every active button and switch under it.
    std::vector<Placed> Controls(const GameObject& view) const {
        std::vector<Placed> out;
        for (auto* button : view.GetComponentsInChildren<engine::Button>())
            out.push_back({PathOf(*button->gameObject()), ScreenRect(*button->gameObject())});
        for (auto* toggle : view.GetComponentsInChildren<engine::Toggle>())
            out.push_back({PathOf(*toggle->gameObject()), ScreenRect(*toggle->gameObject())});
        return out;
    }

    void ExpectInsideSafeArea(const std::vector<Placed>& placed) const {
        const Rect safe = h->app().screen().safeArea;
        for (const Placed& p : placed) {
            EXPECT_GE(p.rect.x, safe.x + kMargin) << p.name << " " << Describe(p.rect);
            EXPECT_GE(p.rect.y, safe.y + kMargin) << p.name << " " << Describe(p.rect);
            EXPECT_LE(p.rect.x + p.rect.width, safe.x + safe.width - kMargin)
                << p.name << " " << Describe(p.rect);
            EXPECT_LE(p.rect.y + p.rect.height, safe.y + safe.height - kMargin)
                << p.name << " " << Describe(p.rect);
        }
    }

    void ExpectApart(const std::vector<Placed>& placed) const {
        for (size_t i = 0; i < placed.size(); ++i)
            for (size_t j = i + 1; j < placed.size(); ++j)
                EXPECT_FALSE(Overlap(placed[i].rect, placed[j].rect))
                    << placed[i].name << " " << Describe(placed[i].rect) << " overlaps " << placed[j].name
                    << " " << Describe(placed[j].rect);
    }

    // The game screen: its controls, the header, the board, the tray and the box (the gift
    // bar in the classic game only, the box but on the challenge board, and the cherry
    // the collected ones fly to).
    void CheckGameScreen(UIGame& game) {
        const bool classic = game.Classic() != nullptr;
        std::vector<Placed> parts = Controls(*game.gameObject());
        auto add = [&](const char* what, const GameObject* go) {
            ASSERT_NE(go, nullptr) << what;
            parts.push_back({what, ScreenRect(*go)});
        };
        add("best score", game.textBestScore->gameObject()->parent());
        add("coins", game.textCoins->gameObject()->parent());
        add("score", game.textProgrss->gameObject()->parent());
        if (classic) {
            GameObject* giftRow = game.uiProgressBar->parent()->parent();
            add("gift bar", giftRow->Find("BarBg"));
            add("gift box", giftRow->Find("GiftIcon"));
        }
        if (game.GetGameMode() == GameMode::CollectChallenge) {
            GameObject* cherry = game.gameObject()->Find(UIGame::kCherryPath);
            ASSERT_TRUE(cherry && cherry->activeInHierarchy());
            // Inside the header, which is checked whole.
            const Rect header = ScreenRect(*game.textProgrss->gameObject()->parent());
            const Rect r = ScreenRect(*cherry);
            EXPECT_TRUE(r.x >= header.x && r.x + r.width <= header.x + header.width) << Describe(r);
        }
        MainMap& map = *game.mainMap;
        add("board", map.gameObject());
        for (auto& slot : map.spawnLocations) add(slot->name().c_str(), slot.Get());
        if (map.extraArea) add("save box", map.extraArea->gameObject());
        EXPECT_EQ(map.extraArea.Get() != nullptr,
                  game.GetGameMode() == GameMode::Classic || game.GetGameMode() == GameMode::ScoreChallenge);
        ExpectInsideSafeArea(parts);
        ExpectApart(parts);

        // Every cell on the screen, and the banner strip free of everything but the
        // background.
        std::vector<Placed> cells;
        for (int r = 0; r < map.maxRowCloumn; ++r)
            for (int c = 0; c < map.maxRowCloumn; ++c)
                cells.push_back({"cell " + std::to_string(r) + "," + std::to_string(c),
                                 ScreenRect(*map.GetBlockMap(r, c)->gameObject())});
        ExpectInsideSafeArea(cells);
        const Rect strip = ColumnFit::BannerStrip(h->app().screen());
        EXPECT_GT(strip.height, 0);
        for (auto* image : game.column->GetComponentsInChildren<engine::Image>()) {
            const Rect r = ScreenRect(*image->gameObject());
            if (r.width <= 0 || r.height <= 0) continue;
            EXPECT_FALSE(Overlap(r, strip)) << PathOf(*image->gameObject()) << " " << Describe(r)
                                            << " lies on the banner strip " << Describe(strip);
        }
    }

    // A dialog: its panel and controls inside the safe area, the controls apart.
    void CheckDialog(const GameObject& dialog, const GameObject& panel) {
        std::vector<Placed> controls = Controls(dialog);
        EXPECT_FALSE(controls.empty());
        ExpectInsideSafeArea(controls);
        ExpectApart(controls);
        ExpectInsideSafeArea({{"panel", ScreenRect(panel)}});
    }

    // Every image of the view off the banner strip, which banners may take here.
    void ExpectOffBannerStrip(const GameObject& view) {
        const Rect strip = ColumnFit::BannerStrip(h->app().screen());
        for (auto* image : view.GetComponentsInChildren<engine::Image>()) {
            if (image->gameObject()->name() == "Background" || image->gameObject()->name() == "Pattern" ||
                image->gameObject()->name() == "Shade")
                continue;
            const Rect r = ScreenRect(*image->gameObject());
            if (r.width <= 0 || r.height <= 0) continue;
            EXPECT_FALSE(Overlap(r, strip)) << PathOf(*image->gameObject()) << " " << Describe(r)
                                            << " lies on the banner strip " << Describe(strip);
        }
    }

    // The calendar, with its day tiles, the day's dialog over it, and the reminder.
    void CheckDaily(UIControl& hub) {
        UIDailyChallenge& daily = *hub.uiDailyChallenge;
        ASSERT_TRUE(daily.IsShow());
        std::vector<Placed> parts = Controls(*daily.gameObject());
        EXPECT_EQ(daily.gameObject()->GetComponentsInChildren<engine::Toggle>().size(), 31u)
            << "one month shows";
        parts.push_back({"month", ScreenRect(*daily.textMonth->gameObject())});
        parts.push_back({"medals", ScreenRect(*daily.progressBar->parent()->parent())});
        parts.push_back({"calendar", ScreenRect(*daily.pageParents[0]->parent()->parent())});
        ExpectInsideSafeArea(parts);
        // The buttons apart from each other and from the panels, the tiles (which lie on the
        // calendar) apart from each other.
        std::vector<Placed> apart, tiles;
        for (const Placed& p : parts)
            (p.name.find("/Pages/") == std::string::npos ? apart : tiles).push_back(p);
        EXPECT_EQ(tiles.size(), 31u);
        ExpectApart(apart);
        ExpectApart(tiles);
        ExpectOffBannerStrip(*daily.gameObject());
        const std::string shape =
            std::to_string(h->app().screen().width) + "x" + std::to_string(h->app().screen().height);
        h->Screenshot("fit_daily_" + shape);
        // The month before, complete: its crown lands on its first showing.
        h->StepSeconds(0.6f);
        h->Tap(h->ScreenPointOf(*daily.leftButton->gameObject()));
        EXPECT_EQ(daily.currentPageIndex, 1);
        h->StepSeconds(0.6f);
        h->Screenshot("fit_daily_" + shape + "_older");
        h->StepSeconds(2.0f);

        hub.ShowUITipDailyInformation(daily.GetSelectedDate(), daily.GetPageSelectedLevelIndex());
        ASSERT_TRUE(hub.uiTipDailyInformation);
        h->StepSeconds(0.6f);
        UITipDailyInformation& dialog = *hub.uiTipDailyInformation;
        CheckDialog(*dialog.gameObject(), *dialog.closeBtn->gameObject()->parent());
        ExpectOffBannerStrip(*dialog.gameObject());
        h->Screenshot("fit_daily_" + shape + "_day");
        dialog.Close(false);
        h->StepSeconds(0.3f);

        hub.ShowUITipDailyTask();
        ASSERT_TRUE(hub.uiTipDailyTask);
        h->StepSeconds(0.6f);
        UITipDailyTask& tip = *hub.uiTipDailyTask;
        CheckDialog(*tip.gameObject(), *tip.btnClose->gameObject()->parent());
        ExpectOffBannerStrip(*tip.gameObject());
        h->Screenshot("fit_daily_" + shape + "_reminder");
    }

    std::unique_ptr<testing_support::GameHarness> h;
};

TEST_P(ScreenFitTest, EveryControlAndCellIsInsideTheSafeAreaApartAndOffTheBannerStrip) {
    const auto& [shape, scene] = GetParam();
    h = std::make_unique<testing_support::GameHarness>(Options(shape));
    UIControl* hub = BuildGameScene(h->app());
    const std::string name = std::string(scene);
    if (name == "daily") {
        // A calendar with days won once, twice and whole, and a whole month before it.
        PlayerManager& player = *PlayerManager::Instance();
        for (int day = 1; day <= 30; ++day)
            for (int mode = DataConfig::Id_ScoreMode; mode <= DataConfig::Id_ClearMode; ++mode)
                player.CompleteDailyLevel(11, day, mode, 1);
        for (auto [day, modes] :
             {std::pair{8, 1}, std::pair{14, 2}, std::pair{15, 3}, std::pair{21, 3}, std::pair{22, 2}})
            for (int mode = 1; mode <= modes; ++mode) player.CompleteDailyLevel(12, day, mode, 1);
    }
    ASSERT_EQ(SetUpScene(h->app(), scene), "");
    if (name == "home") {
        UIHome& home = *hub->uiHome;
        ASSERT_TRUE(home.IsShow());
        std::vector<Placed> parts = Controls(*home.gameObject());
        parts.push_back({"coins", ScreenRect(*home.textPlayerCoins->gameObject()->parent())});
        parts.push_back({"best", ScreenRect(*home.textBestScore->gameObject()->parent())});
        ExpectInsideSafeArea(parts);
        ExpectApart(parts);
    } else if (name == "daily") {
        CheckDaily(*hub);
        return;
    } else {
        ASSERT_TRUE(hub->uiGame->IsShow());
        CheckGameScreen(*hub->uiGame);
    }
    if (name == "pause") {
        ASSERT_TRUE(hub->uiTipPause);
        CheckDialog(*hub->uiTipPause->gameObject(), *hub->uiTipPause->btnResume->gameObject()->parent());
    } else if (name == "rate") {
        ASSERT_TRUE(hub->uiTipRate);
        CheckDialog(*hub->uiTipRate->gameObject(), *hub->uiTipRate->closeButton->gameObject()->parent());
    } else if (name == "result") {
        ASSERT_TRUE(hub->uiWin);
        CheckDialog(*hub->uiWin->gameObject(), *hub->uiWin->btnNewGame->gameObject()->parent());
    }
    const std::string shot =
        std::string(scene) + "_" + std::to_string(shape.width) + "x" + std::to_string(shape.height);
    h->Screenshot("fit_" + shot);
    if (hub->uiGame->Challenge()) {
        // Its result: won in the score and collect challenges, lost in the clear one.
        const bool won = name != "clear";
        hub->ShowUITipWin(static_cast<int>(hub->uiGame->GetGameMode()), won ? 5 : 3, 5, won,
                          won ? std::optional<DataReward>(DataReward{RewardType::Coin, 10}) : std::nullopt,
                          {});
        ASSERT_TRUE(hub->uiTipWin);
        h->StepSeconds(1.0f);
        CheckDialog(*hub->uiTipWin->gameObject(), *hub->uiTipWin->btnRestart->gameObject()->parent());
        h->Screenshot("fit_" + shot + "_result");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFitTest,
                         ::testing::Combine(::testing::ValuesIn(kShapes), ::testing::ValuesIn(kScenes)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

// A window resized while the game runs refits the screen and an open dialog at once.
TEST(ScreenFitResize, AResizedWindowRefitsTheGameAndTheOpenDialogAtOnce) {
    testing_support::GameHarness h(testing_support::MemoryOnly());
    UIControl* hub = BuildGameScene(h.app());
    ASSERT_EQ(SetUpScene(h.app(), "pause"), "");
    UIGame& game = *hub->uiGame;
    for (auto [w, hgt] : {std::pair{450, 1000}, std::pair{1280, 720}, std::pair{1080, 2400}}) {
        h.app().SetScreenSize(w, hgt);
        h.Step();
        const Rect screen{0, 0, static_cast<float>(w), static_cast<float>(hgt)};
        const engine::Camera camera(h.app().screen());
        auto inside = [&](const GameObject& go) {
            for (Vec2 corner : go.transform().WorldCorners()) {
                const Vec2 p = camera.WorldToScreen(corner);
                if (p.x < 0 || p.y < 0 || p.x > screen.width || p.y > screen.height) return false;
            }
            return true;
        };
        EXPECT_TRUE(inside(*game.mainMap->gameObject())) << w << "x" << hgt;
        EXPECT_TRUE(inside(*game.btnPause->gameObject())) << w << "x" << hgt;
        EXPECT_TRUE(inside(*game.mainMap->extraArea->gameObject())) << w << "x" << hgt;
        ASSERT_TRUE(hub->uiTipPause);
        EXPECT_TRUE(inside(*hub->uiTipPause->btnHome->gameObject())) << w << "x" << hgt;
    }
}

}  // namespace
}  // namespace ui_tests
