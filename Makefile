# Thin wrapper over CMake.  `make run` and `make test` work on a fresh Debian machine.
RELEASE := build/release
TEST    := build/test
JOBS    ?= $(shell nproc)

.PHONY: all setup release run test bench e2e sheet clean

all: release

setup:
	@scripts/setup

release: setup
	@cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLYME_BENCH=ON >/dev/null
	@cmake --build $(RELEASE) -j $(JOBS)

# Tracks are kept outside the build, which `make clean` deletes: the editor
# starts in TRACKS, where its file dialogs open.
TRACKS ?= $(HOME)/plyme-tracks
run: release
	mkdir -p "$(TRACKS)" && cd "$(TRACKS)" && "$(abspath $(RELEASE))/home/plyme" $(abspath $(TRACK))

test: setup
	@cmake -S . -B $(TEST) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLYME_SANITIZE=ON >/dev/null
	@cmake --build $(TEST) -j $(JOBS)
	cd $(TEST) && ctest --output-on-failure -j $(JOBS)

# Review pictures of the sprite sheet: every element at 2x with its code and
# name, and the palette pages as the panel shows them.
sheet: setup
	@cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLYME_BENCH=ON >/dev/null
	@cmake --build $(RELEASE) -j $(JOBS) --target sheet_review
	@echo "review pictures in $(RELEASE)/sheet/ and $(RELEASE)/sheet/editor/"

bench: release
	$(RELEASE)/bench/plyme_bench

e2e: release
	scripts/e2e $(RELEASE)/home

clean:
	rm -rf build
