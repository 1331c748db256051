# Thin wrapper over CMake.  `make run` and `make test` work on a fresh Debian machine.
RELEASE := build/release
TEST    := build/test
FUZZ    := build/fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS    ?= 4
FUZZ_HARNESSES ?=
JOBS    ?= $(shell nproc)
# A warning in our own code fails `make test` always, and every other build
# with WERROR=ON (.ci/run sets it).
WERROR  ?= OFF

.PHONY: all setup configure-release release program run test bench e2e fuzz sheet web web-run web-test clean

all: release

setup:
	@scripts/setup

configure-release: setup
	@cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLYME_BENCH=ON -DPLYME_WERROR=$(WERROR) >/dev/null

release: configure-release
	@cmake --build $(RELEASE) -j $(JOBS)

# Only what `make run` starts: the program, its window module and its data
# files (the tests, the benchmarks and the review tools are left for later).
program: configure-release
	@cmake --build $(RELEASE) -j $(JOBS) --target plyme

# Tracks are kept outside the build, which `make clean` deletes: the editor
# starts in TRACKS, where its file dialogs open.
TRACKS ?= $(HOME)/plyme-tracks
run: program
	mkdir -p "$(TRACKS)" && cd "$(TRACKS)" && "$(abspath $(RELEASE))/home/plyme" $(abspath $(TRACK))

test: setup
	@cmake -S . -B $(TEST) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLYME_SANITIZE=ON -DPLYME_WERROR=ON >/dev/null
	@cmake --build $(TEST) -j $(JOBS)
	cd $(TEST) && ctest --output-on-failure -j $(JOBS)

# Review pictures of the sprite sheet: every element at 2x with its code and
# name, and the palette pages as the panel shows them.
sheet: configure-release
	@cmake --build $(RELEASE) -j $(JOBS) --target sheet_review
	@echo "review pictures in $(RELEASE)/sheet/ and $(RELEASE)/sheet/editor/"

# Before-and-after pictures of the 3D view: every real track's overview and
# start view from this build and from an older revision (BASE, by default the
# one before the 3D view's sky and ground pass), side by side, with crops.
VIEW3D_TRACKS ?= ../shared/tracks
view3d-review: release
	scripts/view3d-review $(RELEASE) $(VIEW3D_TRACKS) $(BASE)

bench: release
	$(RELEASE)/bench/plyme_bench

e2e: release
	scripts/e2e $(RELEASE)/home

# Every reader of outside data under libFuzzer, clang with the address and
# undefined sanitizers, FUZZ_SECONDS each, FUZZ_JOBS at a time (only those
# named in FUZZ_HARNESSES, e.g. "companion replay", when it is set).  Corpora grow
# in $(FUZZ)/corpus/; a crash leaves its input in $(FUZZ)/crashes/.
fuzz: setup
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DPLYME_SANITIZE=ON -DPLYME_TESTS=OFF -DPLYME_FUZZ=ON -DPLYME_WERROR=$(WERROR) >/dev/null
	@cmake --build $(FUZZ) -j $(JOBS)
	scripts/fuzz $(FUZZ) $(FUZZ_SECONDS) $(FUZZ_JOBS) $(FUZZ_HARNESSES)

# The browser build: the page, its script, the program's wasm and the data
# files (drawn by the desktop build's tools) in build/web/.
WEB := build/web
export NODE_PATH := /usr/share/nodejs

web: release
	@emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLYME_TESTS=OFF -DPLYME_WERROR=$(WERROR) \
	  -DPLYME_DESKTOP_BUILD=$(abspath $(RELEASE)) -DPLYME_WEB_OUTPUT=$(abspath $(WEB)) >/dev/null
	@cmake --build build/web-build -j $(JOBS)
	@echo "the page is in $(WEB)/"

# Builds the page and serves it on this machine; open the address it prints.
WEB_PORT ?= 8000
web-run: web
	@echo "open http://127.0.0.1:$(WEB_PORT)/"
	python3 -m http.server -b 127.0.0.1 -d $(WEB) $(WEB_PORT)

web-test: web
	/usr/bin/python3 scripts/web-test $(WEB) $(RELEASE)/home

clean:
	rm -rf build
