#!/usr/bin/env bash
# Writes the ABI baseline: the abidw description of each shared library of
# house, from the `shared` preset's build (made here when it is missing),
# into abi/. Run it for a deliberate change of the ABI and commit the result
# with the change; .ci/abi compares every build with it.
#
#   abi/update.sh [build dir, default build/shared]
#
# Needs abigail-tools. CONTRIBUTING.md says when a change also needs a new
# SOVERSION.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/shared}

if [[ $build == build/shared ]]; then
    cmake --preset shared >/dev/null
    cmake --build --preset shared
fi
for part in model container; do
    library="$build/src/house/$part/libhouse_$part.so.1"
    abidw --no-corpus-path --no-comp-dir-path --no-show-locs \
        --out-file "abi/libhouse_$part.so.1.abi" "$library"
    echo "abi/libhouse_$part.so.1.abi from $library"
done
