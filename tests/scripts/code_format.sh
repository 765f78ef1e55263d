#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# Every C++ file git tracks is as the repository's .clang-format lays it out
# (clang-format -i on the files you change mends it).
set -euo pipefail
command -v clang-format >/dev/null || { echo "skipped: clang-format is not installed"; exit 77; }
command -v git >/dev/null && git -C "$SKID_SOURCE_DIR" rev-parse --git-dir >/dev/null 2>&1 ||
  { echo "skipped: the sources are not a git checkout, so there is no list of tracked files"; exit 77; }
cd "$SKID_SOURCE_DIR"
files=()
while IFS= read -r -d '' file; do
  [ -f "$file" ] && files+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.h')
[ "${#files[@]}" -gt 0 ] || { echo "no tracked C++ files found"; exit 1; }
if ! clang-format --dry-run --Werror "${files[@]}" 2>"${TMPDIR:-/tmp}/code_format.$$"; then
  grep -o '^[^:]*\.\(cpp\|h\):' "${TMPDIR:-/tmp}/code_format.$$" | sort -u | sed 's/:$/ is not formatted/'
  rm -f "${TMPDIR:-/tmp}/code_format.$$"
  exit 1
fi
rm -f "${TMPDIR:-/tmp}/code_format.$$"
echo "${#files[@]} tracked C++ files formatted as .clang-format says ($(clang-format --version))"
