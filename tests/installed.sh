#!/usr/bin/env bash
# installed.sh BUILD CC [EMULATOR]: installs the build, then builds the example against that copy, through the CMake
# package and through pkg-config, and runs both.
set -euo pipefail
build=$1 cc=$2 emulator=("${@:3}")
examples=$(cd "$(dirname "$0")/../examples" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix"
cross=() suffix=
((${#emulator[@]} == 0)) || { cross=(-DCMAKE_SYSTEM_NAME=Windows) && suffix=.exe; }

# Both programs go beside the DLL, where Windows looks for it.
programs=$work/prefix/bin
cmake -S "$examples" -B "$work/build" -G Ninja "${cross[@]}" -DCMAKE_C_COMPILER="$cc" \
  -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$programs"
cmake --build "$work/build"
read -ra flags < <(PKG_CONFIG_PATH=$work/prefix/lib/pkgconfig pkg-config --cflags --libs zorvm)
"$cc" -std=c99 -pedantic -Wall -Wextra -Werror "$examples/demo.c" "${flags[@]}" -o "$programs/pkg_config_demo$suffix"

for program in zorvm_demo pkg_config_demo; do
  LD_LIBRARY_PATH=$work/prefix/lib "${emulator[@]}" "$programs/$program$suffix" | grep StatusOverflow
done
