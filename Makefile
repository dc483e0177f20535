# Thin wrappers over the presets in CMakePresets.json.

JOBS ?= $(shell nproc)
SOURCES = $(shell find src tests tools bench -name '*.cpp' -o -name '*.h')

.PHONY: build run test sanitize soak soak-player newcomer bench format check-format tidy packages clean install uninstall package
.NOTPARALLEL:

build: build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target orvanta

run: build
	build/release/orvanta $(ARGS)

test: test-release

sanitize: test-asan test-tsan

test-%: build/%/build.ninja
	cmake --build --preset $* -j $(JOBS)
	ctest --preset $* -j $(JOBS)

# The long runs of random input, under AddressSanitizer and UndefinedBehaviorSanitizer, after the test player's: on
# games of every stage, and on 500 damaged copies of each kind of record, split over PROCESSES processes side by side.
# The soak preset builds them with the sanitizers at -O1.
PROCESSES ?= 4
soak: soak-player build/soak/build.ninja
	cmake --build --preset soak -j $(JOBS) --target orvanta-drive test_game_state
	ORVANTA_SOAK_FRAMES=200000 ctest --preset soak -R '^Abuse[.]Random' --timeout 36000 --output-on-failure
	tools/soak-records build/soak/test_game_state 500 3000 $(PROCESSES)

# The test player on more seeds than CI plays. SEEDS picks them: SEEDS='1 2 3'.
SEEDS ?= 1 2 3 4 5 6 7 8
soak-player: build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target orvanta-play
	@for seed in $(SEEDS); do echo "seed $$seed"; tools/play-campaign build/release/orvanta-play $$seed $(ARGS) || exit 1; done

# The newcomer, who plays only by what the screens suggest, for the first HOURS of new games on NEWCOMER_SEEDS.
HOURS ?= 3
NEWCOMER_SEEDS ?= 1 2 3 4
newcomer: build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target orvanta-play
	tools/play-newcomer build/release/orvanta-play $(HOURS) $(NEWCOMER_SEEDS)

# Each family runs in a process of its own: the game's singletons live once a process, and the drawing benchmarks need
# a stage that the game has not set. ARGS runs the program once with those options instead.
bench: build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target orvanta-bench
ifeq ($(ARGS),)
	@for family in $$(build/release/orvanta-bench --benchmark_list_tests | sed 's|/.*||' | uniq); do \
	  build/release/orvanta-bench --benchmark_filter="^$$family(/|$$)" || exit 1; done
else
	build/release/orvanta-bench $(ARGS)
endif

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

# The database holds g++'s flags, some of which clang does not know. TIDY narrows the run: TIDY='src/framework/core/'.
TIDY ?= (src|tools)/
tidy: build/tidy/build.ninja
	cmake --build --preset tidy --target content-headers
	run-clang-tidy -quiet -p build/tidy -j $(JOBS) -extra-arg=-Wno-unknown-warning-option '$(CURDIR)/$(TIDY)'

# The game as a Linux game installs: PREFIX=~/.local for one user. Uninstall removes what install wrote there, by the
# list it left, and never the player's data folder.
PREFIX ?= /usr/local
install: build
	tools/install/install build/release $(PREFIX)

uninstall:
	tools/install/uninstall $(PREFIX)

# A Debian package in build/release/package, for `apt install ./orvanta_….deb`.
package: build
	cd build/release && cpack -B package

packages:
	@tools/install-packages

clean:
	rm -rf build

.PRECIOUS: build/%/build.ninja
build/%/build.ninja: | packages
	cmake --preset $*
