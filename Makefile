# Ninefold: the two commands a newcomer needs are `make run` and `make test`.
# JOBS sets the build's parallel jobs; `make run ARGS="--data-dir /tmp/try"` passes options to the game.
JOBS      ?= $(shell nproc)
BUILD     ?= build
ASAN      ?= build-asan
FUZZBUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
FUZZ_FORK ?= auto
FUZZ_TARGETS ?=
CMAKE_FLAGS ?=
# Extra CMake settings of one tree. The sanitizer tree compiles in batches with line-only
# debug information, as CI does (cmake/BuildSpeed.cmake); .ci/run sets BUILD_FLAGS too.
BUILD_FLAGS ?=
ASAN_FLAGS ?= -DNINEFOLD_UNITY=ON -DNINEFOLD_DEBUG_INFO=lines

.PHONY: all deps build run test asan asan-build bench fuzz soak text-shots clean format levels-check FORCE

all: build

deps:
	@scripts/install-deps

# A tree is configured again when this file or its settings change (BUILD_FLAGS, CMAKE_FLAGS,
# ASAN_FLAGS): each tree keeps the settings it was last configured with in a file of its own,
# rewritten only when they differ. CMake keeps a setting that is left out later; to drop one,
# pass it switched off (-DNINEFOLD_UNITY=OFF) or start afresh with `make clean`.
BUILD_SETTINGS = -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(BUILD_FLAGS) $(CMAKE_FLAGS)
ASAN_SETTINGS = -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNINEFOLD_SANITIZE=ON -DNINEFOLD_BENCH=OFF $(ASAN_FLAGS) $(CMAKE_FLAGS)
FUZZ_SETTINGS = -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNINEFOLD_FUZZ=ON -DNINEFOLD_TESTS=OFF -DNINEFOLD_BENCH=OFF $(CMAKE_FLAGS)

settings = @mkdir -p $(dir $@) && { [ -f $@ ] && [ "$$(cat $@)" = '$(1)' ] || echo '$(1)' > $@; }

$(BUILD)/settings: FORCE
	$(call settings,$(BUILD_SETTINGS))
$(ASAN)/settings: FORCE
	$(call settings,$(ASAN_SETTINGS))
$(FUZZBUILD)/settings: FORCE
	$(call settings,$(FUZZ_SETTINGS))

$(BUILD)/build.ninja: Makefile $(BUILD)/settings
	cmake -S . -B $(BUILD) $(BUILD_SETTINGS)
	@touch $@

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target ninefold
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display here to open the game window; render a screen instead:"; \
	  echo "  $(BUILD)/ninefold --screenshot ninefold.png"; \
	else \
	  $(BUILD)/ninefold $(ARGS); \
	fi

test: build
	cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 600

# Every committed challenge level made again from levels/settings.json and compared byte for byte.
levels-check: build
	$(BUILD)/ninefold levels check --regenerate all --jobs $(JOBS)

$(ASAN)/build.ninja: Makefile $(ASAN)/settings
	cmake -S . -B $(ASAN) $(ASAN_SETTINGS)
	@touch $@

asan-build: deps $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)

asan: asan-build
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest -j $(JOBS) --output-on-failure --timeout 900

# The long soak, kill and power-cut runs (make test runs short ones); SOAK_ROUNDS relaunches,
# KILL_ROUNDS kills, CUT_ROUNDS power cuts. Add SOAK_TREE=$(ASAN) after `make asan-build` for
# the sanitizer build.
SOAK_ROUNDS ?= 1000
KILL_ROUNDS ?= 200
CUT_ROUNDS ?= 1000
SOAK_TREE ?= $(BUILD)
soak: build
	NINEFOLD_SOAK_ROUNDS=$(SOAK_ROUNDS) NINEFOLD_KILL_ROUNDS=$(KILL_ROUNDS) NINEFOLD_CUT_ROUNDS=$(CUT_ROUNDS) \
	  $(SOAK_TREE)/tests/ninefold_tests --gtest_filter='BotSoakTest.*:BotKillTest.*:BotPowerCutTest.*'

# Every benchmark program, the start-up timed beside the least SDL program (hyperfine) and a
# game in a window (under xvfb-run without a display), then a table of figures and goals; fails
# naming any benchmark that failed. BENCH_MIN_TIME: seconds each benchmark runs at least.
BENCH_MIN_TIME ?= 0.2
# A picture of every screen the text check visits, in every language: build/screenshots/lang/.
text-shots: build
	NINEFOLD_TEXT_SHOTS=1 $(BUILD)/tests/ninefold_tests --gtest_filter='TextCheck.*'

bench: build
	bench/run-benchmarks $(BUILD) $(BENCH_MIN_TIME)

$(FUZZBUILD)/build.ninja: Makefile $(FUZZBUILD)/settings
	CC=clang CXX=clang++ cmake -S . -B $(FUZZBUILD) $(FUZZ_SETTINGS)
	@touch $@

# FUZZ_JOBS targets run side by side; FUZZ_TARGETS picks some by name (saved_game records …).
# By default each target gets the processes it needs for about 2,000 inputs a second (up to six);
# FUZZ_FORK=N gives each target N processes instead (FUZZ_JOBS x N cores).
fuzz: deps $(FUZZBUILD)/build.ninja
	cmake --build $(FUZZBUILD) -j $(JOBS)
	FORK=$(FUZZ_FORK) fuzz/run-fuzzers $(FUZZBUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS) $(FUZZ_TARGETS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZBUILD)
