#pragma once
// The languages the engine knows how to draw and how to pick from the system's locale:
// a short code ("ja"), the name a terms table heads its column with ("日本語") and the
// writing system, which chooses the fonts. A table may carry other columns; they are
// drawn as Latin text and never chosen from a locale.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Script { Latin, Cyrillic, SimplifiedChinese, TraditionalChinese, Japanese, Korean };

struct LanguageInfo {
    std::string_view code;
    std::string_view name;
    Script script;
};

// In the order a terms table lists them.
const std::vector<LanguageInfo>& KnownLanguages();
// nullptr for a code or a name that is not known.
const LanguageInfo* LanguageByCode(std::string_view code);
const LanguageInfo* LanguageByName(std::string_view name);
// Latin for a name that is not known.
Script ScriptOf(std::string_view languageName);

// The language of one locale name ("de_DE.UTF-8", "zh-Hant-TW", "pt_BR", "zh_HK"), or an
// empty name when it is none of the known ones ("C", "it_IT"). Chinese with TW, HK, MO
// or Hant is Traditional, any other Chinese Simplified.
std::string_view LanguageForLocale(std::string_view locale);
// The first of the locales that names a known language; empty when none does.
std::string LanguageForLocales(const std::vector<std::string>& locales);
// The system's preferred locales, most wanted first: SDL's list, else the first of
// LC_ALL, LC_MESSAGES and LANG that is set.
std::vector<std::string> SystemLocales();

}  // namespace engine
