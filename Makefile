# Thin wrapper over the CMake presets; see README.md.
PRESET ?= release
BUILD_DIR := build/$(PRESET)

.PHONY: all deps configure build test run asan-test fuzz-smoke package windows format format-check clean

all: build

deps:
	./scripts/install-deps.sh

configure: deps
	cmake --preset $(PRESET) $(CMAKE_ARGS)

build: configure
	cmake --build --preset $(PRESET)

test: build
	ctest --preset $(PRESET)

run: build
	$(BUILD_DIR)/window/destimer

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, built by clang -O1.
asan-test:
	$(MAKE) test PRESET=asan

# Each fuzz target for a short while from its seed corpus (clang, libFuzzer).
fuzz-smoke: deps
	./fuzz/smoke.sh $(FUZZ_SECONDS)

# The Debian package of both programs, in build/release.
package: build
	cd $(BUILD_DIR) && cpack

# destimer.exe and destimer-calc.exe for 64-bit Windows, tested under wine:
# build/windows/destimer-*-win64.zip and destimer-*-x64.msi.
windows:
	./scripts/install-deps.sh windows
	./scripts/build-windows.sh

# The layout of every C++ source, as .clang-format says (Google's, 100 columns).
format-check: deps
	./scripts/check-format.sh

format: deps
	./scripts/check-format.sh fix

clean:
	rm -rf build
