#!/usr/bin/env bash
# Installs Horvane into a scratch root and checks it as a desktop application: its files,
# its desktop entry and metainfo (validators must be silent), the .deb and its dependencies,
# and that the packaged program starts and stays up until it is ended.
# Usage: package-check.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null
usr="$scratch/root/usr"
for file in bin/horvane share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/32x32/apps/$id.png \
    share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/scalable/apps/$id.svg; do
  [ -e "$usr/$file" ] || fail "not installed: $file"
done

complaints=$(desktop-file-validate "$usr/share/applications/$id.desktop" 2>&1) || true
[ -z "$complaints" ] || fail "desktop-file-validate: $complaints"
verdict=$(appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" 2>&1) \
  || fail "appstreamcli: $verdict"
if grep -qE '^[EW]:' <<<"$verdict"; then fail "appstreamcli: $verdict"; fi

(cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -B "$scratch/deb" >/dev/null)
deb=$(ls "$scratch"/deb/*.deb)
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/horvane ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/$id.png; do
  grep -qF " $file" <<<"$contents" || fail "the .deb lacks $file"
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libthai0 fonts-noto-ui-core fonts-tlwg-norasi; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "the .deb does not depend on $package: $depends"
done
# The wheel's pictograms are drawn at build time: Qt SVG is needed to build, not to run.
if grep -qE "(^|, )libqt6svg6( |,|$)" <<<"$depends"; then fail "the .deb depends on libqt6svg6: $depends"; fi

dpkg-deb -x "$deb" "$scratch/unpacked"
QT_QPA_PLATFORM=offscreen "$scratch/unpacked/usr/bin/horvane" &
program=$!
sleep 2
kill -0 "$program" 2>/dev/null || fail "the packaged program did not stay up"
kill "$program"
wait "$program" 2>/dev/null || true
echo "package ok: $(basename "$deb")"
