#include "engine/Localization.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "engine/Csv.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"

namespace engine {

namespace {

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

template <class V>
using TextMap = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;
using TextSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;

// Spreadsheets like to leave spaces around names; texts keep theirs, keys and
// language names do not.
std::string_view Trim(std::string_view s) {
    constexpr std::string_view kSpace = " \t";
    const size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// A broken file can repeat one mistake on every row; the first few lines say enough.
constexpr int kMaxRowWarnings = 10;

const std::string kNoLanguage;

}  // namespace

struct Localization::Impl {
    std::vector<std::string> languages;
    // Per term, one text per language (rows are padded to the number of languages).
    TextMap<std::vector<std::string>> terms;
    std::vector<std::string> keys;  // in file order
    std::string defaultLanguage;
    std::string runLanguage;
    std::string reportedStored;  // a stored language the table lacks, once said
    size_t current = 0;          // index into languages; meaningless while languages is empty
    size_t fallback = 0;         // the English column, or the first one
    uint64_t version = 1;
    PreferenceStore* store = nullptr;
    // Get is const for its callers, yet each missing key is reported only once.
    mutable TextSet reportedMissing;

    int Find(std::string_view language) const {
        auto it = std::find(languages.begin(), languages.end(), language);
        return it == languages.end() ? -1 : static_cast<int>(it - languages.begin());
    }

    std::string SavedLanguage() const {
        if (!store || !store->HasKey(kLanguageKey)) return {};
        return store->GetString(kLanguageKey);
    }

    // After a new table, store or default: the language shown for this run, else the
    // stored choice if the table has it, else the language already shown if the table
    // still has it, else the default, else English (or the first column).
    void ChooseLanguage(const std::string& previous) {
        if (languages.empty()) return;
        int index = Find(runLanguage);
        if (index < 0) {
            const std::string saved = SavedLanguage();
            index = Find(saved);
            if (index < 0 && !saved.empty() && reportedStored != saved) {
                reportedStored = saved;
                const int shown = Find(defaultLanguage);
                LogWarning("The stored language " + saved + " is not in the terms table; showing " +
                           languages[shown < 0 ? fallback : static_cast<size_t>(shown)]);
                index = shown;
            }
        }
        if (index < 0) index = Find(previous);
        if (index < 0) index = Find(defaultLanguage);
        current = index < 0 ? fallback : static_cast<size_t>(index);
    }

