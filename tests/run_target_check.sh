#!/bin/sh
# `make run` builds what it starts (the program, its window module and its
# data files) and leaves the tests, the benchmarks and the review tools to
# `make test`.  Reads the targets `make run` builds from its dry run and asks
# ninja, in BUILD_DIR (a configured build), for every command they need.
# Usage: tests/run_target_check.sh SOURCE_DIR BUILD_DIR; exits 1 when wrong.
src=$1
build=$2
targets=$(make -s -n -C "$src" run RELEASE="$build" TRACKS=/nonexistent |
  sed -n 's/^cmake --build .* --target \(.*\)$/\1/p')
commands=$(ninja -C "$build" -t commands $targets) || exit 1
status=0
for wanted in home/plyme home/plyme-window.so home/xlation.dat home/biggfx.tga home/latin1p.fnt; do
  echo "$commands" | grep -q -- "$wanted\b" || { echo "make run does not build $wanted"; status=1; }
done
for unwanted in plyme_tests plyme_bench plyme_core_link_check sheet_screenshot; do
  echo "$commands" | grep -q -- "-o [^ ]*$unwanted\b" && { echo "make run builds $unwanted"; status=1; }
done
exit $status
