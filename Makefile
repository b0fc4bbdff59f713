# A thin front for CMake. Each target first installs the Debian packages that are missing.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600
CTEST = ctest --output-on-failure --no-tests=error -j $(JOBS) --test-dir
SOURCES = $(shell find src tests bench tools -name '*.cpp' -o -name '*.h')

# $(call build,PRESET[,TARGET])
build = cmake --preset $(1) --log-level=WARNING >/dev/null && cmake --build build/$(1) -j $(JOBS) $(if $(2),--target $(2))

.PHONY: run test sanitize lint format bench fuzz tidy deb packages clean

run: packages
	$(call build,release,bristlow)
	build/release/bristlow

test: packages
	$(call build,release)
	$(CTEST) build/release

sanitize: packages
	$(call build,sanitize)
	$(CTEST) build/sanitize

lint: packages
	@clang-format --dry-run --Werror $(SOURCES)
	tools/check-includes
	tools/check-kept

format: packages
	@clang-format -i $(SOURCES)

# AGAINST=FOLDER measures another build in the same run, side by side; ROUNDS=N takes each window figure N times.
# The animated peer whose opening screen is measured beside the game's.
bench: packages
	@tools/install-packages brainparty
	$(call build,release)
	xvfb-run --auto-servernum --server-args="-screen 0 1600x1600x24 -noreset" bench/run build/release --builds \
		$(if $(AGAINST),--against $(AGAINST)) $(if $(ROUNDS),--rounds $(ROUNDS))

fuzz:
	@tools/install-packages clang libclang-rt-dev
	$(call build,fuzz,fuzzers)
	for fuzzer in build/fuzz/*_fuzzer; do $$fuzzer -max_total_time=$(FUZZ_SECONDS) -dict=tools/fuzz/tokens.dict || exit; done

tidy:
	@tools/install-packages clang clang-tidy
	cmake --preset dev -B build/tidy -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
	run-clang-tidy -quiet -j $(JOBS) -p build/tidy '^$(CURDIR)/(src|tools)/'

deb:
	@tools/install-packages dpkg-dev file
	$(call build,release,bristlow)
	cd build/release && cpack

packages:
	@tools/install-packages

clean:
	rm -rf build
