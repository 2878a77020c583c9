#pragma once
// The SDK's access to the player's key-value store: ints, bools (stored as 1 or 0),
// strings, and values as JSON. The Save… forms flush the store to disk at once.
#include <optional>
#include <string>

#include "runtime/RecordJson.h"

namespace engine {
class PreferenceStore;
}

namespace Vorn {

class VornPlayerPrefs {
  public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetBool(const std::string& key, bool value);
    // True only when the stored integer is 1.
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SaveInt(const std::string& key, int value);
    static void SaveBool(const std::string& key, bool value);
    static void SaveString(const std::string& key, const std::string& value);

    // Stores data as JSON (through its to_json) and flushes; a value that gives no
    // text is logged as a warning and nothing is stored.
    template <class T>
    static void SaveJsonData(const std::string& name, const T& data) {
        std::string text;
        try {
            text = ninefold::record_json::Dump(ninefold::Json(data));
        } catch (const std::exception&) {
            text.clear();
        }
        SaveJsonText(name, text);
    }

    // The value stored under name; nothing when the text is missing, empty, or not
    // the value's JSON (then logged and kept under name + "_corrupt").
    template <class T>
    static std::optional<T> LoadFromJson(const std::string& name) {
        const std::string text = GetString(name);
        if (text.empty()) return std::nullopt;
        std::optional<ninefold::Json> json = ninefold::record_json::Parse(text);
        if (json) {
            try {
                return json->get<T>();
            } catch (const std::exception&) {
            }
        }
        KeepCorrupt(name, text);
        return std::nullopt;
    }

  private:
    static engine::PreferenceStore* Store();
    static void SaveJsonText(const std::string& name, const std::string& text);
    static void KeepCorrupt(const std::string& name, const std::string& text);
};

}  // namespace Vorn
