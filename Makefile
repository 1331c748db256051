# Thin wrapper over CMake.  `make run` and `make test` work on a fresh Debian machine.
RELEASE := build/release
TEST    := build/test
FUZZ    := build/fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS    ?= 4
JOBS    ?= $(shell nproc)

.PHONY: all setup release run test bench e2e fuzz sheet clean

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

# Every reader of outside data under libFuzzer, clang with the address and
# undefined sanitizers, FUZZ_SECONDS each, FUZZ_JOBS at a time.  Corpora grow
# in $(FUZZ)/corpus/; a crash leaves its input in $(FUZZ)/crashes/.
fuzz: setup
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DPLYME_SANITIZE=ON -DPLYME_TESTS=OFF -DPLYME_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ) -j $(JOBS)
	scripts/fuzz $(FUZZ) $(FUZZ_SECONDS) $(FUZZ_JOBS)

clean:
	rm -rf build
