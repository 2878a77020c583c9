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
    // Reads the table; false (and an error line) when the file is missing or malformed.
    bool Load(const std::filesystem::path& termsCsv);
    bool LoadFromText(std::string_view csv);
    // The language is persisted in this store under the key "Language".
    void SetStore(PreferenceStore* store);

    const std::vector<std::string>& Languages() const;
    const std::string& CurrentLanguage() const;
    bool SetLanguage(const std::string& language);
    // The text of a term in the current language; the key itself if the term is missing.
    std::string Get(std::string_view term) const;
    bool Has(std::string_view term) const;
    // Grows whenever the language changes or the table reloads; bound texts compare it.
    uint64_t Version() const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace engine
