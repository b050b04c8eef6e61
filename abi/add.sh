#!/usr/bin/env bash
# Adds the ABI baseline of a release: the abidw description of the shared
# library libhouse.so.<major>, from the `shared` preset's build (made here),
# as abi/<version>/libhouse.so.<major>.abi, where <version> is the
# project's version in CMakeLists.txt. It never writes over a baseline;
# CONTRIBUTING.md ("Releases and the ABI") says when a release runs it and
# what becomes of the file.
#
#   abi/add.sh
#
# Needs abigail-tools.
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n 's/^ *VERSION \([0-9.]*\)$/\1/p' CMakeLists.txt)
major=${version%%.*}
baseline="abi/$version/libhouse.so.$major.abi"
if [[ -e $baseline ]]; then
    echo "$baseline exists: a released baseline is never written again"
    exit 1
fi
cmake --preset shared >/dev/null
cmake --build --preset shared
mkdir -p "abi/$version"
abidw --no-corpus-path --no-comp-dir-path --no-show-locs \
    --out-file "$baseline" "build/shared/libhouse.so.$major"
echo "$baseline written: commit it with the release"
