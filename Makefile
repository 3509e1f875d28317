# Thin wrapper over the CMake presets; see README.md.
PRESET ?= release
BUILD_DIR := build/$(PRESET)

.PHONY: all deps configure build test run clean

all: build

deps:
	./scripts/install-deps.sh

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

test: build
	ctest --preset $(PRESET)

run: build
	@if [ -x $(BUILD_DIR)/window/destimer ]; then \
		$(BUILD_DIR)/window/destimer; \
	else \
		echo "Built the calculators and their tests; the window is still to come."; \
	fi

clean:
	rm -rf build
