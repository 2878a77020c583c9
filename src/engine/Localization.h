#pragma once
// Texts by term key in the current language, from resources/Localization/terms.csv
// (a row per term: key, then one column per language).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PreferenceStore;

class Localization {
  public:
    Localization();
    ~Localization();
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    // Reads the table; false (and an error line) when the file is missing or malformed.
    // A malformed table still keeps every term that could be read.
    bool Load(const std::filesystem::path& termsCsv);
    bool LoadFromText(std::string_view csv);
    // The language is persisted in this store under the key "Language"; the store must
    // outlive this object (or be replaced by another SetStore, nullptr included).
    void SetStore(PreferenceStore* store);

    // Names as shown to the player ("English", "简体中文"), in the table's column order.
    const std::vector<std::string>& Languages() const;
    // Empty only while no table with a language is loaded.
    const std::string& CurrentLanguage() const;
    // The player's choice: shown and stored. False for a language the table does not have.
    bool SetLanguage(const std::string& language);
    // The language shown while nothing is stored (the system's, on a first start); never
    // stored. An empty name or one the table lacks leaves English (or the first column).
    void SetDefaultLanguage(std::string language);
    // Shows a language for this run only, above any stored choice, without storing it;
    // the next SetLanguage ends it. False for a language the table does not have.
    bool ShowForRun(const std::string& language);
    // The text of a term in the current language; an empty cell falls back to English
    // (or the first language), then to the key. A missing term answers its key.
    std::string Get(std::string_view term) const;
    bool Has(std::string_view term) const;
    // Every term key, in the table's order.
    const std::vector<std::string>& Keys() const;
    // Grows whenever the language changes or the table reloads; bound texts compare it.
    uint64_t Version() const;

    static constexpr const char* kLanguageKey = "Language";

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
