#include "progress/DataSaveHelper.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"

namespace ninefold {

engine::PreferenceStore* DataSaveHelper::Store() {
    engine::Application* app = engine::Application::CurrentOrNull();
    if (!app) {
        engine::LogError("[DataSaveHelper] No application is running; the player's records cannot be reached.");
        return nullptr;
    }
    return &app->prefs();
}

bool DataSaveHelper::Flush() {
    engine::PreferenceStore* store = Store();
    return store && store->Save();
}

std::string DataSaveHelper::ReadText(const std::string& name) {
    engine::PreferenceStore* store = Store();
    return store ? store->GetString(name) : std::string();
}

void DataSaveHelper::WriteText(const std::string& name, const std::string& text) {
    if (engine::PreferenceStore* store = Store()) store->SetString(name, text);
}

bool DataSaveHelper::IsKeyExist(const std::string& keyName) { return !ReadText(keyName).empty(); }

void DataSaveHelper::KeepCorrupt(const std::string& name, const std::string& text, const std::string& fault) {
    const std::string kept = name + std::string(kCorruptSuffix);
    engine::LogError("Record '" + name + "' cannot be read (" + fault + "); its text is kept under '" + kept +
                     "' and the default is used");
    engine::PreferenceStore* store = Store();
    if (!store) return;
    store->SetString(kept, text);
    store->Save();
}

}  // namespace ninefold
