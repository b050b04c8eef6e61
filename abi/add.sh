#!/usr/bin/env bash
# Adds the ABI baseline of a release: the abidw description of the shared
# library libhouse.so.<major>, from the `shared` preset's build (made here),
# as abi/<version>/libhouse.so.<major>.abi, where <version> is the
# project's version in CMakeLists.txt. Run it once, for the release, and
# commit the file alone in that release's commit. A baseline records what
# was released: this script never writes over one, and .ci/abi fails when
# git history shows one changed after the commit that added it.
#
#   abi/add.sh
#
# Needs abigail-tools. CONTRIBUTING.md says when a release needs a new
# SOVERSION.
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
