// The language list: a row tapped switches every text on screen in the next frame,
// is stored, and the list opens on it after a relaunch.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/PreferenceStore.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/GameHarness.h"
#include "support/TextCheck.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"
#include "ui/UILanguageItem.h"
#include "ui/UITipLanguage.h"
#include "ui/UITipOption.h"
#include "ui/UITipPause.h"

namespace {

using namespace ninefold;
using testing_support::GameHarness;

class LanguageListTest : public ::testing::Test {
  protected:
    LanguageListTest() { Boot(); }
    void Boot() {
        hub = BuildGameScene(h.app());
        h.StepSeconds(0.5f);
    }
    UITipLanguage& Open() {
        hub->ShowUITipLanguage();
        h.StepSeconds(0.6f);
        EXPECT_TRUE(hub->uITipLanguage);
        return *hub->uITipLanguage;
    }
    UILanguageItem& Row(UITipLanguage& list, int id) { return *list.languageItems.at(id); }

    // Every text shown that reads as some term in another language than the one shown.
    std::vector<std::string> StaleTexts() {
        engine::Localization& terms = h.app().localization();
        const std::string shown = terms.CurrentLanguage();
        std::map<std::string, std::string> others;  // a text of another language, its term
        for (const std::string& language : terms.Languages()) {
            if (language == shown) continue;
            terms.ShowForRun(language);
            for (const std::string& key : terms.Keys()) others.emplace(terms.Get(key), key);
        }
        terms.ShowForRun(shown);
        std::vector<std::string> stale;
        for (const auto& text : testing_support::ShownTexts(h.app())) {
            auto it = others.find(text.text->text());
            if (it != others.end() && terms.Get(it->second) != text.text->text())
                stale.push_back(testing_support::PathOf(*text.text->gameObject()) + ": " + text.text->text());
        }
        return stale;
    }

    GameHarness h;
    UIControl* hub = nullptr;
};

TEST_F(LanguageListTest, ARowSwitchesEveryTextAtOnceAndIsKept) {
    UITipLanguage& list = Open();
    ASSERT_EQ(list.languageItems.size(), 10u);
    EXPECT_EQ(list.selectedId, 1);
    EXPECT_TRUE(Row(list, 1).mToggle->isOn());
    for (const auto& [id, row] : list.languageItems) {
        // Each name in its own faces: 日本語 is drawn by the Japanese ones in English too.
        EXPECT_EQ(row->languageNameText->text(), row->mLanguage);
        EXPECT_EQ(row->languageNameText->language, row->mLanguage);
    }
    EXPECT_NEAR(list.mScrollRect->ContentPosition().y, 0, 0.01f) << "English is the first row";

    h.Tap(h.ScreenPointOf(*Row(list, 4).gameObject()));
    h.Step();
    engine::Localization& terms = h.app().localization();
    EXPECT_EQ(terms.CurrentLanguage(), "日本語");
    EXPECT_EQ(list.selectedId, 4);
    EXPECT_FALSE(Row(list, 1).mToggle->isOn());
    EXPECT_EQ(hub->uiHome->gameObject()
                  ->Find("Column/Content/BtnPlay/Row/Label")
                  ->GetComponent<engine::Text>()
                  ->text(),
              "プレイ");
    EXPECT_EQ(StaleTexts(), std::vector<std::string>{});
    EXPECT_EQ(h.app().prefs().GetString(engine::Localization::kLanguageKey), "日本語");
    h.Screenshot("language_list_ja");

    h.Relaunch();
    Boot();
    EXPECT_EQ(h.app().localization().CurrentLanguage(), "日本語");
    UITipLanguage& again = Open();
    EXPECT_EQ(again.selectedId, 4);
    EXPECT_TRUE(Row(again, 4).mToggle->isOn());
    // The fourth row's centre is 735 units down the list: scrolled to 105 below the top.
    EXPECT_NEAR(again.mScrollRect->ContentPosition().y, 735 - UITipLanguage::mYOffset, 1);
    EXPECT_EQ(StaleTexts(), std::vector<std::string>{});
}

// The last row scrolls no further than the list's end; closing keeps the language.
TEST_F(LanguageListTest, TheLastRowScrollsToTheListsEnd) {
    ASSERT_TRUE(h.app().localization().SetLanguage("Русский"));
    UITipLanguage& list = Open();
    EXPECT_EQ(list.selectedId, 10);
    const float content = list.languageManagerList->transform().LocalRect().height;
    EXPECT_NEAR(list.mScrollRect->ContentPosition().y, content - UITipLanguage::kViewHeight, 1);
    h.Back();
    h.StepSeconds(0.6f);
    EXPECT_FALSE(hub->uITipLanguage);
    EXPECT_EQ(h.app().localization().CurrentLanguage(), "Русский");
}

// From the options over home and from the pause over a game: the language button opens
// the list, a row switches every text shown in the next frame, the choice survives a
// relaunch and the list opens on it again.
TEST_F(LanguageListTest, FromTheOptionsAndThePause) {
    struct Path {
        const char* name;
        int row;
        const char* language;
        bool inGame;
    };
    for (const Path path : {Path{"options", 6, "Deutsch", false}, Path{"pause", 8, "Español", true}}) {
        SCOPED_TRACE(path.name);
        auto tap = [&](const engine::Ref<engine::Button>& button) {
            ASSERT_TRUE(button);
            ASSERT_TRUE(button->gameObject()->activeInHierarchy());
            h.Tap(h.ScreenPointOf(*button->gameObject()));
            h.StepSeconds(0.6f);
        };
        if (path.inGame) {
            tap(hub->uiHome->btnPlay);
            tap(hub->uiGame->btnPause);
        } else {
            tap(hub->uiHome->btnOptioin);
        }
        UITipOption* dialog = path.inGame ? static_cast<UITipOption*>(hub->uiTipPause.Get())
                                          : static_cast<UITipOption*>(hub->uiTipOption.Get());
        ASSERT_NE(dialog, nullptr);
        tap(dialog->btnSetLanguage);
        ASSERT_TRUE(hub->uITipLanguage);
        UITipLanguage& list = *hub->uITipLanguage;
        if (path.row > UITipLanguage::mPerPageItemCount &&
            list.selectedId <= UITipLanguage::mPerPageItemCount) {
            // Below the fold: the finger pushes the list up first.
            const engine::Vec2 from = h.ScreenPointOf(*Row(list, 4).gameObject());
            h.Drag(from, from + engine::Vec2{0, 500}, 12);
            h.StepSeconds(1.0f);
        }
        h.Tap(h.ScreenPointOf(*Row(list, path.row).gameObject()));
        h.Step();
        EXPECT_EQ(h.app().localization().CurrentLanguage(), path.language);
        EXPECT_EQ(testing_support::StaleTexts(h.app(), path.name), std::vector<std::string>{});
        h.Screenshot(std::string("language_from_") + path.name);

        h.Relaunch();
        Boot();
        EXPECT_EQ(h.app().localization().CurrentLanguage(), path.language);
        UITipLanguage& again = Open();
        EXPECT_EQ(again.selectedId, path.row);
        EXPECT_TRUE(Row(again, path.row).mToggle->isOn());
        h.Back();
        h.StepSeconds(0.6f);
    }
}

}  // namespace
