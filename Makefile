# Two commands do all the set-up: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test package bench clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -x $(BUILD_DIR)/src/app/velquin ]; then $(BUILD_DIR)/src/app/velquin; \
	else echo "The program is not built yet: only the libraries and tests exist."; fi

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600

# The Debian package velquin_VERSION_ARCH.deb, in the build folder.
package: build
	@cmake --build $(BUILD_DIR) --target package

# The end-to-end set benchmark first, then every other one.
bench: build
	@first=$(BUILD_DIR)/bench/cycle/velquin_bench_cycle; \
	for b in $$first $$(find $(BUILD_DIR)/bench -type f -name 'velquin_bench_*' -perm -u+x | sort); do \
	  if [ "$$b" = "$$first" ] && [ -n "$$done_first" ]; then continue; fi; \
	  [ "$$b" = "$$first" ] && done_first=1; \
	  [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen "$$b"; \
	done; true

clean:
	rm -rf $(BUILD_DIR)