    bool Build(const Csv::Result& csv);
};

bool Localization::Impl::Build(const Csv::Result& csv) {
    bool ok = csv.ok();
    const size_t listed = std::min(csv.problems.size(), static_cast<size_t>(kMaxRowWarnings));
    for (size_t p = 0; p < listed; ++p)
        LogError("Terms table line " + std::to_string(csv.problems[p].line) + ": " + csv.problems[p].what);
    if (csv.problems.size() > listed)
        LogError("The terms table has " + std::to_string(csv.problems.size() - listed) +
                 " more malformed lines");

    languages.clear();
    terms.clear();
    keys.clear();
    current = fallback = 0;
    if (csv.rows.empty()) {
        LogError("The terms table has no header row");
        return false;
    }

    // Columns of the header that carry a usable language name; the others are skipped.
    const Csv::Row& header = csv.rows.front();
    if (Trim(header.front()) != "Key")
        LogWarning("The terms table should start with a Key column, not '" + header.front() + "'");
    std::vector<size_t> columns;
    for (size_t c = 1; c < header.size(); ++c) {
        std::string name(Trim(header[c]));
        if (name.empty()) {
            LogError("Terms table column " + std::to_string(c + 1) + " has no language name; it is ignored");
            ok = false;
        } else if (Find(name) >= 0) {
            LogError("The terms table lists " + name + " twice; the second column is ignored");
            ok = false;
        } else {
            languages.push_back(std::move(name));
            columns.push_back(c);
        }
    }
    if (languages.empty()) {
        LogError("The terms table has no language column");
        return false;
    }
    if (int english = Find("English"); english >= 0) fallback = static_cast<size_t>(english);

    int warnings = 0;
    auto warn = [&](size_t line, const std::string& what) {
        if (++warnings <= kMaxRowWarnings)
            LogWarning("Terms table line " + std::to_string(line) + ": " + what);
    };
    terms.reserve(csv.rows.size());
    for (size_t r = 1; r < csv.rows.size(); ++r) {
        const Csv::Row& row = csv.rows[r];
        const size_t line = csv.rowLines[r];
        const std::string key(Trim(row.front()));
        if (key.empty()) {
            warn(line, "a row without a key is ignored");
            continue;
        }
        if (row.size() > header.size()) warn(line, key + " has more texts than the table has languages");
        std::vector<std::string> texts(languages.size());
        std::string untranslated;
        for (size_t l = 0; l < columns.size(); ++l) {
            if (columns[l] < row.size()) texts[l] = row[columns[l]];
            if (texts[l].empty()) untranslated += (untranslated.empty() ? "" : ", ") + languages[l];
        }
        // Shown in English (or as its key) there; one line per term says where.
        if (!untranslated.empty()) warn(line, key + " has no text in " + untranslated);
        if (!terms.emplace(key, std::move(texts)).second)
            warn(line, "duplicate term " + key + "; the first is kept");
        else
            keys.push_back(key);
    }
    if (warnings > kMaxRowWarnings)
        LogWarning("The terms table has " + std::to_string(warnings - kMaxRowWarnings) +
                   " more row problems");
    return ok;
}

Localization::Localization() : impl_(std::make_unique<Impl>()) {}
Localization::~Localization() = default;

bool Localization::Load(const std::filesystem::path& termsCsv) {
    std::ifstream in(termsCsv, std::ios::binary);
    if (!in) {
        LogError("Cannot read the terms table " + termsCsv.string());
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        LogError("Cannot read the terms table " + termsCsv.string());
        return false;
    }
    return LoadFromText(text);
}

bool Localization::LoadFromText(std::string_view csv) {
    const std::string previous = CurrentLanguage();
    const bool ok = impl_->Build(Csv::Parse(csv));
    impl_->ChooseLanguage(previous);
    ++impl_->version;
    return ok;
}

void Localization::SetStore(PreferenceStore* store) {
    impl_->store = store;
    const size_t before = impl_->current;
    impl_->ChooseLanguage(CurrentLanguage());
    if (impl_->current != before) ++impl_->version;
}

const std::vector<std::string>& Localization::Languages() const {
    return impl_->languages;
}

const std::string& Localization::CurrentLanguage() const {
    return impl_->languages.empty() ? kNoLanguage : impl_->languages[impl_->current];
}

bool Localization::SetLanguage(const std::string& language) {
    const int index = impl_->Find(language);
    if (index < 0) return false;
    impl_->runLanguage.clear();
    if (static_cast<size_t>(index) != impl_->current) {
        impl_->current = static_cast<size_t>(index);
        ++impl_->version;
    }
    // Written even when the language was already shown by default: the player's explicit
    // choice must survive a table whose first column changes.
    if (PreferenceStore* store = impl_->store; store && impl_->SavedLanguage() != language) {
        store->SetString(kLanguageKey, language);
        store->Save();
    }
    return true;
}

std::string Localization::Get(std::string_view term) const {
    auto it = impl_->terms.find(term);
    if (it == impl_->terms.end()) {
        if (impl_->reportedMissing.find(term) == impl_->reportedMissing.end()) {
            impl_->reportedMissing.emplace(term);
            LogWarning("Missing term: " + std::string(term));
        }
        return std::string(term);
    }
    const auto& texts = it->second;
    if (!texts[impl_->current].empty()) return texts[impl_->current];
    if (!texts[impl_->fallback].empty()) return texts[impl_->fallback];
    return std::string(term);
}

void Localization::SetDefaultLanguage(std::string language) {
    impl_->defaultLanguage = std::move(language);
    const size_t before = impl_->current;
    impl_->ChooseLanguage({});
    if (impl_->current != before) ++impl_->version;
}

bool Localization::ShowForRun(const std::string& language) {
    if (impl_->Find(language) < 0) return false;
    impl_->runLanguage = language;
    const size_t before = impl_->current;
    impl_->ChooseLanguage({});
    if (impl_->current != before) ++impl_->version;
    return true;
}

const std::vector<std::string>& Localization::Keys() const {
    return impl_->keys;
}

bool Localization::Has(std::string_view term) const {
    return impl_->terms.find(term) != impl_->terms.end();
}

uint64_t Localization::Version() const {
    return impl_->version;
}

}  // namespace engine
