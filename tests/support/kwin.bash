# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# The headless KWin of the shared tools beside the checkout (a worktree sits one
# level deeper); as root the tool also installs KWin where it is missing. Source
# it: the program's path is in $kwin, or the script skips with the tool's reason.
# The input functions below need $skid_work (tests/support/wayland.bash).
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

# start_input: skidplane-kwininput holds the devices for as long as KWin runs;
# its commands come through a pipe, its answers into input.log.
start_input() {
  rm -f "$skid_work/input.fifo"
  mkfifo "$skid_work/input.fifo"
  timeout 300 "$SKID_BIN_DIR/skidplane-kwininput" <"$skid_work/input.fifo" >"$skid_work/input.log" 2>&1 &
  input_pid=$!
  skid_pids+=($input_pid)
  exec {input}>"$skid_work/input.fifo"
  wait_input_said ready || { echo "no fake input"; cat "$skid_work/input.log"; exit 1; }
}

# wait_input_said LINE: true once skidplane-kwininput said it, within 20 s.
wait_input_said() {
  local i
  for i in $(seq 200); do
    grep -qxF "$1" "$skid_work/input.log" && return 0
    kill -0 "$input_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# send_input COMMAND: a key ("key") or a pointer move ("move DX DY"), once KWin
# has taken it.
send_input() {
  : >"$skid_work/input.log"
  echo "$*" >&$input
  wait_input_said "done $*" || { echo "the fake input did not take '$*'"; cat "$skid_work/input.log"; exit 1; }
}
