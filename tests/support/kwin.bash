# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The headless KWin of the shared tools beside the checkout (a worktree sits one
# level deeper); as root the tool also installs KWin where it is missing. Source
# it: the program's path is in $kwin, or the script skips with the tool's reason.
kwin_tool=
for shared in "$SKID_SOURCE_DIR/../shared" "$SKID_SOURCE_DIR/../../shared"; do
  [ -x "$shared/tools/kwin-compositor.sh" ] && { kwin_tool=$shared/tools/kwin-compositor.sh; break; }
done
[ -n "$kwin_tool" ] || { echo "skipped: no ../shared/tools/kwin-compositor.sh beside the checkout"; exit 77; }
said=$(mktemp)
kwin=$(timeout 600 "$kwin_tool" 2>"$said") || {
  code=$?
  reason=$(cat "$said"); rm -f "$said"
  [ "$code" -eq 77 ] && { echo "skipped: $reason"; exit 77; }
  echo "kwin-compositor.sh failed ($code): $reason"; exit 1
}
rm -f "$said"
