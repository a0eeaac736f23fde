# The front door. `make play` and `make test` are all a newcomer needs.
JOBS ?= $(shell nproc)
# A sanitized compile of a test file takes up to 1.4 GiB: no more of them at once than the free memory holds.
ASAN_JOBS ?= $(shell awk -v jobs=$(JOBS) '/MemAvailable/ { n = int($$2 / 1500000); if (n < 1) n = 1; print (n < jobs ? n : jobs) }' /proc/meminfo)
.PHONY: all deps play test test-asan test-arm64 test-durability gallery campaign bench tidy format format-check clean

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

# The whole campaign from a fresh save, played by the bot without ads: the game time of each milestone, per seed.
# FRAME is the game time of a frame and HOURS the game time a seed may take; CI plays one seed at a coarser frame.
SEEDS ?= 1,2,3
FRAME ?= 0.0333
HOURS ?= 24
campaign: all
	tools/campaign --build build --seeds $(SEEDS) --frame $(FRAME) --hours $(HOURS)

# The game's figures of speed and size, for the first map and the fully built fifth; prints them, judges none.
bench: all
	build/bench

# The long run of the durability tests: 200 kills of the game in play, every kind of damage on every saved key.
test-durability: all
	SUNPRESS_DURABILITY_FULL=1 build/tests/app_tests --gtest_filter='DurabilityTest.*'

# The sanitizer runtime keeps no bounds of its own for the thread-locals that libraries loaded later allocate
# (intercept_tls_get_addr=0). For a block 16 bytes into a page it takes the 16 bytes before for an old C library's
# header, where the allocator keeps its own, and the leak checker's tracer then faults at exit on the wild range read
# from it. The software GL driver's shader compiler gets such a block on the first draw, at an address set by every
# small allocation before it, down to the length of the command line, so any process that draws may meet it. Nothing
# is lost: on this C library the runtime keeps no bounds for any other such block either, and they are heap memory,
# scanned like the rest.
test-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(ASAN_JOBS)
	LSAN_OPTIONS=suppressions=$(CURDIR)/.ci/lsan.supp:intercept_tls_get_addr=0 ctest --preset asan -j $(JOBS)

# The same build for 64-bit Arm Linux: Debian's cross compiler against arm64 libraries unpacked into a sysroot of its
# own, the tests run under qemu-user. Left out: the tests that start the game as a program of its own, which only a
# kernel that runs arm64 programs could start, and the one that kills its children a few milliseconds after they start,
# in which an emulated child saves too little. Left out too: the pictures of whole screens at every screen size and of
# every model, which the interpreting rasteriser under the emulator takes from seven to over twenty-five minutes each
# to draw; the screens' other tests, the renderer's and the scenarios run.
ARM64_PICTURES = Shots(Test)?\.|\.Shots$$|^(SpritesTest\.EveryModelPicture|StatisticScreenTest\.DrawnWith)
ARM64_SKIP = ^(LaunchTest|DurabilityTest)\.|^StoreTest\.AKilledProcessLeavesOnlyWholeFrames$$|$(ARM64_PICTURES)
test-arm64:
	@tools/install-deps --arm64 build-arm64/sysroot
	cmake -S . -B build-arm64 -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/Arm64Linux.cmake >/dev/null
	cmake --build build-arm64 -j $(JOBS)
	ctest --test-dir build-arm64 -j $(JOBS) --output-on-failure -E '$(ARM64_SKIP)'

# The static checks of .clang-tidy over every source file of the game, its engine and its tools.
tidy: all
	git ls-files 'app/*.cpp' 'engine/*.cpp' 'framework/*.cpp' 'game/*.cpp' 'tools/*.cpp' | \
		xargs run-clang-tidy -quiet -p build -j $(JOBS) -extra-arg=-Wno-unknown-warning-option

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build build-debug build-asan build-arm64
