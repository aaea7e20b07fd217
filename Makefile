# Thin front door over the CMake presets; see README.md. Plain `make` builds everything the
# tests need. No target installs anything: `scripts/install-deps` (or `make deps`) does that,
# once, before them.
.PHONY: build program run deps test package sanitize fuzz windows-deps windows windows-check

build:
	cmake --preset default -DBUILD_TESTING=ON
	cmake --build --preset default

# The program alone, without the tests (nor what they need installed).
program:
	cmake --preset default -DBUILD_TESTING=OFF
	cmake --build --preset default --target horvane

run: program
	build/horvane

deps:
	scripts/install-deps

test: build
	ctest --preset default

# The Debian source package and the .debs, built by dpkg-buildpackage from debian/, in
# build-package/.
package:
	scripts/build-package build-package

# Everything built and tested under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

# The fuzzer, run on a scratch copy of its seed corpus; findings stay in build-fuzz/artifacts/.
FUZZ_SECONDS ?= 60
fuzz:
	cmake --preset fuzz
	cmake --build --preset fuzz
	mkdir -p build-fuzz/artifacts
	corpus=$$(mktemp -d) && trap 'rm -rf "$$corpus"' EXIT && cp fuzz/corpus/* "$$corpus" && \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 build-fuzz/fuzz/predict_fuzzer \
	    -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
	    -artifact_prefix=build-fuzz/artifacts/ "$$corpus"

# The Windows zip, cross-built with MinGW-w64 and checked under wine; see README.md. Qt for
# Windows and the other sources are built once into WINDOWS_CACHE and reused from there;
# WINDOWS_SOURCES names a folder that already holds the Debian sources (the source archive's).
WINDOWS_CACHE ?= $(HOME)/.cache/horvane-windows
WINDOWS_SOURCES ?=
windows-deps:
	windows/install-deps

windows:
	windows/build $(WINDOWS_CACHE) $(WINDOWS_SOURCES)

# The check runs on a build signed with a throwaway certificate, and verifies the signatures.
windows-check: windows build
	windows/build-throwaway-signed $(WINDOWS_CACHE) build-windows/signed
	windows/check build-windows/signed/horvane-*-windows-x86_64.zip \
	    build-windows/signed/horvane-*-windows-x86_64-setup.exe build/horvane \
	    build-windows/check build-windows/signed/certificates
