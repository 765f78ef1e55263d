#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The layers point one way: a file under src/ includes only from its own layer
# and those below it, and the layers without OpenGL, window system or OS reach
# none of them, neither by an include nor by a library they link.
set -euo pipefail
src="$SKID_SOURCE_DIR/src"

# The layers from the bottom up, and what each may include besides itself.
declare -A below=(
  [core]="platform-seam"
  [formats]="core platform-seam"
  [sim]="formats core platform-seam"
  [settings]="formats core platform-seam"
  [render]="sim settings formats core platform-seam platform-gl"
  [host]="render sim settings formats core platform-seam"
  [lock]="settings formats core platform-seam"
)
gl_free=(core formats sim settings lock)

# The layer an included path belongs to: the seam's headers in platform/seam/
# (GL apart), an adapter's own folder, or a layer folder.
layer_of() {
  case "$1" in
    platform/seam/gl.h) echo platform-gl ;;
    platform/seam/*) echo platform-seam ;;
    platform/*/*) echo platform-adapter ;;
    */*) echo "${1%%/*}" ;;
    *) echo local ;;
  esac
}

found=()
for layer in "${!below[@]}"; do
  for file in "$src/$layer"/*; do
    while IFS= read -r included; do
      target=$(layer_of "$included")
      [ "$target" = "$layer" ] || [ "$target" = local ] && continue
      [[ " ${below[$layer]} " == *" $target "* ]] && continue
      found+=("${file#"$src"/} -> $included")
    done < <(sed -n 's/^#include "\(.*\)"/\1/p' "$file")
  done
done
for layer in "${gl_free[@]}"; do
  while IFS= read -r hit; do found+=("${hit#"$src"/}"); done < <(
    grep -HnE '^#include <(GL/|X11/|windows\.h|gtk/|gdk|EGL/|wayland)' "$src/$layer"/* || true)
done

# An adapter uses the seam, its own folder and the POSIX pieces every desktop adapter
# shares, never another window system's adapter. The lock's adapter is built on
# the saver's Wayland adapter, which knows nothing of it.
for file in "$src"/platform/*/*; do
  [ -f "$file" ] || continue
  adapter=$(basename "$(dirname "$file")")
  [ "$adapter" != seam ] || continue
  uses="platform/$adapter/ platform/posix/ platform/seam/"
  [ "$adapter" != wayland_lock ] || uses+=" platform/wayland/"
  while IFS= read -r included; do
    allowed=false
    for use in $uses; do [[ "$included" != "$use"* ]] || allowed=true; done
    $allowed || found+=("${file#"$src"/} -> $included")
  done < <(sed -n 's/^#include "\(platform\/[a-z0-9_]*\/.*\)"/\1/p' "$file")
done

# The lock drives the saver from outside, as a locker drives a screen saver:
# nothing of the saver includes the lock's model or its adapter, so a change to
# the saver touches no security code. Only the saver program's main, which
# chooses between the two, and the lock's own files (its run among them) may
# name both.
for file in "$src"/*/* "$src"/*/*/*; do
  [ -f "$file" ] || continue
  name=${file#"$src"/}
  case "$name" in lock/* | platform/wayland_lock/* | apps/skidplane/main.cpp | apps/skidplane/lock_*) continue ;; esac
  while IFS= read -r included; do found+=("$name -> $included (the lock's)"); done < <(
    sed -n 's/^#include "\(lock\/.*\|platform\/wayland_lock\/.*\)"/\1/p' "$file")
done

# Nor does a layer name a type of a layer above it, even without an include: a
# forward declaration or a pointer to a higher type ties the layers all the same.
# Types are whole words outside comments and strings; a name defined in the
# layer itself or below is its own.
types_of() {
  cat "$src/$1"/* | sed -nE 's/^[[:space:]]*(struct|class|union|enum( class)?)[[:space:]]+([A-Z][A-Za-z0-9_]*)[[:space:]]*(final[[:space:]]*)?[:{].*/\3/p' | sort -u
}
declare -A types=()
for layer in "${!below[@]}"; do types[$layer]=$(types_of "$layer"); done
for layer in "${!below[@]}"; do
  own=$(for other in $layer ${below[$layer]}; do echo "${types[$other]:-}"; done | sort -u)
  higher=$(for other in "${!below[@]}"; do [ "$other" = "$layer" ] || echo "${types[$other]}"; done | sort -u | comm -23 - <(echo "$own"))
  [ -n "$higher" ] || continue
  pattern=$(echo "$higher" | paste -sd'|')
  for file in "$src/$layer"/*; do
    while IFS= read -r hit; do found+=("${file#"$src"/} names ${hit}"); done < <(
      sed -e 's://.*$::' -e 's/"[^"]*"//g' "$file" | grep -owE "$pattern" | sort -u || true)
  done
done

# The file formats report failures to their callers, who tell the user.
while IFS= read -r hit; do found+=("${hit#"$src"/} shows messages itself"); done < <(
  grep -lE '#include "platform/seam/messages.h"' "$src/formats"/* || true)

# The GL-free layers' libraries call no GL or X function.
for layer in "${gl_free[@]}"; do
  library="$SKID_BUILD_DIR/libskid_$layer.a"
  [ -f "$library" ] || continue
  while IFS= read -r symbol; do found+=("libskid_$layer.a calls $symbol"); done < <(
    nm -u "$library" | awk '$2 ~ /^(gl|glu|glX|X)[A-Z]/ {print $2}' | sort -u)
done

status=0
for hit in "${found[@]}"; do echo "upward: $hit"; status=1; done

# The dialog is built on the settings and formats only, and skidpack's own
# commands on the formats: no OpenGL library at all.
for program in skidplane-settings skidpack; do
  [ -x "$SKID_BIN_DIR/$program" ] || continue
  if ldd "$SKID_BIN_DIR/$program" | grep -E 'lib(GL|GLX|OpenGL|EGL|OSMesa|GLU)\.so'; then
    echo "$program links an OpenGL library"; status=1
  fi
done
[ "$status" -eq 0 ] && echo "layers point one way"
exit "$status"
