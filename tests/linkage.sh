#!/usr/bin/env bash
# linkage.sh OBJDUMP LIBRARY EXPORT_LIST: the library exports the listed names and no others, and needs only the C
# runtime, from which it takes no mathematics.
set -euo pipefail
export LC_ALL=C
objdump=$1 library=$2 list=$3

if [[ $library == *.dll ]]; then
  exported=$("$objdump" -p "$library" | sed -n '/Ordinal\/Name Pointer/,/^$/s/^\s*\[ *[0-9]*\] //p')
  needed=$("$objdump" -p "$library" | sed -n 's/^\s*DLL Name: //p')
else
  exported=$(nm -D --defined-only --format=just-symbols "$library" | sort)
  needed=$("$objdump" -p "$library" | sed -n 's/^\s*NEEDED\s*//p')
fi
diff <(sed -n 's/^ZORVM_EXPORT(\(.*\))/zors\1/p' "$list" && echo zorvmGetLibVersion) <(echo "$exported")
if echo -n "$needed" | grep -vxE 'libc\.so\.6|KERNEL32\.dll|msvcrt\.dll'; then
  echo "The library must not need the above."
  exit 1
fi
