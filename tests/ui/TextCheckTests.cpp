// The text check: every screen and dialog a player reaches, in every language, on a
// 9:16 and a 9:19.5 phone, with long values in the store, lays out with every text
// inside its box. A new screen, dialog or template with a text joins kVisits below; a
// template holding a text that no visit reaches fails the check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "effects/AnimationController.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Languages.h"
#include "engine/Localization.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "progress/DataReward.h"
#include "progress/PlayerManager.h"
#include "progress/RewardType.h"
#include "shell/ChallengeScenes.h"
#include "shell/GameScene.h"
#include "shell/SceneSetup.h"
#include "shell/UIControl.h"
#include "support/GameHarness.h"
#include "support/TextCheck.h"
#include "ui/UIDialog.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"
#include "ui/UITipHelp.h"
#include "ui/UITrophyDisplay.h"

namespace {

using ninefold::UIControl;
using testing_support::GameHarness;

// A store as full as a keen player's: the widest numbers the screens show.
constexpr int kLongValue = 9'999'999;

// A visit is reached once per phone size, each time on a new harness, then read in every language
// without leaving the screen. An empty again means that nothing has to be replayed after a switch;
// the test looks whether it is set before calling it.
struct Visit {
    // Ends up in each fault line and, with its spaces turned into underscores, in the name of the
    // picture, so two visits must not share a name.
    std::string name;
    // From a fresh start, as a player gets there; empty when reached, else why not.
    std::function<std::string(GameHarness&)> reach;
    // Again after each switch of language, for what is shown with a text of the moment
    // (a message, an effect's number).
    std::function<void(GameHarness&)> again;
};

std::string Scene(GameHarness& h, const char* name) {
    return ninefold::SetUpScene(h.app(), name);
}

// Asked for anew at each use, because every visit builds its own app and hub: a reference kept
// from one visit is of no use in the next. Call it only after BuildGameScene.
UIControl& Hub() {
    return *UIControl::Instance();
}

// A dialog the hub opens over home, as its buttons do.
std::string Open(GameHarness& h, const char* what, const std::function<void()>& open) {
    if (std::string fault = Scene(h, "home"); !fault.empty()) return fault;
    // Counted after home is set up, so that only what open() adds makes a difference: 1 before and
    // 2 after is a dialog, 1 and 1 gives "no shop".
    const size_t before = Hub().requests.size();
    open();
    // The count is read after this second, so a dialog that has left the list by then is reported
    // as not opened.
    h.StepSeconds(1.0f);
    return Hub().requests.size() > before ? "" : std::string("no ") + what;
}

// Runs as the again of the "game effects" visit, so the effects start afresh in each language and
// all of them share one moment on the screen, as the widest numbers side by side.
void PlayEffects(GameHarness& h) {
    auto* effects = ninefold::AnimationController::Instance();
    if (!effects) return;
    // The most one drop can score.
    constexpr int kBigDrop = 9'999;
    effects->PlayScoreAnim({0, 0, 0}, kBigDrop);
    effects->PlayComBoAnim(kBigDrop, 9);
    effects->PlayStrikeAnim({0, 1, 0}, kBigDrop);
    effects->PlayNoSpaceAnim();
    // This effect needs the object of the game screen, so it is left out when the hub has none.
    if (ninefold::UIGame* game = Hub().uiGame.Get()) effects->PlayNewBestAnim(game->gameObject());
    // The texts are read straight after this step, so it has to end while the effects still show.
    h.StepSeconds(0.35f);
}

// Built at the first call and kept for both phone sizes. The lambdas run long after the loops here
// have ended, so they capture loop values by copy and take everything else from the harness they
// are given.
const std::vector<Visit>& Visits() {
    static const std::vector<Visit> visits = [] {
        std::vector<Visit> v = {
            {"home", [](GameHarness& h) { return Scene(h, "home"); }, {}},
            {"classic game", [](GameHarness& h) { return Scene(h, "game"); }, {}},
            {"game effects", [](GameHarness& h) { return Scene(h, "game"); }, PlayEffects},
            {"pause", [](GameHarness& h) { return Scene(h, "pause"); }, {}},
            {"result", [](GameHarness& h) { return Scene(h, "result"); }, {}},
            {"result with a new best",
             [](GameHarness& h) {
                 if (std::string fault = Scene(h, "game"); !fault.empty()) return fault;
                 Hub().ShowUIWin(1, true);
                 h.StepSeconds(1.5f);
                 // Looked at after the wait: a result screen that is not there becomes the fault
                 // text that the test prints with the visit's name.
                 return std::string(Hub().uiWin ? "" : "no result screen");
             },
             {}},
            {"rate", [](GameHarness& h) { return Scene(h, "rate"); }, {}},
            {"language list", [](GameHarness& h) { return Scene(h, "language"); }, {}},
            {"options",
             [](GameHarness& h) { return Open(h, "options", [] { Hub().ShowUITipOption(); }); },
             {}},
            {"statistics",
             [](GameHarness& h) { return Open(h, "statistics", [] { Hub().ShowUITipScoreRecord(); }); },
             {}},
            {"shop", [](GameHarness& h) { return Open(h, "shop", [] { Hub().ShowUITipShop(); }); }, {}},
            {"reward",
             [](GameHarness& h) {
                 return Open(h, "reward", [] {
                     Hub().ShowUITipReward(ninefold::DataReward{ninefold::RewardType::Coin, kLongValue}, {});
                 });
             },
             {}},
            {"message", [](GameHarness& h) { return Scene(h, "home"); },
             [](GameHarness& h) {
                 // The message gets finished words, not a term that follows the language, so it is
                 // fetched and shown again once the new language is set. In reach it would keep
                 // the words of the first language.
                 Hub().ShowUITipMessage(h.app().localization().Get("PUBLIC_TEXT_VIDEOTIP"));
                 h.StepSeconds(0.3f);
             }},
        };
        v.push_back({"daily calendar", [](GameHarness& h) { return Scene(h, "daily"); }, {}});
        v.push_back({"day information",
                     [](GameHarness& h) {
                         if (std::string fault = Scene(h, "daily"); !fault.empty()) return fault;
                         Hub().ShowUITipDailyInformation(h.app().clock().Today(), 1);
                         h.StepSeconds(1.0f);
                         return std::string(Hub().uiTipDailyInformation ? "" : "no day information");
                     },
                     {}});
        v.push_back({"daily task",
                     [](GameHarness& h) { return Open(h, "daily task", [] { Hub().ShowUITipDailyTask(); }); },
                     {}});
        // The guide: its four boards and its closing page.
        for (int step = 0; step <= ninefold::UITipHelp::kBoardSteps; ++step) {
            // The index counts from 0 and the name from 1, and the loop includes the closing page:
            // with four boards, steps 0 to 4 become "guide step 1" to "guide step 5".
            v.push_back({"guide step " + std::to_string(step + 1),
                         [step](GameHarness& h) {
                             if (std::string fault = Scene(h, "guide"); !fault.empty()) return fault;
                             ninefold::UITipHelp* guide = Hub().uiTipHelp.Get();
                             // ShowTutorial takes no argument, so the index has to be in place
                             // before the call. This jumps straight to a page without tapping
                             // through those before it.
                             guide->currentIndex = step;
                             guide->ShowTutorial();
                             h.StepSeconds(1.0f);
                             return std::string();
                         },
                         {}});
        }
        // The names come from the shell's own list, so a challenge added there is checked without
        // an edit here.
        for (const std::string& challenge : ninefold::ChallengeSceneNames()) {
            v.push_back({challenge + " challenge",
                         [challenge](GameHarness& h) { return Scene(h, challenge.c_str()); },
                         {}});
        }
        v.push_back({"challenge result",
                     [](GameHarness& h) {
                         if (std::string fault = Scene(h, "score"); !fault.empty()) return fault;
                         Hub().ShowUITipWin();
                         h.StepSeconds(1.5f);
                         return std::string(Hub().uiTipWin ? "" : "no challenge result");
                     },
                     {}});
        // Nothing opens the trophies yet: shown as the home screen will show them.
        v.push_back({"trophies",
                     [](GameHarness& h) {
                         if (std::string fault = Scene(h, "home"); !fault.empty()) return fault;
                         // Create can come back empty; that is returned as a fault before the
                         // pointer is used.
                         auto* trophies = ninefold::UIDialog::Create<ninefold::UITrophyDisplay>(
                             Hub().floatCanvas.Get(), "UITrophyDisplay");
                         if (!trophies) return std::string("no trophy display");
                         trophies->Show(true);
                         h.StepSeconds(1.5f);
                         return std::string();
                     },
                     {}});
        for (const bool won : {true, false}) {
            v.push_back({won ? "challenge won" : "challenge lost",
                         [won](GameHarness& h) {
                             if (std::string fault = Scene(h, "score"); !fault.empty()) return fault;
                             ninefold::DataReward reward{ninefold::RewardType::Coin, kLongValue};
                             // Only the won case carries a reward, so the same dialog is checked
                             // both with one and without.
                             Hub().ShowUITipWin(1, kLongValue, kLongValue, won,
                                                won ? std::optional(reward) : std::nullopt, {});
                             h.StepSeconds(1.5f);
                             return std::string(Hub().uiTipWin ? "" : "no challenge result");
                         },
                         {}});
        }
        return v;
    }();
    return visits;
}

struct Screen {
    int width, height;
};

// Faults are gathered over all visits and reported together at the end, so one run lists every
// text to mend. The four sets grow alongside: what exists (allViews, templateNames) is compared
// afterwards with what was seen (shownViews, reachedTemplates).
TEST(TextCheck, EveryTextFitsInEveryLanguage) {
    // make text-shots: a picture of each visit in each language too.
    const bool shots = std::getenv("NINEFOLD_TEXT_SHOTS") != nullptr;
    std::vector<std::string> faults;
    std::set<std::string> reachedTemplates, shownViews, allViews, templateNames;
    // 1080:1920 is 9:16 and 1080:2340 is 9:19.5: the width stays the same and only the height
    // grows.
    for (const Screen screen : {Screen{1080, 1920}, Screen{1080, 2340}}) {
        for (const Visit& visit : Visits()) {
            testing_support::HarnessOptions options;
            options.width = screen.width;
            options.height = screen.height;
            options.persistentStore = false;
            GameHarness h(options);
            ninefold::BuildGameScene(h.app());
            auto& player = *ninefold::PlayerManager::Instance();
            // AddPlayerCoins takes a difference, not a total: a player with 50 coins gets
            // 9,999,949 more and ends at exactly kLongValue.
            player.AddPlayerCoins(kLongValue - player.GetPlayerCoins());
            player.SavePlayerBestScore(kLongValue);
            // Home was built before the long values were in the store, so it is set up again to
            // show them.
            Hub().uiHome->InitShow();
            const std::string fault = visit.reach(h);
            // Ends the whole test: a visit that is not reached would have the texts of some other
            // screen checked under its name, and the sets compared at the end would be incomplete.
            ASSERT_EQ(fault, "") << visit.name;
            engine::Localization& terms = h.app().localization();
            for (const std::string& language : terms.Languages()) {
                // Emptied before the switch, not after it, so that a missing term logged by the
                // switch itself is kept and is put down to this language.
                h.log().Clear();
                terms.SetLanguage(language);
                // Texts change in the next frame; layouts that fit a row to its texts settle
                // in the one after.
                h.Step(2);
                if (visit.again) visit.again(h);
                const engine::LanguageInfo* info = engine::LanguageByName(language);
                // For a language with the code en this gives "en 1080x1920 guide step 1", and the
                // picture is called "en_1080x1920_guide_step_1". A language without an entry goes
                // by its full name.
                const std::string where = std::string(info ? info->code : language) + " " +
                                          std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                                          " " + visit.name;
                for (auto& line : testing_support::TextFaults(h.app(), where))
                    faults.push_back(std::move(line));
                for (auto& line : testing_support::StaleTexts(h.app(), where))
                    faults.push_back(std::move(line));
                if (shots) {
                    std::string file = where;
                    std::replace(file.begin(), file.end(), ' ', '_');
                    h.Screenshot("lang/" + file);
                }
                // Searching backwards from position 0 can match only at the very start, so this is
                // a test for the prefix.
                for (const std::string& warning : h.log().Texts(engine::LogLevel::Warning))
                    if (warning.rfind("Missing term: ", 0) == 0) faults.push_back(where + " | " + warning);
                const auto shown = testing_support::ViewNames(h.app(), true);
                shownViews.insert(shown.begin(), shown.end());
            }
            // With false the list also holds the views that are not on show. Once per visit is
            // enough here, while the shown ones are collected in each language.
            const auto all = testing_support::ViewNames(h.app(), false);
            allViews.insert(all.begin(), all.end());
            for (const std::string& name : h.app().resources().TemplateNames()) {
                templateNames.insert(name);
                // Has to be asked before the visit's harness goes away at the end of this round,
                // as the record belongs to its resources.
                if (h.app().resources().WasInstantiated(name)) reachedTemplates.insert(name);
            }
        }
    }

    // A template with a text that no visit reaches, or a screen never shown: a visit is
    // missing.
    {
        GameHarness h(testing_support::MemoryOnly());
        ninefold::BuildGameScene(h.app());
        engine::GameObject* scratch = engine::GameObject::Create("Scratch");
        // The copies are only looked into, so their parent is inactive. That is why the search
        // below passes true, to include inactive objects.
        scratch->SetActive(false);
        for (const std::string& name : templateNames) {
            if (reachedTemplates.count(name)) continue;
            engine::GameObject* copy = h.app().resources().Instantiate(name, scratch);
            if (copy && !copy->GetComponentsInChildren<engine::Text>(true).empty())
                faults.push_back("template " + name + " holds a text that no visit reaches");
        }
        // The copies are children of this object and go with it.
        engine::GameObject::DestroyImmediate(scratch);
    }
    // One showing is enough: a view seen in a single language on one of the two phones counts as
    // visited.
    for (const std::string& view : allViews)
        if (!shownViews.count(view)) faults.push_back("screen " + view + " is shown by no visit");

    std::string report;
    for (const auto& line : faults) report += line + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << report;
}

}  // namespace
