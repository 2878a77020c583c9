/*
 * Moves record texts between the game and the running application's preference store, and decides
 * when they reach the disk. Writes only change the store; Flush saves it, or notes the request
 * while a Batch is open. The Batch depth and the noted request live in the application's storage,
 * so nested batches share them.
 */
#include "progress/DataSaveHelper.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"

namespace ninefold {

engine::PreferenceStore* DataSaveHelper::Store() {
    engine::Application* app = engine::Application::CurrentOrNull();
    if (!app) {
        engine::LogError(
            "[DataSaveHelper] No application is running; the player's records cannot be reached.");
        return nullptr;
    }
    return &app->prefs();
}

namespace {
struct BatchState {
    int depth = 0;
    bool pending = false;
};
BatchState* Batching() {
    engine::Application* app = engine::Application::CurrentOrNull();
    return app ? &app->Storage<BatchState>() : nullptr;
}
}  // namespace

bool DataSaveHelper::Flush() {
    if (BatchState* batch = Batching(); batch && batch->depth > 0) {
        // True here means the save is noted, not yet done.
        batch->pending = true;
        return true;
    }
    engine::PreferenceStore* store = Store();
    return store && store->Save();
}

DataSaveHelper::Batch::Batch() {
    if (BatchState* batch = Batching()) ++batch->depth;
}

DataSaveHelper::Batch::~Batch() {
    BatchState* batch = Batching();
    // Nested batches only lower the depth: from 2 to 1 nothing is saved, from 1 to 0 one save
    // covers all the flushes asked for.
    if (!batch || batch->depth == 0 || --batch->depth > 0 || !batch->pending) return;
    batch->pending = false;
    // The depth is already 0, so this call goes through to the store.
    Flush();
}

std::string DataSaveHelper::ReadText(const std::string& name) {
    engine::PreferenceStore* store = Store();
    return store ? store->GetString(name) : std::string();
}

void DataSaveHelper::WriteText(const std::string& name, const std::string& text) {
    if (engine::PreferenceStore* store = Store()) store->SetString(name, text);
}

bool DataSaveHelper::IsKeyExist(const std::string& keyName) {
    return !ReadText(keyName).empty();
}

void DataSaveHelper::KeepCorrupt(const std::string& name, const std::string& text, const std::string& fault) {
    const std::string kept = name + std::string(kCorruptSuffix);
    engine::LogError("Record '" + name + "' cannot be read (" + fault + "); its text is kept under '" + kept +
                     "' and the default is used");
    engine::PreferenceStore* store = Store();
    if (!store) return;
    store->SetString(kept, text);
    // Saves directly instead of through Flush, so an open Batch does not delay the kept copy.
    store->Save();
}

}  // namespace ninefold
