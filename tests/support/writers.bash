# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

# For the scripts that run the writing programs: the work folder
# (work_folder.bash) as work, entered; its processes as pids; fail says what
# went wrong and ends the script.

source "$(dirname "${BASH_SOURCE[0]}")/work_folder.bash"
work=$skid_work
declare -n pids=skid_pids
fail() { echo "FAIL: $*"; exit 1; }
cd "$work"
