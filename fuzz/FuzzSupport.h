#pragma once
// What the fuzz targets share: a property check that names where it broke, and the
// configuration of a quiet headless application.
#include <stdlib.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/Application.h"

namespace fuzz_support {

// A broken property names its file and line, so that a crash report says which one it was.
inline void Require(bool condition, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    if (condition) return;
    std::fprintf(stderr, "%s:%d: the property does not hold\n", file, line);
    std::abort();
}

// Headless, no console (a run is not slowed by stderr), a fixed seed and date. The zone
// is UTC: local times that do not exist in a zone with summer time would not come back
// as written, and the fuzzer's dates are anything.
inline engine::AppConfig QuietConfig(uint64_t seed = 1, engine::DateTime date = {2026, 12, 29, 12, 0, 0}) {
    setenv("TZ", "UTC0", 1);
    tzset();
    engine::AppConfig config;
    config.headless = true;
    config.logToConsole = false;
    config.seed = seed;
    config.date = date;
    return config;
}

// One quiet application for the whole run.
inline engine::Application& QuietApp() {
    static engine::Application app(QuietConfig());
    return app;
}

}  // namespace fuzz_support
