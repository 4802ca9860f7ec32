# Quick start: `make run` starts the virtual printer and the utility against it;
# `make test` builds everything and runs every test. Both install what is missing first.

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= 2
CMAKE_FLAGS ?=
# Builds from several checkouts on this machine take turns instead of fighting for two cores.
LOCK := flock /tmp/vexel-build.lock

# The checking build (clang, AddressSanitizer and UndefinedBehaviorSanitizer) lives in its own
# folder: its tests, then every fuzz target for FUZZ_SECONDS on its corpus.
SAN_DIR ?= build-san
FUZZ_SECONDS ?= 20

.PHONY: all deps configure build run test bench check-sanitizers install package clean

all: build

deps:
	@scripts/install-deps

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	$(LOCK) cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	scripts/run-with-sim

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD_DIR)/bin/vexel-bench

check-sanitizers: deps
	SAN_DIR=$(SAN_DIR) FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/check-sanitizers

# Installs under CMAKE_INSTALL_PREFIX (default /usr/local); DESTDIR=... stages it elsewhere.
install: build
	cmake --install $(BUILD_DIR)

# The .deb, in $(BUILD_DIR)/package/.
package: build
	cd $(BUILD_DIR) && cpack -G DEB -B package

clean:
	rm -rf $(BUILD_DIR) $(SAN_DIR)
