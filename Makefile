# The front door. `make play` and `make test` are all a newcomer needs.
JOBS ?= $(shell nproc)
.PHONY: all deps play test test-asan format format-check clean

all: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

deps:
	@tools/install-deps

play: all
	build/sunpress

test: all
	ctest --preset release -j $(JOBS)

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
