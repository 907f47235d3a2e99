# Thin wrapper over CMake; see README.md.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
HEADLESS_ENV = SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
CTEST_FLAGS = --output-on-failure -j $(JOBS) --timeout 600

.PHONY: all deps build run test bench asan clean

all: build

deps:
	bash scripts/deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: deps build
	./$(BUILD)/tianxia

test: deps build
	cd $(BUILD) && $(HEADLESS_ENV) ctest $(CTEST_FLAGS)

bench: deps build
	@for b in $(BUILD)/bench/bench_*; do \
	  [ -x "$$b" ] || continue; echo "== $$b"; $(HEADLESS_ENV) $$b || exit 1; done

asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DTIANXIA_SANITIZE=ON \
	  -DTIANXIA_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(HEADLESS_ENV) \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest $(CTEST_FLAGS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
