#!/usr/bin/env bash
# Regenerates cmake/debian/symbols, the dpkg symbols file of the runtime
# package, from the shared libraries of a build (by default the shared
# preset's, build/shared). A symbol already in the file keeps the version
# that first exported it; a new one gets the version in CMakeLists.txt. A
# symbol no longer exported is dropped from the file and listed: outside
# the library's private names, that breaks built programs and needs a new
# major version (CONTRIBUTING.md). .ci/package fails when the file and the
# packaged libraries differ.
#
# Usage: cmake/debian/update-symbols.sh [<shared build tree>]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/shared}" && pwd)
symbols="$root/cmake/debian/symbols"
version=$(sed -n 's/^ *VERSION \([0-9.]*\)$/\1/p' "$root/CMakeLists.txt")
major=${version%%.*}

libraries=()
for part in model container; do
    library="$build/src/house/$part/libhouse_$part.so.$major"
    [[ -f $library ]] || { echo "update-symbols: no $library (a shared build?)"; exit 1; }
    libraries+=("-e$library")
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
template=()
[[ -f $symbols ]] && template=("-I$symbols")
# dpkg-gensymbols reads debian/ below its working folder: an empty one.
(cd "$work" && dpkg-gensymbols -q -c0 -v"$version" -plibhouse"$major" -P"$build" \
    "${libraries[@]}" "${template[@]}" -O"$work/symbols")
names() { grep '^ ' "$1" | awk '{ print $1 }' | sort; }
if [[ -f $symbols ]]; then
    names "$symbols" >"$work/before"
    names "$work/symbols" >"$work/after"
    comm -13 "$work/before" "$work/after" | c++filt | sed 's/^/update-symbols: added /'
    comm -23 "$work/before" "$work/after" | c++filt | sed 's/^/update-symbols: no longer exported, dropped /'
fi
grep -v '^ *#MISSING' "$work/symbols" >"$symbols"
echo "update-symbols: wrote $symbols ($(grep -c '^ ' "$symbols") symbols)"
