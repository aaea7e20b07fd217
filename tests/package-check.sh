#!/usr/bin/env bash
# Builds Horvane's Debian packages from this tree as Debian builds them (scripts/build-package)
# and checks them: lintian has nothing to say about the source package, the .debs or the
# .changes; blhc finds the hardening flags on every compile and link line; the .deb holds the
# desktop application, whose desktop entry and metainfo satisfy their validators and whose
# manual pages are well formed and name every option; the versions and dates agree; and the
# package's own tests (debian/tests: the command line, the window, hardening-check) pass on
# the installed package, run by autopkgtest on this machine.
# Usage: package-check.sh SOURCE_DIR APP_ID
set -euo pipefail
source_dir=$1
id=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# What scripts/install-deps brings for the run build, the package's build brings too (but the
# toolchain, which every Debian build has, and Qt's Wayland plug-in, which it only recommends).
build_depends=$(sed -n '/^Build-Depends:/,/^[^ ]/p' "$source_dir/debian/control" | sed '$d' \
  | sed 's/^Build-Depends://' | tr -d ' \n')
for package in $(bash -c "$(sed -n '/^run=(/,/^)/p' "$source_dir/scripts/install-deps")"' && echo "${run[@]}"'); do
  case $package in build-essential | qt6-wayland) continue ;; esac
  grep -qE "(^|,)$package(\(|,|$)" <<<"$build_depends" \
    || fail "debian/control does not build-depend on $package, which install-deps brings for the run build"
done

out="$scratch/out"
"$source_dir/scripts/build-package" "$out" >/dev/null
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
upstream=${version%-*}
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
changes="$out/horvane_${version}_$arch.changes"
deb="$out/horvane_${version}_$arch.deb"
[ -f "$out/horvane-dbgsym_${version}_$arch.deb" ] || fail "no -dbgsym package: $(ls "$out")"

lintian_says=$(lintian -I -E --pedantic "$changes" 2>&1 | grep -v 'running with root privileges') || true
[ -z "$lintian_says" ] || fail "lintian: $lintian_says"
# Every check blhc has, with PIE and the immediate binding that hardening=+all adds.
blhc_says=$(blhc --all "$out/horvane_${version}_$arch.build") || fail "blhc: $blhc_says"

dpkg-deb -x "$deb" "$scratch/root"
usr="$scratch/root/usr"
for file in bin/horvane share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/man/man1/horvane.1.gz share/man/th/man1/horvane.1.gz share/doc/horvane/changelog.gz \
    share/doc/horvane/changelog.Debian.gz share/doc/horvane/copyright \
    share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/32x32/apps/$id.png \
    share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/scalable/apps/$id.svg; do
  [ -e "$usr/$file" ] || fail "the .deb lacks $file"
done

# The window is a private library beside the program, which the command line does without.
window_library=$(find "$usr/lib" -path '*/horvane/libhorvane-window.so')
[ -n "$window_library" ] || fail "not installed: the window's library in a private folder of lib/"
needed=$(readelf -d "$usr/bin/horvane" | grep NEEDED)
if grep -qE 'Qt6(Gui|Widgets)' <<<"$needed"; then fail "the program itself links the GUI: $needed"; fi

complaints=$(desktop-file-validate "$usr/share/applications/$id.desktop" 2>&1) || true
[ -z "$complaints" ] || fail "desktop-file-validate: $complaints"
metainfo="$usr/share/metainfo/$id.metainfo.xml"
verdict=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "appstreamcli: $verdict"
# Two remarks allowed: the id keeps the capital of the program's name, as the desktop entry,
# the icons and the running window all spell it; and Debian 12's appstreamcli (0.16) does
# not know AppStream 1.0's <developer> yet.
if grep -E '^[EWIP]:' <<<"$verdict" | grep -v 'cid-contains-uppercase-letter' \
    | grep -qv 'unknown-tag developer$'; then
  fail "appstreamcli: $verdict"
fi

# The upstream changelog, the program's version, the metainfo's latest release and the
# manual pages' date all name the same release.
changelog="$source_dir/desktop/changelog"
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$upstream" ] \
  || fail "desktop/changelog's latest entry is not $upstream, the package's upstream version"
release_date=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
grep -qF "<release version=\"$upstream\" date=\"$release_date\">" "$metainfo" \
  || fail "the metainfo's latest release is not $upstream of $release_date"
zcat "$usr/share/doc/horvane/changelog.gz" | cmp -s - "$changelog" \
  || fail "the installed changelog is not desktop/changelog"

# The manual in English in man1 and in Thai in th/man1, each checked alike.
options=$(LC_ALL=C.UTF-8 "$usr/bin/horvane" --help | grep -oE -- '--[a-z]+' | sort -u)
for manual in "$usr/share/man/man1/horvane.1.gz" "$usr/share/man/th/man1/horvane.1.gz"; do
  whatis=$(lexgrog "$manual") || fail "the manual page has no NAME line for whatis: $whatis"
  complaints=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)
  [ -z "$complaints" ] || fail "groff on $manual: $complaints"
  zcat "$manual" | grep -qE "^\\.TH HORVANE 1 $release_date \"horvane $upstream\"" \
    || fail "$manual is not dated $release_date for version $upstream"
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

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libthai0 fonts-noto-ui-core fonts-tlwg-norasi fonts-dejavu-core; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "the .deb does not depend on $package: $depends"
done
grep -qE "(^|, )qt6-wayland( |,|$)" <<<"$(dpkg-deb -f "$deb" Recommends)" \
  || fail "the .deb does not recommend qt6-wayland"
# The wheel's pictograms are drawn at build time: Qt SVG is needed to build, not to run.
if grep -qE "(^|, )libqt6svg6( |,|$)" <<<"$depends"; then fail "the .deb depends on libqt6svg6: $depends"; fi

# autopkgtest's null runner installs the package and what its tests need on this machine, as
# CI does as root; the package is removed again afterwards unless it was installed before.
if [ "$(id -u)" -ne 0 ]; then
  echo "package ok: $(basename "$deb"); autopkgtest skipped: installing the package needs root"
  exit 77
fi
# One package test at a time on a machine installs and removes the package.
exec 9> /run/lock/horvane-package-test.lock
flock --wait 900 9 || fail "another package test has held the machine for 15 minutes"
printf 'DPkg::Lock::Timeout "900";\n' > "$scratch/apt.conf"
installed_before=$(dpkg-query -W -f '${Status}' horvane 2>/dev/null | grep -c 'install ok installed' || true)
# autopkgtest gives up at once when it finds dpkg busy with another install; it is tried again.
busy='/var/lib/dpkg/updates contains some files|dpkg frontend lock was locked'
for attempt in 1 2 3; do
  status=0
  APT_CONFIG="$scratch/apt.conf" autopkgtest --no-built-binaries "$changes" -- null \
    > "$scratch/autopkgtest.log" 2>&1 || status=$?
  [ "$status" -ne 0 ] && grep -qE "$busy" "$scratch/autopkgtest.log" || break
  sleep 20
done
[ "$installed_before" -ne 0 ] \
  || APT_CONFIG="$scratch/apt.conf" apt-get purge -y -qq horvane > /dev/null 2>&1 || true
[ "$status" -eq 0 ] || { cat "$scratch/autopkgtest.log" >&2; fail "autopkgtest: status $status"; }
sed -n '/@@@@ summary/,$p' "$scratch/autopkgtest.log" | grep -E '^[a-z-]+ +(PASS|FAIL|SKIP)'
echo "package ok: $(basename "$deb")"
