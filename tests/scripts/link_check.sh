#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The layers' links as docs/architecture.md's layer table has them: the build's
# own link graph (cmake --graphviz on a fresh configuration of the sources, so
# nothing of the build tree is touched) has no arrow, direct or through another
# target, from a layer to anything but the layers below it and the seam's
# headers, so core, formats, sim and settings link no OS, GL or window-system
# library; and no platform adapter links another but posix, what they share.
# SKID_LINK_CHECK_CMAKE_ARGS adds arguments to the configuration (the check of
# this check plants a link with them).
set -euo pipefail
source_dir=${SKID_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
command -v cmake >/dev/null || { echo "skipped: cmake is not installed"; exit 77; }
command -v python3 >/dev/null || { echo "skipped: python3 is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck disable=SC2086  # the added arguments are words of their own
if ! cmake -S "$source_dir" -B "$work/build" -DSKID_BUILD_TESTS=OFF -DSKID_BUILD_BENCH=OFF \
  ${SKID_LINK_CHECK_CMAKE_ARGS:-} --graphviz="$work/links.dot" >"$work/configure.log" 2>&1; then
  echo "the sources do not configure:"; cat "$work/configure.log"; exit 1
fi

python3 - "$work/links.dot" <<'PY'
import re, sys

labels, edges = {}, {}
for line in open(sys.argv[1]):
    node = re.match(r'\s*"(node\d+)" \[ label = "([^"]*)"', line)
    if node:
        labels[node.group(1)] = node.group(2)
    edge = re.match(r'\s*"(node\d+)" -> "(node\d+)"', line)
    if edge:
        edges.setdefault(edge.group(1), set()).add(edge.group(2))
links = {}
for source, targets in edges.items():
    links.setdefault(labels[source], set()).update(labels[t] for t in targets)

# Each layer and what it may link, as the layer table says.
allowed = {"skid_seam": set()}
for layer, uses in [("skid_core", []), ("skid_formats", ["skid_core"]),
                    ("skid_sim", ["skid_formats", "skid_core"]), ("skid_settings", ["skid_formats", "skid_core"]),
                    ("skid_render", ["skid_sim", "skid_settings", "skid_formats", "skid_core"]),
                    ("skid_host", ["skid_render", "skid_settings", "skid_sim", "skid_formats", "skid_core"]),
                    ("skid_lock", ["skid_settings", "skid_formats", "skid_core"])]:
    allowed[layer] = set(uses) | {"skid_seam"}
adapters = {"skidposix", "skidx11", "skidwayland", "skidwaylandlock", "skidgtk", "skidoffscreen", "skidmedia",
            "skidwin32"}
# The lock's adapter is built on the saver's Wayland adapter, never the other way.
adapters_below = {"skidwaylandlock": {"skidwayland"}}

def forbidden_links(layer, may):
    """The first forbidden arrow on every chain of links from the layer, with
    the allowed chain that leads to it, breadth first."""
    came, queue, found = {layer: None}, [layer], []
    while queue:
        here = queue.pop(0)
        for there in sorted(links.get(here, ())):
            if there in may and there not in came:
                came[there] = here
                queue.append(there)
            elif there not in may:
                chain, at = [there], here
                while at is not None:
                    chain.append(at)
                    at = came[at]
                found.append(" -> ".join(reversed(chain)))
    return found

faults = []
missing = [layer for layer in allowed if layer not in labels.values()]
if missing:
    faults.append("no target for the layers " + ", ".join(missing))
for layer, may in allowed.items():
    for chain in forbidden_links(layer, may):
        faults.append(f"{chain}: {layer} may link only {', '.join(sorted(may)) or 'nothing'}")
for adapter in sorted(adapters & set(links)):
    for target in sorted(links[adapter] & adapters - {"skidposix"} - adapters_below.get(adapter, set())):
        faults.append(f"{adapter} -> {target}: an adapter links no other adapter but skidposix")
if faults:
    print("links the layer table forbids:")
    print("\n".join("  " + fault for fault in faults))
    sys.exit(1)
print(f"{len(links)} targets' links checked: every layer links only the layers below it and the seam's headers")
PY
