#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# However a render with a video, an animation, traces and a contact sheet ends
# early (QUIT, INT, TERM or HUP at a random moment, its pipe's reader gone, its
# file size limit reached), 20 runs each: it ends with that signal's own status,
# no partial file is left, and the outputs of an earlier run stay as they were.
# A render started with nohup, or with INT ignored, keeps going through that
# signal and finishes.
set -euo pipefail
bin=${SKID_BIN_DIR:-build/bin}
render=$bin/skidplane-render
[ -x "$render" ] || { echo "skip: $render was not built"; exit 77; }
[ -f "$bin/../data/taxi.car" ] || { echo "skip: no data folder beside $bin"; exit 77; }
source "${SKID_SOURCE_DIR:-.}/tests/support/writers.bash"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config LC_ALL=C
mkdir -p "$HOME"
ulimit -c 0  # QUIT's usual end dumps a core; none is wanted here
runs=20
long=(--seed 3 --frames 100000 --every 7 --size 160x90 --quiet --out out)
outputs=(--video out/run.mp4 --animation out/run.webp --camera-trace out/camera.csv --contact-sheet out/sheet.png)

# The outputs of an earlier, whole run of the same seed: an interrupted run
# leaves every one of them as it was.
"$render" --seed 3 --frames 30 --every 7 --size 160x90 --quiet --out out "${outputs[@]}" --trace out/cars.csv >/dev/null
printf 'the user'"'"'s own notes\n' >out/notes.txt
find out -type f -print0 | sort -z | xargs -0 sha256sum >sums.before

leftovers() { find "$work" -name '.skidplane-partial-*'; }
check_after() {
  local what=$1
  [ -z "$(leftovers)" ] || fail "$what left $(leftovers)"
  sha256sum --quiet -c sums.before >/dev/null 2>&1 || { sha256sum -c sums.before | grep -v ': OK'; fail "$what changed a file"; }
  [ -z "$(find "$work" -name 'core*')" ] || fail "$what dumped a core"
}

# A signal from outside, at a random moment once the run is under way.
for signal in QUIT INT TERM HUP; do
  want=$((128 + $(kill -l "$signal")))
  for run in $(seq "$runs"); do
    env --default-signal=INT,QUIT "$render" "${long[@]}" "${outputs[@]}" --trace out/cars.csv >run.out 2>&1 &
    pid=$!
    pids+=("$pid")
    sleep "0.$((RANDOM % 6 + 1))"
    kill -s "$signal" "$pid"
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq "$want" ] || { cat run.out; fail "$signal, run $run: exit $status, not $want"; }
    check_after "$signal, run $run"
  done
  printf '%-5s | %d runs: skidplane-render %s ... then kill -%s at a random moment | exit %d | no leftover, no file changed\n' \
    "$signal" "$runs" "${outputs[*]}" "$signal" "$want"
done

# The reader of the car trace goes away after a random number of bytes.
for run in $(seq "$runs"); do
  bytes=$((RANDOM * 2 + 100))
  set +o pipefail
  "$render" "${long[@]}" "${outputs[@]}" --trace - 2>run.out | head -c "$bytes" >/dev/null
  status=${PIPESTATUS[0]}
  set -o pipefail
  [ "$status" -eq 141 ] || { cat run.out; fail "PIPE, run $run: exit $status, not 141"; }
  check_after "PIPE, run $run"
done
printf 'PIPE  | %d runs: skidplane-render ... --trace - | head -c N | exit 141 | no leftover, no file changed\n' "$runs"

# A file size limit that some output reaches at a random point.
for run in $(seq "$runs"); do
  limit=$((RANDOM % 600 + 20))
  status=0
  (
    ulimit -f "$limit"
    exec "$render" "${long[@]}" "${outputs[@]}" --trace out/cars.csv
  ) >run.out 2>&1 || status=$?
  [ "$status" -eq 153 ] || { cat run.out; fail "XFSZ, run $run (ulimit -f $limit): exit $status, not 153"; }
  check_after "XFSZ, run $run"
done
printf 'XFSZ  | %d runs: ulimit -f N; skidplane-render ... | exit 153 | no leftover, no file changed\n' "$runs"

# A signal the run was started with ignored stays ignored: nohup's HUP, and an
# INT a shell's background job never sees.
short=(--seed 4 --frames 120 --every 40 --size 160x90 --quiet --out kept --video kept/run.mp4 --trace kept/cars.csv)
for case in "HUP nohup" "INT ignored"; do
  signal=${case% *}
  if [ "${case#* }" = nohup ]; then
    nohup "$render" "${short[@]}" >run.out 2>&1 &
  else
    (
      trap '' INT
      exec "$render" "${short[@]}"
    ) >run.out 2>&1 &
  fi
  pid=$!
  pids+=("$pid")
  for _ in $(seq 500); do [ -e kept/frame-000000.png ] && break; sleep 0.01; done
  kill -s "$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { cat run.out; fail "$case: the run ended with $status"; }
  [ -s kept/run.mp4 ] && [ -e kept/frame-000080.png ] || fail "$case: the run did not finish its files"
  [ -z "$(leftovers)" ] || fail "$case left $(leftovers)"
  printf '%-5s | %s skidplane-render ..., then kill -%s | exit 0 | the run finished\n' "$signal" "${case#* }" "$signal"
  rm -r kept
done
echo "render endings: all rows passed"
