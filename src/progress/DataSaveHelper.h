#pragma once
// Records in the preference store, one JSON text per key.
//
// A stored text that is not JSON, or not the record's JSON (a member of the wrong
// type; for records that can check themselves, contents the game cannot use), is
// outside input gone wrong: it is logged, kept under the key with "_corrupt" appended
// so nothing is lost, and read as no record, so the caller falls back to the default.
// No other key is touched.
#include <optional>
#include <string>
#include <string_view>

#include "runtime/RecordJson.h"

namespace engine {
class PreferenceStore;
}

namespace ninefold {

class DataSaveHelper {
  public:
    static constexpr std::string_view kCorruptSuffix = "_corrupt";

    // Stores the record's text under name and flushes the store to disk.
    template <record_json::Record T>
    static void Save(const std::string& name, const T& data) {
        Write(name, data);
        Flush();
    }
    // Stores the record's text under name, to be flushed by the next Flush or Save;
    // lets several records reach the disk in one transaction.
    template <record_json::Record T>
    static void Write(const std::string& name, const T& data) {
        WriteText(name, record_json::Text(data));
    }
    // Writes what was stored to disk; inside a Batch, at the Batch's end.
    static bool Flush();

    // Holds the flushes back until the outermost Batch ends, so that everything one
    // step of the game changes (a turn: its points, its props, the saved game) reaches
    // the disk in one transaction, all of it or none.
    class Batch {
      public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // The record stored under name; nothing when the text is missing, empty or
    // unreadable (see above).
    template <record_json::Record T>
    static std::optional<T> Load(const std::string& name) {
        const std::string text = ReadText(name);
        if (text.empty()) return std::nullopt;
        std::optional<Json> json = record_json::Parse(text);
        if (!json) {
            KeepCorrupt(name, text, "not JSON");
            return std::nullopt;
        }
        std::string fault;
        std::optional<T> record = T::FromJson(*json, fault);
        if (record) {
            if constexpr (requires { record->FindFault(); }) fault = record->FindFault();
            if (fault.empty()) return record;
        }
        KeepCorrupt(name, text, record_json::Describe(fault));
        return std::nullopt;
    }

    // True when the text under the key is not empty.
    static bool IsKeyExist(const std::string& keyName);

    // Logs why the text under name cannot be used and keeps it under name + "_corrupt".
    static void KeepCorrupt(const std::string& name, const std::string& text, const std::string& fault);

  private:
    static engine::PreferenceStore* Store();
    static std::string ReadText(const std::string& name);
    static void WriteText(const std::string& name, const std::string& text);
};

}  // namespace ninefold
