// What a switch of language costs the frame it happens in, with the home screen, the
// options and the language list open: the update that gives every text its new words, then the rasters
// of every text shown (as the renderer would make them on a cache miss), without the
// compositing. The first switch to Japanese opens its faces; later switches find them
// open. Then the memory the faces take: the share of each CJK face, and the peak after
// every language has been shown on every dialog.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Font.h"
#include "engine/Localization.h"
#include "engine/Text.h"
#include "engine/TextCoverage.h"
#include "shell/GameScene.h"
#include "shell/SceneSetup.h"
#include "shell/UIControl.h"
#include "support/GameHarness.h"
#include "support/TextCheck.h"

namespace {

using testing_support::GameHarness;

// Resident and peak resident memory of this process, in MB.
double StatusMb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string key;
    double kb = 0;
    while (in >> key) {
        if (key == field) {
            in >> kb;
            return kb / 1024.0;
        }
        std::getline(in, key);
    }
    return 0;
}

std::unique_ptr<GameHarness> HomeWithTheList() {
    auto h = std::make_unique<GameHarness>(testing_support::MemoryOnly());
    ninefold::BuildGameScene(h->app());
    h->StepSeconds(0.5f);
    ninefold::UIControl::Instance()->ShowUITipOption();
    h->StepSeconds(0.5f);
    ninefold::UIControl::Instance()->ShowUITipLanguage();
    h->StepSeconds(0.6f);
    return h;
}

// Every text shown, rasterised as Draw asks for it.
size_t RasteriseShown(engine::Application& app, engine::Font& fonts) {
    std::vector<uint8_t> coverage;
    size_t pixels = 0;
    for (const auto& shown : testing_support::ShownTexts(app)) {
        const engine::Text& text = *shown.text;
        const engine::Text::Fit fit = text.Measure(shown.pixelsPerUnit);
        engine::TextRaster request;
        request.text = text.text();
        request.face = fit.face;
        request.pixelSize = std::max(1, static_cast<int>(std::lround(fit.size * shown.pixelsPerUnit)));
        const engine::Rect rect = text.transform().LocalRect();
        request.wrapWidth =
            text.wrap ? std::max(1, static_cast<int>(rect.width * shown.pixelsPerUnit + 0.5f)) : 0;
        request.lineSpacing = text.lineSpacing;
        int w = 0, h = 0, pad = 0;
        if (engine::RasterizeCoverage(fonts, request, coverage, w, h, pad))
            pixels += static_cast<size_t>(w) * h;
    }
    return pixels;
}

void SwitchFrame(GameHarness& h, const std::string& language) {
    h.app().localization().SetLanguage(language);
    h.Step();
    benchmark::DoNotOptimize(RasteriseShown(h.app(), h.app().Storage<engine::Font>()));
}

void BM_FirstSwitchToJapanese(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto h = HomeWithTheList();
        state.ResumeTiming();
        SwitchFrame(*h, "日本語");
        state.PauseTiming();
        h.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstSwitchToJapanese)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LaterSwitch(benchmark::State& state) {
    auto h = HomeWithTheList();
    const std::vector<std::string> languages = {"日本語", "Deutsch", "한국어", "Русский", "简体中文"};
    for (const auto& language : languages) SwitchFrame(*h, language);
    size_t i = 0;
    for (auto _ : state) SwitchFrame(*h, languages[i++ % languages.size()]);
}
BENCHMARK(BM_LaterSwitch)->Unit(benchmark::kMillisecond);

// The resident memory each CJK face adds once opened and drawing at two sizes.
void BM_CjkFaceMemory(benchmark::State& state) {
    for (auto _ : state) {
        engine::Font fonts;
        fonts.Ready();
        benchmark::DoNotOptimize(fonts.LayOut("Play", engine::FontFace::Regular, 40, 0, 1));
        const std::pair<const char*, engine::FontFace> faces[] = {
            {"SC", engine::FontFace::Simplified},
            {"TC", engine::FontFace::Traditional},
            {"JP", engine::FontFace::Japanese},
            {"KR", engine::FontFace::Korean},
            {"SC_Bold", engine::FontFace::SimplifiedBold},
            {"JP_Bold", engine::FontFace::JapaneseBold}};
        for (const auto& [name, face] : faces) {
            const double before = StatusMb("VmRSS:");
            std::vector<uint8_t> coverage;
            int w = 0, h = 0, pad = 0;
            for (int px : {40, 80}) {
                engine::TextRaster request;
                request.text = "開始遊戲 ゲーム 게임 游戏";
                request.face = face;
                request.pixelSize = px;
                engine::RasterizeCoverage(fonts, request, coverage, w, h, pad);
            }
            state.counters[std::string(name) + "_MB"] = StatusMb("VmRSS:") - before;
        }
    }
}
BENCHMARK(BM_CjkFaceMemory)->Iterations(1);

// The peak after all ten languages (/1), or English alone (/0), on the home screen, the
// list and every dialog that opens from a scene, drawn offscreen as a player would see
// them. Run each in a process of its own: a peak never comes down.
void BM_PeakAfterAllLanguages(benchmark::State& state) {
    const bool all = state.range(0) != 0;
    for (auto _ : state) {
        state.counters["start_peak_MB"] = StatusMb("VmHWM:");
        for (const char* scene : {"pause", "rate", "result", "language", "score", "guide"}) {
            testing_support::HarnessOptions options = testing_support::OffscreenSmall();
            options.width = 1080;
            options.height = 1920;
            GameHarness h(options);
            ninefold::BuildGameScene(h.app());
            ninefold::SetUpScene(h.app(), scene);
            for (const std::string& language : h.app().localization().Languages()) {
                if (!all && language != "English") continue;
                h.app().localization().SetLanguage(language);
                h.Step(3);
            }
        }
        state.counters["peak_MB"] = StatusMb("VmHWM:");
    }
}
BENCHMARK(BM_PeakAfterAllLanguages)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
