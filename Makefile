# The front door. `make play` and `make test` are all a newcomer needs.
JOBS ?= $(shell nproc)
.PHONY: all deps play test test-asan gallery format format-check clean

all: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

deps:
	@tools/install-deps

play: all
	build/sunpress

test: all
	ctest --preset release -j $(JOBS)

# Pictures of every screen and map of the real game, to look through: build/gallery, or GALLERY=DIR.
GALLERY ?= build/gallery
gallery: all
	tools/gallery --build build --out $(GALLERY)

test-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	LSAN_OPTIONS=suppressions=$(CURDIR)/.ci/lsan.supp ctest --preset asan -j $(JOBS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build build-debug build-asan
