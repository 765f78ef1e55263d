#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The repository stands alone: a clone in an empty folder, with nothing beside
# it (no corpus of outside files), builds its unit tests and every one of them
# passes or skips saying why. The build is kept to the two test programs and
# starts from nothing: no compiler cache, no earlier build.
set -euo pipefail
command -v git >/dev/null || { echo "skipped: git is not installed"; exit 77; }
git -C "$SKID_SOURCE_DIR" rev-parse --verify -q HEAD >/dev/null ||
  { echo "skipped: $SKID_SOURCE_DIR is not a git checkout"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clone=$work/empty/skidplane
git clone --quiet --no-hardlinks "$SKID_SOURCE_DIR" "$clone"
echo "cloned $(git -C "$clone" log -1 --format='%h %s')"
[ "$(ls -A "$work/empty")" = skidplane ] || { echo "the clone's folder holds more"; exit 1; }

unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER CCACHE_DIR SKID_CORPUS_DIR
cmake -S "$clone" -B "$clone/build" -G Ninja -DSKID_BUILD_BENCH=OFF >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; exit 1; }
targets=(skidplane_tests)
grep -q '^build bin/skidplane_desktop_tests:' "$clone/build/build.ninja" && targets+=(skidplane_desktop_tests)
cmake --build "$clone/build" -j2 --target "${targets[@]}" >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; exit 1; }

cd "$clone/build"
status=0
ctest -j2 --output-on-failure -E '^script\.' >"$work/ctest.log" 2>&1 || status=$?
grep -E 'tests passed|Total Test time' "$work/ctest.log" || true
if [ "$status" -ne 0 ]; then
  grep -E '\*\*\*Failed|Not Run|Exception' "$work/ctest.log" || true
  exit 1
fi
# A skip names the file it lacks.
GALLIUM_DRIVER=llvmpipe bin/skidplane_tests --gtest_filter='PicturesTest.ReadsEveryGoodBmpLikeItsReference' >"$work/skip.log" 2>&1 || true
grep -m1 'is absent' "$work/skip.log" || { cat "$work/skip.log"; echo "the corpus test did not say why it skipped"; exit 1; }
echo "$(grep -c 'Skipped' "$work/ctest.log" || true) tests skipped without the corpus, each naming its file"
