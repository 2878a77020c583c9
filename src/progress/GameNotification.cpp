/*
 * Collects the keys of the reminder terms once, on construction, and looks up a text only when one
 * is asked for, so a later change of language still applies.
 */
#include "progress/GameNotification.h"

#include "engine/Application.h"
#include "engine/Localization.h"
#include "engine/Random.h"

namespace ninefold {

GameNotification::GameNotification() {
    Init();
}

void GameNotification::Init() {
    // Clearing first lets Init run again without doubling the keys.
    noticeMesgTerm.clear();
    engine::Application* app = engine::Application::CurrentOrNull();
    if (!app) return;
    for (const std::string& key : app->localization().Keys())
        if (key.find(kNoticeMark) != std::string::npos) noticeMesgTerm.push_back(key);
}

std::string GameNotification::GetRandomTranslatedMesg() const {
    engine::Application* app = engine::Application::CurrentOrNull();
    if (!app || noticeMesgTerm.empty()) return {};
    // The exclusive upper bound keeps the index inside the list; the empty case has already
    // returned.
    const int index = app->random().Range(0, static_cast<int>(noticeMesgTerm.size()));
    return app->localization().Get(noticeMesgTerm[static_cast<size_t>(index)]);
}

}  // namespace ninefold
