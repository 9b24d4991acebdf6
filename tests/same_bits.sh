#!/usr/bin/env bash
# same_bits.sh REFERENCE COMMAND...: both digest programs must print the same.
set -euo pipefail
[[ -x $1 ]] || { echo "Build the linux preset first: $1 is missing."; exit 1; }
expected=$("$1")
actual=$("${@:2}" | tr -d '\r')
[[ -n $expected ]]
diff <(echo "$expected") <(echo "$actual")
