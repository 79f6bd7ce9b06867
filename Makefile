# Thin wrapper over the CMake presets; every target first installs what is missing.
PRESET ?= dev
BUILD_DIR = build/$(PRESET)
APP = $(BUILD_DIR)/app/monge-circles

.PHONY: deps build run test asan bench fuzz package clean

FUZZ_SECONDS ?= 60

deps:
	@./scripts/install-deps.sh

build: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET)

run: build
	@./scripts/run-app.sh $(APP)

test: build
	@ctest --preset $(PRESET)

asan:
	@$(MAKE) --no-print-directory test PRESET=asan

# The benchmarks, built with optimisation, as one table.
bench:
	@$(MAKE) --no-print-directory build PRESET=release
	@./build/release/bench/monge_bench --benchmark_repetitions=5 --benchmark_display_aggregates_only=true

# The coverage-guided fuzzer (clang, libFuzzer, sanitizers) for FUZZ_SECONDS seconds. New
# inputs go to build/fuzz-corpus; an input that breaks something goes to build/fuzz-artifacts.
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@mkdir -p build/fuzz-corpus build/fuzz-artifacts
	@./build/fuzz/fuzz/figure_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	  -artifact_prefix=build/fuzz-artifacts/ build/fuzz-corpus fuzz/corpus

# A Debian package of the program, in build/package/.
package:
	@$(MAKE) --no-print-directory build PRESET=release
	@cd build/release && cpack -B ../package >/dev/null
	@ls build/package/*.deb

clean:
	rm -rf build
