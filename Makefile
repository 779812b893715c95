# The two set-up commands (make run, make test) and the sanitizer and benchmark builds.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)

.PHONY: all build test test-sanitize run bench format clean

all: build

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja

# Configuring again each time picks up folders that a change has added.
build: $(BUILD)/build.ninja
	cmake -S . -B $(BUILD) > /dev/null
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

$(SANITIZE_BUILD)/build.ninja:
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DKROLT_SANITIZE=ON -DKROLT_STRICT_FRAMES=ON \
	  -DCMAKE_BUILD_TYPE=Debug

test-sanitize: $(SANITIZE_BUILD)/build.ninja
	cmake -S . -B $(SANITIZE_BUILD) -DKROLT_STRICT_FRAMES=ON > /dev/null
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# Only the programs and what they need at run time, not the tests and benchmarks.
run: $(BUILD)/build.ninja
	cmake -S . -B $(BUILD) > /dev/null
	cmake --build $(BUILD) -j $(JOBS) --target programs
	./examples/run.sh $(BUILD)/bin

bench: build
	./bench/run.sh $(BUILD)/bin

format:
	find platform runtime printing checker compiler lint xref editor env bench \
	  -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
