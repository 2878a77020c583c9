// Arbitrary bytes as a terms table: loading must never crash or hang, and whatever loads
// must answer consistently in every language it lists.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/Application.h"
#include "engine/Csv.h"
#include "engine/Localization.h"
#include "engine/PreferenceStore.h"

namespace {

using fuzz_support::QuietApp;
using fuzz_support::Require;

}  // namespace

// The same bytes go through the CSV parser alone and then through the terms loader, and the parsed
// rows supply keys for probing the loaded table.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietApp();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto csv = engine::Csv::Parse(text);
    Require(csv.rows.size() == csv.rowLines.size());
    // Line numbers may skip ahead but must not repeat or go back.
    for (size_t r = 1; r < csv.rowLines.size(); ++r) Require(csv.rowLines[r] > csv.rowLines[r - 1]);

    auto store = engine::PreferenceStore::Memory();
    // A saved language is in place before loading, whether or not the table lists it. The store is
    // declared before terms, so it outlives the pointer handed over.
    store->SetString(engine::Localization::kLanguageKey, "简体中文");
    engine::Localization terms;
    terms.SetStore(store.get());
    terms.LoadFromText(text);

    const auto& languages = terms.Languages();
    Require(std::set<std::string>(languages.begin(), languages.end()).size() == languages.size());
    Require(languages.empty() == terms.CurrentLanguage().empty());

    std::vector<std::string> probes = {"PUBLIC_TEXT_TITLE", "Key", "", std::string(text.substr(0, 8))};
    // Row 0 is skipped as the header, and at most 15 rows are probed to bound the work on large
    // inputs.
    for (size_t r = 1; r < csv.rows.size() && r < 16; ++r) probes.push_back(csv.rows[r].front());
    for (const auto& language : languages) {
        Require(terms.SetLanguage(language));
        Require(terms.CurrentLanguage() == language);
        for (const auto& key : probes) {
            const std::string answer = terms.Get(key);
            // A key with no term answers with itself, so only the empty key may give an empty
            // answer.
            Require(!answer.empty() || key.empty());
            if (!terms.Has(key)) Require(answer == key);
        }
    }
    // Names are trimmed, so none can start with a space.
    Require(!terms.SetLanguage(" not a language"));
    return 0;
}
