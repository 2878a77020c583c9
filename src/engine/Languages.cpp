/*
 * Holds the table of known languages and maps codes, names and system locale names onto it.
 * SystemLocales gathers names such as "de_DE", LanguageForLocales tries such names in order, and
 * LanguageForLocale cuts one into its language and the rest and looks the language up. The table
 * is built once and lives until the program ends, so the pointers and views handed out from it
 * stay valid.
 */
#include "engine/Languages.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for most negative values, so the bytes go through unsigned char first.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

const std::vector<LanguageInfo>& KnownLanguages() {
    static const std::vector<LanguageInfo> languages = {
        {"en", "English", Script::Latin},
        {"zh-Hans", "简体中文", Script::SimplifiedChinese},
        {"zh-Hant", "繁體中文", Script::TraditionalChinese},
        {"ja", "日本語", Script::Japanese},
        {"ko", "한국어", Script::Korean},
        {"de", "Deutsch", Script::Latin},
        {"fr", "Français", Script::Latin},
        {"es", "Español", Script::Latin},
        {"pt", "Português", Script::Latin},
        {"ru", "Русский", Script::Cyrillic},
    };
    return languages;
}

// Case is ignored on both sides: "ZH-hans" finds "zh-Hans".
const LanguageInfo* LanguageByCode(std::string_view code) {
    const std::string wanted = Lower(code);
    for (const auto& l : KnownLanguages())
        if (Lower(l.code) == wanted) return &l;
    return nullptr;
}

const LanguageInfo* LanguageByName(std::string_view name) {
    for (const auto& l : KnownLanguages())
        if (l.name == name) return &l;
    return nullptr;
}

Script ScriptOf(std::string_view languageName) {
    const LanguageInfo* l = LanguageByName(languageName);
    return l ? l->script : Script::Latin;
}

std::string_view LanguageForLocale(std::string_view locale) {
    // "ll_CC.charset@modifier" or "ll-Script-CC": the language, then the rest.
    const std::string lower = Lower(locale.substr(0, locale.find_first_of(".@")));
    const size_t cut = lower.find_first_of("_-");
    const std::string language = lower.substr(0, cut);
    // Without a separator cut is npos, and npos + 1 would wrap to 0 and repeat the whole string as
    // the rest.
    const std::string rest = cut == std::string::npos ? "" : lower.substr(cut + 1);
    if (language == "zh") {
        bool traditional = false;
        size_t start = 0;
        // For "zh-Hant-TW" the rest is "hant-tw": the parts are "hant" and "tw", then start
        // becomes 8, past the size of 7, and the loop ends.
        while (start <= rest.size()) {
            size_t end = rest.find_first_of("_-", start);
            if (end == std::string::npos) end = rest.size();
            const std::string part = rest.substr(start, end - start);
            if (part == "tw" || part == "hk" || part == "mo" || part == "hant") traditional = true;
            start = end + 1;
        }
        // The lookup cannot give nullptr as long as both codes stay in the table.
        return LanguageByCode(traditional ? "zh-Hant" : "zh-Hans")->name;
    }
    if (language.empty()) return {};
    for (const auto& l : KnownLanguages())
        if (l.code == language) return l.name;
    return {};
}

std::string LanguageForLocales(const std::vector<std::string>& locales) {
    for (const auto& locale : locales)
        if (std::string_view name = LanguageForLocale(locale); !name.empty()) return std::string(name);
    return {};
}

std::vector<std::string> SystemLocales() {
    std::vector<std::string> out;
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        // The array ends at an entry whose language is null, and one SDL_free releases it whole.
        for (const SDL_Locale* l = list; l->language; ++l) {
            std::string name = l->language;
            if (l->country) name += std::string("_") + l->country;
            out.push_back(std::move(name));
        }
        SDL_free(list);
    }
    if (!out.empty()) return out;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to an empty string counts as unset, and the search goes on to the next.
        if (value && *value) {
            out.emplace_back(value);
            break;
        }
    }
    return out;
}

}  // namespace engine
