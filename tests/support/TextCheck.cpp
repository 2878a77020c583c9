/*
 * Builds the draw list of the current scene and judges the texts found in it. ShownTexts is the
 * common source: TextFaults and StaleTexts both walk its result, so a text that is hidden, empty
 * or nearly transparent is judged by neither. Its entries point at texts the scene owns and must
 * be used before the scene changes. StaleTexts also keeps a table of terms in the application's
 * storage from one call to the next, while ViewNames needs no draw list and walks the scene tree
 * itself.
 */
#include "support/TextCheck.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <map>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Localization.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "ui/VornView.h"

namespace testing_support {

std::vector<ShownText> ShownTexts(engine::Application& app) {
    engine::DrawList list;
    list.Build(app.scene(), app.screen());
    const engine::Camera camera(app.screen());
    std::vector<ShownText> out;
    for (const engine::DrawItem& item : list.items()) {
        const auto* text = dynamic_cast<const engine::Text*>(item.graphic);
        if (!text || text->text().empty() || item.alpha <= 0.01f || text->color.a <= 0.01f) continue;
        // The item's own scale counts as well as the camera's: a text scaled by 0.5 under a camera
        // of 2 pixels a unit is drawn at 1.
        const float ppu = (camera.WorldToPixels() * item.world).ScaleFactors().y;
        out.push_back({text, ppu});
    }
    return out;
}

std::string PathOf(const engine::GameObject& go) {
    std::string path = go.name();
    for (const engine::GameObject* p = go.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

std::vector<std::string> TextFaults(engine::Application& app, const std::string& where) {
    std::vector<std::string> faults;
    for (const ShownText& shown : ShownTexts(app)) {
        const engine::Text& text = *shown.text;
        const engine::Text::Fit fit = text.Measure(shown.pixelsPerUnit);
        if (!fit.measured) continue;
        auto fault = [&](const std::string& what) {
            // The "-" keeps five columns in the line for a text without a term.
            faults.push_back(fmt::format("{} | {} | {} | {} | {}", where, PathOf(*text.gameObject()),
                                         text.term().empty() ? "-" : text.term(), text.text(), what));
        };
        // A pixel and a half and 1 % of slack: boxes fitted to a text are measured at
        // another size than drawn, and hinting moves a line by a pixel or two.
        const float slack = 1.5f / shown.pixelsPerUnit;
        for (uint32_t cp : fit.missing) fault(fmt::format("no face has U+{:04X}", cp));
        // At 2 pixels a unit the slack is 0.75, so a box 200 wide takes a text of up to 202.75.
        if (fit.used.x > fit.room.x * 1.01f + slack)
            fault(fmt::format("{:.0f} wide in a box of {:.0f}", fit.used.x, fit.room.x));
        if (fit.used.y > fit.room.y * 1.01f + slack)
            fault(fmt::format("{:.0f} tall in a box of {:.0f}", fit.used.y, fit.room.y));
        if (fit.droppedLines > 0) fault(fmt::format("{} lines dropped", fit.droppedLines));
        if (fit.brokeWord) fault("a word broken inside");
        // Only a text bound to a term is held to the smallest share; the 0.01 absorbs rounding.
        if (text.IsBound() && fit.size < fit.wanted * engine::Text::kMinFitShare - 0.01f)
            fault(fmt::format("shrunk to {:.0f} of {:.0f}", fit.size, fit.wanted));
    }
    return faults;
}

std::vector<std::string> StaleTexts(engine::Application& app, const std::string& where) {
    engine::Localization& shown = app.localization();
    // Per language, each text of a term, read once from the same table.
    struct Table {
        std::map<std::string, std::map<std::string, std::string>> byLanguage;  // language: text → term
    };
    Table& table = app.Storage<Table>();
    // Reading every language is done once; later calls find the table filled.
    if (table.byLanguage.empty()) {
        // Languages are switched on a separate copy, so the one on screen stays as it is.
        engine::Localization copy;
        copy.Load(app.config().resourceDir / "Localization" / "terms.csv");
        for (const std::string& language : copy.Languages()) {
            copy.SetLanguage(language);
            auto& texts = table.byLanguage[language];
            // When several terms share a text, emplace keeps the first key, and that is the one
            // reported.
            for (const std::string& key : copy.Keys()) texts.emplace(copy.Get(key), key);
        }
    }
    std::vector<std::string> stale;
    for (const ShownText& text : ShownTexts(app)) {
        const std::string& words = text.text->text();
        // A term's text of the language shown is never stale ("S" is Sunday in English and
        // Monday in Portuguese).
        if (auto own = table.byLanguage.find(shown.CurrentLanguage());
            own != table.byLanguage.end() && own->second.count(words))
            continue;
        for (const auto& [language, texts] : table.byLanguage) {
            if (language == shown.CurrentLanguage()) continue;
            auto it = texts.find(words);
            if (it == texts.end() || shown.Get(it->second) == words) continue;
            stale.push_back(fmt::format("{} | {} | {} | {} | the {} text", where,
                                        PathOf(*text.text->gameObject()), it->second, words, language));
            // One line per text is enough, even if further languages have the same words.
            break;
        }
    }
    return stale;
}

std::set<std::string> ViewNames(engine::Application& app, bool shownOnly) {
    std::set<std::string> names;
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& go) {
        // Returning before the children leaves out the whole branch under a hidden object, even
        // children that are active themselves.
        if (shownOnly && !go.activeSelf()) return;
        if (go.GetComponent<ninefold::VornView>()) names.insert(go.name());
        for (const auto& child : go.children()) walk(*child);
    };
    for (const auto& root : app.scene().roots()) walk(*root);
    return names;
}

}  // namespace testing_support
