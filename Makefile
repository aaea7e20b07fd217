# Thin front door over the CMake presets; see README.md.
.PHONY: deps build run test package

deps:
	scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	build/horvane

test: build
	ctest --preset default

package: build
	cd build && cpack
