#!/usr/bin/env bash
# Installs Horvane into a scratch root and checks it as a desktop application: its files,
# its desktop entry and metainfo (validators must be silent), its manual page, the .deb, its
# dependencies and lintian's verdict on it, and that the packaged program starts and stays up
# until it is ended.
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
    share/man/man1/horvane.1.gz share/man/th/man1/horvane.1.gz share/doc/horvane/changelog.gz share/doc/horvane/copyright \
    share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/32x32/apps/$id.png \
    share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/scalable/apps/$id.svg; do
  [ -e "$usr/$file" ] || fail "not installed: $file"
done

# The window is a private library beside the program, which the command line does without.
window_library=$(find "$usr/lib" -path '*/horvane/libhorvane-window.so')
[ -n "$window_library" ] || fail "not installed: the window's library in a private folder of lib/"
needed=$(readelf -d "$usr/bin/horvane" | grep NEEDED)
if grep -qE 'Qt6(Gui|Widgets)' <<<"$needed"; then fail "the program itself links the GUI: $needed"; fi

complaints=$(desktop-file-validate "$usr/share/applications/$id.desktop" 2>&1) || true
[ -z "$complaints" ] || fail "desktop-file-validate: $complaints"
verdict=$(appstreamcli validate --pedantic --no-net "$usr/share/metainfo/$id.metainfo.xml" 2>&1) \
  || fail "appstreamcli: $verdict"
# The one remark allowed: the id keeps the capital of the program's name, as the desktop entry,
# the icons and the running window all spell it.
if grep -E '^[EWIP]:' <<<"$verdict" | grep -qv 'cid-contains-uppercase-letter'; then
  fail "appstreamcli: $verdict"
fi

# The manual in English in man1 and in Thai in th/man1, each checked alike.
options=$("$usr/bin/horvane" --help | grep -oE -- '--[a-z]+' | sort -u)
for manual in "$usr/share/man/man1/horvane.1.gz" "$usr/share/man/th/man1/horvane.1.gz"; do
  gzip -t "$manual" || fail "the manual page is not gzipped: $manual"
  whatis=$(lexgrog "$manual") || fail "the manual page has no NAME line for whatis: $whatis"
  complaints=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)
  [ -z "$complaints" ] || fail "groff on $manual: $complaints"
  # Every option of the help has an entry of its own in the manual: a line that follows a .TP.
  entries=$(zcat "$manual" | awk 'previous == ".TP" { print } { previous = $0 }')
  for option in $options; do
    grep -qE -- "\\\\-\\\\-${option#--}( |\$)" <<<"$entries" || fail "$manual has no entry for $option"
  done
done
# man chooses by the reader's locale; in a C locale the English page loses no word to ASCII.
english=$(LC_ALL=C MANPATH="$usr/share/man" MANWIDTH=80 man horvane 2>&1)
grep -q '^NAME' <<<"$english" && ! grep -q "can't find special character" <<<"$english" \
  && ! LC_ALL=C grep -q $'[\x80-\xff]' <<<"$english" || fail "man in a C locale: $english"
thai=$(LC_ALL=C.UTF-8 MANPATH="$usr/share/man" man -L th -w horvane)
[ "$thai" = "$usr/share/man/th/man1/horvane.1.gz" ] || fail "man in a Thai locale finds $thai"

(cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -B "$scratch/deb" >/dev/null)
deb=$(ls "$scratch"/deb/*.deb)
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/horvane ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/$id.png ./usr/share/man/man1/horvane.1.gz \
    ./usr/share/man/th/man1/horvane.1.gz \
    ./usr/share/doc/horvane/changelog.gz; do
  grep -qF " $file" <<<"$contents" || fail "the .deb lacks $file"
done
grep -qF "${window_library#"$scratch/root"}" <<<"$contents" || fail "the .deb lacks the window's library"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libthai0 fonts-noto-ui-core fonts-tlwg-norasi fonts-dejavu-core; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "the .deb does not depend on $package: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -qE "(^|, )qt6-wayland( |,|$)" <<<"$recommends" || fail "the .deb does not recommend qt6-wayland"
# The wheel's pictograms are drawn at build time: Qt SVG is needed to build, not to run.
if grep -qE "(^|, )libqt6svg6( |,|$)" <<<"$depends"; then fail "the .deb depends on libqt6svg6: $depends"; fi

version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(zcat "$usr/share/doc/horvane/changelog.gz" | sed -n '1s/^horvane (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$version" ] \
  || fail "the changelog's latest entry is $changelog_version, the package $version"
command -v lintian >/dev/null || fail "lintian is not installed"
lintian_says=$(lintian -I -E --pedantic "$deb" 2>&1 | grep -v 'running with root privileges') || true
if grep -qE '^[EW]:' <<<"$lintian_says"; then fail "lintian: $lintian_says"; fi
[ -z "$lintian_says" ] || echo "lintian, for information: $lintian_says"

dpkg-deb -x "$deb" "$scratch/unpacked"
"$scratch/unpacked/usr/bin/horvane" --version | grep -qF " $version" \
  || fail "the packaged program does not say it is version $version"
QT_QPA_PLATFORM=offscreen "$scratch/unpacked/usr/bin/horvane" &
program=$!
sleep 2
kill -0 "$program" 2>/dev/null || fail "the packaged program did not stay up"
kill "$program"
wait "$program" 2>/dev/null || true
echo "package ok: $(basename "$deb")"
