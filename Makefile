# Thin wrapper over the CMake presets. `make deps` installs the Debian packages.
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)

PACKAGES := build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev \
  libsdl2-dev libsdl2-mixer-dev libstb-dev libpugixml-dev nlohmann-json3-dev \
  libcairo2-dev libmp3lame-dev lame fonts-dejavu-core libsqlite3-dev zlib1g-dev \
  libgtest-dev libgmock-dev libbenchmark-dev libgl1-mesa-dri libegl-mesa0 clang-format \
  openjdk-17-jdk-headless jq

.PHONY: deps build run test test-default test-asan test-fuzz bench soak fuzz clean format format-check

deps:
	$(SUDO) apt-get update -qq
	DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $(PACKAGES)

build:
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# With a display the game opens its window; without one it plays a short headless run.
run: build
	./platform/desktop/run-game.sh build/default

test: format-check test-fuzz test-default test-asan

# Every C++ file of the tree follows .clang-format; `make format` applies it.
FORMAT_FILES = $(shell git ls-files '*.cpp' '*.h')

format:
	clang-format -i $(FORMAT_FILES)

format-check:
	@clang-format --dry-run --Werror $(FORMAT_FILES)
	@echo "format check: every C++ file follows .clang-format"

test-default:
	cmake --preset default
	cmake --build --preset default -j $(JOBS)
	ctest --preset default

test-asan:
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

FUZZ_TARGETS := fuzz_tmx fuzz_plist fuzz_armature fuzz_image fuzz_store
FUZZ_SECONDS ?= 20

# A short run of every fuzz target over its seed corpus; `make fuzz FUZZ_SECONDS=300` for a long one.
test-fuzz:
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS) --target $(FUZZ_TARGETS)
	./tests/fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

bench: build
	./build/default/bench/runner_bench

# Peak memory of a headless run of 1 000 000 frames against one of 10 000 (fails on a rise over 1 MB).
soak: build
	./build/default/bench/runner_memory_soak build/default/platform/desktop/runner 10000 1000000

fuzz: test-fuzz

clean:
	rm -rf build
