# Thin wrapper over the CMake presets; every target first installs what is missing.
PRESET ?= dev
BUILD_DIR = build/$(PRESET)
APP = $(BUILD_DIR)/demo/monge-circles

.PHONY: deps build run test asan bench fuzz package clean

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
	@./build/release/bench/monge_bench --benchmark_counters_tabular=true

clean:
	rm -rf build
