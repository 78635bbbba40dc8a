# Thin front door to CMake. Every target installs missing packages first.
.PHONY: deps game play test test-release test-dev session bench format format-check lint fuzz-smoke art clean

JOBS ?= $(shell nproc)
# Tests that open a window need a display: without one, the suites run under
# a virtual X server when xvfb-run is there (window tests skip otherwise), on
# a screen of the game window's own 1280x720; the window tests (label
# `window`) then run again on a larger screen of 1920x1080.
XVFB_RUN := $(shell [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null 2>&1 && echo "xvfb-run -a -s")
XVFB := $(if $(XVFB_RUN),$(XVFB_RUN) '-screen 0 1280x720x24')
XVFB_LARGE := $(if $(XVFB_RUN),$(XVFB_RUN) '-screen 0 1920x1080x24')
# The runtime content root the build assembles from content/ (tables compiled,
# everything else copied).
CONTENT ?= build/release/content

deps:
	@bash scripts/deps

build/release/build.ninja: CMakeLists.txt CMakePresets.json
	cmake --preset release >/dev/null

build/dev/build.ninja: CMakeLists.txt CMakePresets.json
	cmake --preset dev >/dev/null

release: deps build/release/build.ninja
	cmake --build --preset release -j $(JOBS)

dev: deps build/dev/build.ninja
	cmake --build --preset dev -j $(JOBS)

# The game, its content tools and the content root: no test, benchmark or
# fuzz target (scripts/check-play-build checks that on a fresh folder).
game: deps build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target playable

# Without a display the game says so in one line (how to get a window, or to
# play headless) and stops.
play: game
	build/release/bin/roomfall --content $(CONTENT)

test-release: release
	$(XVFB) ctest --preset release -j $(JOBS) -LE 'window|session'
	$(XVFB_LARGE) ctest --preset release -j $(JOBS) -L window

test-dev: dev
	$(XVFB) ctest --preset dev -j $(JOBS) -LE 'window|session'
	$(XVFB_LARGE) ctest --preset dev -j $(JOBS) -L window

# The release suite, then the same suite under the sanitisers.
test: test-release test-dev

# An evening of play in the optimised game, sitting after sitting on one
# data folder (label `session`): it plays for about ten minutes, so the suites
# above leave it out.
session: release
	$(XVFB) ctest --preset release -L session --output-on-failure

bench: release
	@for b in build/release/bin/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2 || exit 1; done

format:
	@git ls-files '*.h' '*.cpp' | xargs -r clang-format -i

# Fails on a source off .clang-format, naming it.
format-check:
	@JOBS=$(JOBS) bash scripts/format-check

# clang-tidy over every source, from a compile database of its own
# (build/lint, one command per source).
lint: deps
	@JOBS=$(JOBS) bash scripts/lint

fuzz-smoke: deps
	@bash scripts/fuzz-smoke $${FUZZ_SECONDS:-30}

# Redraws the sprites, atlases, body and bullet templates and sounds in
# content/ from the content tables (commit what changes).
art:
	python3 tools/art/roomfall_art.py content

clean:
	rm -rf build
