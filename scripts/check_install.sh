#!/usr/bin/env bash
# Checks the desktop entry and the AppStream file, then installs the build into a
# scratch prefix and runs the installed game from there (it must find its assets
# under the prefix). usage: check_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
src="$2"
id=org.purrlo.Purrlo
desktop-file-validate "$src/assets/desktop/$id.desktop"
appstreamcli validate --no-net "$src/assets/desktop/$id.metainfo.xml"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/purrlo share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
         share/icons/hicolor/256x256/apps/$id.png share/purrlo/assets/Lokalizacija; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
version="$("$prefix/bin/purrlo" --version)"
case "$version" in
  *"assets: $prefix/share/purrlo/assets"*) ;;
  *) echo "the installed game does not use its own assets: $version"; exit 1 ;;
esac
data="$(mktemp -d -p "$prefix")"
printf 'wait 1\nscreenshot %s/shot.png\n' "$data" | "$prefix/bin/purrlo" --headless --data-dir "$data" --script - >/dev/null
[ -s "$data/shot.png" ] || { echo "the installed game drew nothing"; exit 1; }
echo "desktop files valid; installed game runs from $prefix"
