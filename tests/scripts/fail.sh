# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by the check scripts. fail MESSAGE...: ends the script as failed.
fail() {
    echo "FAIL: $*"
    exit 1
}
