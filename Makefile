# Thin wrapper over the CMake presets; every target first installs what is missing.
PRESET ?= dev
BUILD_DIR = build/$(PRESET)
APP = $(BUILD_DIR)/app/monge-circles

.PHONY: deps build run test asan bench fuzz package web web-deps lint-web test-web bench-web clean

FUZZ_SECONDS ?= 60
PAINT_FUZZ_SECONDS ?= $(shell echo $$(( ($(FUZZ_SECONDS) + 3) / 4 )))
FUZZ_TIMEOUT ?= 30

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

# The coverage-guided fuzzers (clang, libFuzzer, sanitizers), each from its seed corpus: the
# figure model for FUZZ_SECONDS seconds, then the drawing of figures and the two figure file readers
# (document/'s and format/'s) for PAINT_FUZZ_SECONDS each (a quarter of FUZZ_SECONDS unless set, at least 1). New inputs go to build/fuzz-corpus,
# build/paint-fuzz-corpus, build/file-fuzz-corpus and build/format-fuzz-corpus; an input that breaks something, or runs longer than FUZZ_TIMEOUT
# seconds, goes to build/fuzz-artifacts and stops the run with an error.
# System libraries keep some allocations for the life of the process (fontconfig's configuration
# among them, once the drawing has shown text); the leak check at exit passes over those.
FUZZ_ENV = LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@mkdir -p build/fuzz-corpus build/paint-fuzz-corpus build/fuzz-artifacts
	@$(FUZZ_ENV) ./build/fuzz/fuzz/figure_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=$(FUZZ_TIMEOUT) \
	  -print_final_stats=1 -artifact_prefix=build/fuzz-artifacts/ build/fuzz-corpus fuzz/corpus
	@$(FUZZ_ENV) ./build/fuzz/fuzz/paint_fuzz -max_total_time=$(PAINT_FUZZ_SECONDS) -timeout=$(FUZZ_TIMEOUT) \
	  -print_final_stats=1 -artifact_prefix=build/fuzz-artifacts/paint- \
	  build/paint-fuzz-corpus fuzz/paint-corpus
	@mkdir -p build/file-fuzz-corpus
	@$(FUZZ_ENV) ./build/fuzz/fuzz/file/file_fuzz -max_total_time=$(PAINT_FUZZ_SECONDS) -timeout=$(FUZZ_TIMEOUT) \
	  -print_final_stats=1 -artifact_prefix=build/fuzz-artifacts/file- \
	  -dict=fuzz/file/figure-file.dict build/file-fuzz-corpus fuzz/file/corpus \
	  tests/format/bad-files tests/format/good-files
	@mkdir -p build/format-fuzz-corpus
	@$(FUZZ_ENV) ./build/fuzz/fuzz/file/format_fuzz -max_total_time=$(PAINT_FUZZ_SECONDS) -timeout=$(FUZZ_TIMEOUT) \
	  -print_final_stats=1 -artifact_prefix=build/fuzz-artifacts/format- \
	  -dict=fuzz/file/figure-file.dict build/format-fuzz-corpus fuzz/file/corpus \
	  tests/format/bad-files tests/format/good-files

# A Debian package of the program, in build/package/.
package:
	@$(MAKE) --no-print-directory build PRESET=release
	@cd build/release && cpack -B ../package >/dev/null
	@ls build/package/*.deb

# The web page: build/web/monge-circles.html, one file, from the same C++ through Debian's
# emscripten. Linking at -O1 and above runs Debian's acorn, which a Node from elsewhere finds only
# through NODE_PATH. The page's build step and its browser test use the npm packages pinned in
# web/package-lock.json.
WEB_DIR = build/web
WEB_ENV = NODE_PATH=/usr/share/nodejs
web-deps: deps
	@cd web && { [ node_modules/.package-lock.json -nt package-lock.json ] || npm ci --no-audit --no-fund --loglevel=error; }

web: web-deps
	@$(WEB_ENV) emcmake cmake -G Ninja -S web -B $(WEB_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@$(WEB_ENV) cmake --build $(WEB_DIR)
	@echo "$(WEB_DIR)/monge-circles.html"

# ESLint over the page's scripts, its build step, tests and benchmark (web/eslint.config.js).
lint-web: web-deps
	@cd web && node_modules/.bin/eslint .

# The plain C++ suites under Node, then the scripts under ESLint and the page in headless
# Chromium against the native build of the same sources; each runs whatever the one before
# found, and any failing fails.
test-web: web
	@status=0; (cd $(WEB_DIR) && ctest -j8 --output-on-failure) || status=1; \
	  node --test --test-reporter=spec web/test/lint.test.js web/test/page.test.js web/test/student.test.js web/test/plane.test.js || status=1; exit $$status

# The page's speed in headless Chromium against a JSXGraph peer in the same run (web/bench/): a
# drag step, an animation frame and the first draw as ratios to the peer, at full speed and
# slowed four-fold, and where a drag step goes; it fails when a ratio is over its budget, unless
# BENCH_WEB_ARGS=--report-only.
bench-web: web
	@node web/bench/bench-web.js $(WEB_DIR)/monge-circles.html $(BENCH_WEB_ARGS)

clean:
	rm -rf build
