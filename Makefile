# A thin layer over the CMake presets. `make play` and `make test` set everything up.
PRESET ?= release
BUILD := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: deps build play test screens check-data bench format clean

deps:
	./scripts/install-deps.sh

$(BUILD)/build.ninja: deps
	cmake --preset $(PRESET)

build: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	$(BUILD)/apps/veyla/veyla $(ARGS)

check-data: build
	$(BUILD)/apps/veyla/veyla --check-data

test: build
	$(BUILD)/apps/veyla/veyla --check-data
	ctest --preset $(PRESET) -j $(JOBS)

# Renews the pictures in docs/screens/ from the scenario scripts (a test run leaves them be).
screens: build
	VEYLA_SCREENS=$(CURDIR)/docs/screens ctest --preset $(PRESET) -j $(JOBS) -R '^scenario/'

bench: build
	$(BUILD)/bench/veyla_bench

format:
	git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

clean:
	rm -rf build
