# Trio Heap: the two everyday commands.
#   make play   installs what is missing, builds (release) and starts the game
#   make test   installs what is missing, builds (debug, sanitizers) and runs every test
# Extra arguments for the game: make play ARGS="--level 3"

ARGS ?=
JOBS ?= $(shell nproc)

.PHONY: play test deps build-release build-debug bench clean

deps:
	@tools/install-deps

build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-debug: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

play: build-release
	./build/release/app/trioheap $(ARGS)

test: build-debug
	ctest --preset debug -j $(JOBS)

bench: build-release
	tools/run-benchmarks build/release

clean:
	rm -rf build
