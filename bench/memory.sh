#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The peak resident memory of `skidplane --root` with the default settings on a
# virtual display of its own, after some seconds of running, against the floor
# of an empty GL program (the start benchmark's bare window: a GLX window of the
# screen's size that clears and swaps once), all on llvmpipe. Where glxgears (of
# mesa-utils) is installed, it is measured too, full screen: a GL program that
# draws lit, depth-tested geometry every frame, so it has llvmpipe compile and
# run what drawing takes. For each it prints the peak (VmHWM), the resident
# memory at the end and that memory by mapping.
#
#   bench/memory.sh [--seconds N] [--size WxH] [--threads N] [--build DIR] [--cache DIR]
#
# --threads sets LP_NUM_THREADS, llvmpipe's rendering threads (default: its own
# choice, one a core); run it under taskset to give every program those cores.
# The saver is measured with Mesa's shader cache as every run after the first few
# finds it: unmeasured runs fill it until one adds nothing. --cache keeps it in
# DIR from one measurement to the next, so that alternating builds share it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${SKID_BUILD_DIR:-$here/build}
seconds=30
size=1920x1080
threads=""
cache=""
while [ $# -gt 0 ]; do
  [ $# -ge 2 ] || { echo "usage: $0 [--seconds N] [--size WxH] [--threads N] [--build DIR] [--cache DIR]" >&2; exit 2; }
  case $1 in
    --seconds) seconds=$2 ;;
    --size) size=$2 ;;
    --threads) threads=$2 ;;
    --build) build_dir=$2 ;;
    --cache) cache=$2 ;;
    *) echo "$0: unknown option $1" >&2; exit 2 ;;
  esac
  shift 2
done
[[ $seconds =~ ^[0-9]+$ && $seconds -ge 1 && $seconds -le 3600 ]] || { echo "$0: --seconds from 1 to 3600" >&2; exit 2; }
[[ $size =~ ^[0-9]+x[0-9]+$ ]] || { echo "$0: --size is WxH" >&2; exit 2; }
[[ -z $threads || $threads =~ ^[0-9]+$ ]] || { echo "$0: --threads is a number" >&2; exit 2; }
saver="$build_dir/bin/skidplane"
floor="$build_dir/bin/skidplane_start_bench"
for program in "$saver" "$floor"; do
  [ -x "$program" ] || { echo "$0: no $program (build with -DSKID_BUILD_BENCH=ON)" >&2; exit 1; }
done

work=$(mktemp -d)
server=""
program=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null && wait "$program" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it takes clients.
exec {display_fd}>"$work/display"
Xvfb -displayfd "$display_fd" -nolisten tcp -noreset -screen 0 "${size}x24" 2>"$work/xvfb.log" &
server=$!
exec {display_fd}>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { echo "$0: Xvfb did not start" >&2; exit 1; }

# An empty home: the default settings and a shader cache of the run's own (or
# the one asked for), never the user's.
mkdir -p "$work/home"
cache=${cache:-$work/home/.cache}
mkdir -p "$cache"
environment=(HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$cache"
  DISPLAY=":$(head -n1 "$work/display")" GALLIUM_DRIVER=llvmpipe SKIDPLANE_MESSAGES=stderr)
[ -n "$threads" ] && environment+=(LP_NUM_THREADS="$threads")

# Resident kilobytes by kind of mapping, from smaps.
by_mapping() {
  awk '
    /^[0-9a-f]+-[0-9a-f]+ / {
      path = $6
      for (i = 7; i <= NF; ++i) path = path " " $i
      if (path == "") kind = "anonymous"
      else if (path == "[heap]") kind = "C heap (brk)"
      else if (path ~ /^\/SYSV/) kind = "shared memory (SysV)"
      else if (path ~ /^\[/) kind = "stacks, vdso"
      else if (path ~ /libLLVM/) kind = "libLLVM"
      else if (path ~ /(swrast_dri|libgallium|_dri\.so)/) kind = "GL driver"
      else if (path ~ /\/(memfd:|dev\/)/) kind = "device or memfd"
      else kind = "other files"
      next
    }
    /^Rss:/ { rss[kind] += $2 }
    END { for (k in rss) printf "  %-24s %8.1f MB\n", k, rss[k] / 1000 }' "$1" | sort
}

measure() {
  local name=$1
  shift
  env "${environment[@]}" "$@" >"$work/$name.log" 2>&1 &
  program=$!
  sleep "$seconds"
  if ! kill -0 "$program" 2>/dev/null; then
    echo "$0: $name ended early:" >&2
    cat "$work/$name.log" >&2
    exit 1
  fi
  cp "/proc/$program/smaps" "$work/$name.smaps"
  local peak resident
  peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$program/status")
  resident=$(awk '/^VmRSS:/ { print $2 }' "/proc/$program/status")
  kill "$program"
  wait "$program" 2>/dev/null || true
  program=""
  awk -v name="$name" -v peak="$peak" -v resident="$resident" -v seconds="$seconds" \
    'BEGIN { printf "%s: peak %.1f MB, resident after %s s %.1f MB\n", name, peak / 1000, seconds, resident / 1000 }'
  by_mapping "$work/$name.smaps"
}

# A run compiles what the cache lacks, but the cache may drop what comes too fast
# to write: the first runs each add to it.
cache_files() { find "$cache" -type f | wc -l; }
for _ in 1 2 3 4 5; do
  filled=$(cache_files)
  env "${environment[@]}" timeout "$seconds" "$saver" --root --seed 1 >/dev/null 2>&1 || true
  [ "$(cache_files)" -eq "$filled" ] && break
done
echo "display $size, ${threads:-default} llvmpipe threads, after $seconds s (1 MB = 1000 kB)"
measure "bare window" "$floor" --bare-window
if command -v glxgears >/dev/null; then
  env "${environment[@]}" timeout "$seconds" glxgears -fullscreen >/dev/null 2>&1 || true
  measure "glxgears -fullscreen" glxgears -fullscreen
fi
measure "skidplane --root" "$saver" --root --seed 1
