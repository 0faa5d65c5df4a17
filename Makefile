# A thin layer over the CMake presets. `make play` and `make test` set everything up.
PRESET ?= release
BUILD := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: deps build play test check-data bench format clean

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

bench: build
	$(BUILD)/bench/veyla_bench

format:
	git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

clean:
	rm -rf build
