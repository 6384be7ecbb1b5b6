# Two commands do all the set-up: `make run` and `make test`; `make package` builds the
# Debian package alone.
BUILD_DIR ?= build
PACKAGE_DIR ?= build-package
PACKAGE_OPTIONS = -DVELQUIN_BUILD_TESTS=OFF -DVELQUIN_BUILD_BENCH=OFF -DVELQUIN_DEBIAN_BUILD_FLAGS=ON
JOBS ?= $(shell nproc)

.PHONY: deps build-deps configure build run test package bench clean

deps:
	@bash scripts/install-deps.sh

build-deps:
	@bash scripts/install-deps.sh build

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -x $(BUILD_DIR)/src/app/velquin ]; then $(BUILD_DIR)/src/app/velquin; \
	else echo "The program is not built yet: only the libraries and tests exist."; fi

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600

# The Debian package velquin_VERSION_ARCH.deb, in its own build folder: the program
# only (no tests, no benchmarks), with the packages building needs and Debian's build
# flags. The tests build the same package from the test build (tests/package).
package: build-deps
	@cmake -S . -B $(PACKAGE_DIR) -G Ninja $(PACKAGE_OPTIONS)
	@cmake --build $(PACKAGE_DIR) -j $(JOBS)
	@cmake --build $(PACKAGE_DIR) --target package

# The end-to-end set benchmark first, then every other one.
bench: build
	@first=$(BUILD_DIR)/bench/cycle/velquin_bench_cycle; \
	for b in $$first $$(find $(BUILD_DIR)/bench -type f -name 'velquin_bench_*' -perm -u+x | sort); do \
	  if [ "$$b" = "$$first" ] && [ -n "$$done_first" ]; then continue; fi; \
	  [ "$$b" = "$$first" ] && done_first=1; \
	  [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen "$$b"; \
	done; true

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-lean-package $(PACKAGE_DIR)
