/*
 * Reads and writes single values in the running application's preference store, looking the store
 * up for each access instead of holding a pointer to it. Bools travel through the int calls, and
 * the Save forms run the matching Set before they flush. JSON values arrive as text made by the
 * header's templates, which also hand over text that would not load. With no application running,
 * reads give the caller's default and writes are dropped.
 */
#include "ads/VornPlayerPrefs.h"

#include "engine/Application.h"
#include "engine/PreferenceStore.h"
#include "progress/DataSaveHelper.h"
#include "runtime/VornLog.h"

namespace Vorn {

engine::PreferenceStore* VornPlayerPrefs::Store() {
    engine::Application* app = engine::Application::CurrentOrNull();
    if (!app) {
        VornLog::Error("VornPlayerPrefs: no application is running; the store cannot be reached.");
        return nullptr;
    }
    return &app->prefs();
}

void VornPlayerPrefs::SetInt(const std::string& key, int value) {
    if (auto* store = Store()) store->SetInt(key, value);
}

int VornPlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    auto* store = Store();
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}

void VornPlayerPrefs::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

bool VornPlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
    // The default is passed on as 1 or 0, so it comes back unchanged when there is no store.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void VornPlayerPrefs::SetString(const std::string& key, const std::string& value) {
    if (auto* store = Store()) store->SetString(key, value);
}

std::string VornPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto* store = Store();
    return store ? store->GetString(key, defaultValue) : defaultValue;
}

void VornPlayerPrefs::SaveInt(const std::string& key, int value) {
    SetInt(key, value);
    if (auto* store = Store()) store->Save();
}

void VornPlayerPrefs::SaveBool(const std::string& key, bool value) {
    SetBool(key, value);
    if (auto* store = Store()) store->Save();
}

void VornPlayerPrefs::SaveString(const std::string& key, const std::string& value) {
    SetString(key, value);
    if (auto* store = Store()) store->Save();
}

void VornPlayerPrefs::SaveJsonText(const std::string& name, const std::string& text) {
    VornLog::Debug("Save name: " + name + " , value : " + text);
    // SaveJsonData hands over empty text when the conversion threw; returning here leaves the
    // value stored earlier in place.
    if (text.empty()) {
        VornLog::Warning("Save name: " + name + " , ToJson error!");
        return;
    }
    SaveString(name, text);
}

void VornPlayerPrefs::KeepCorrupt(const std::string& name, const std::string& text) {
    ninefold::DataSaveHelper::KeepCorrupt(name, text, "not the stored value's JSON");
}

}  // namespace Vorn
