# Thin wrapper over the CMake presets. `make deps` installs the Debian packages.
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)

PACKAGES := build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev \
  libsdl2-dev libsdl2-mixer-dev libstb-dev libpugixml-dev nlohmann-json3-dev \
  libcairo2-dev libmp3lame-dev lame fonts-dejavu-core libsqlite3-dev zlib1g-dev \
  libgtest-dev libgmock-dev libbenchmark-dev

.PHONY: deps build run test test-default test-asan bench fuzz clean

deps:
	$(SUDO) apt-get update -qq
	DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $(PACKAGES)

build:
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# With a display the game opens its window; without one it plays a short headless demo.
run: build
	./platform/desktop/run-demo.sh build/default

test: test-default test-asan

test-default:
	cmake --preset default
	cmake --build --preset default -j $(JOBS)
	ctest --preset default

test-asan:
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

bench: build
	./build/default/bench/runner_bench

fuzz:
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

clean:
	rm -rf build
