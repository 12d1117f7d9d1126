#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The install puts in the data folder exactly the files the generator lists,
# however many other images and sounds lie in the build folder.
#   installation.sh CMAKE BUILD_DIR
set -eu
cmake=$1
construction=$(cd "$2" && pwd)
travail=$(mktemp -d)
manifeste="$construction/install_manifest.txt"
# The strays go, and the manifest of the user's own latest install, which
# this one overwrites, is put back.
[ -f "$manifeste" ] && cp "$manifeste" "$travail/manifeste"
plantes=""
nettoie() {
    [ -z "$plantes" ] || rm -f $plantes
    if [ -f "$travail/manifeste" ]; then cp "$travail/manifeste" "$manifeste"; else rm -f "$manifeste"; fi
    rm -rf "$travail"
}
trap nettoie EXIT
trap "exit 1" INT TERM
for f in "$construction/stray.bmp" "$construction/stray.wav" "$construction/icones/stray.bmp"; do
    [ -e "$f" ] || { : >"$f" && plantes="$plantes $f"; }
done

unset DESTDIR
"$cmake" --install "$construction" --prefix "$travail/prefixe" >/dev/null
(cd "$travail/prefixe/share/games/flipora" && find . -type f | sed 's|^\./||' | sort) >"$travail/installes"
sort "$construction/donnees.liste" >"$travail/listes"
if ! cmp -s "$travail/listes" "$travail/installes"; then
    echo "the data folder differs from the generator's list (< listed, > installed):" >&2
    diff "$travail/listes" "$travail/installes" >&2
    exit 1
fi
grep -q '\.wav$' "$travail/installes" || { echo "no sound installed" >&2; exit 1; }
echo "$(wc -l <"$travail/installes") files installed, as listed; no stray"
