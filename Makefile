# The two set-up commands (make run, make test), the sanitizer, clang and benchmark builds,
# and the formatting of the sources. CMAKE_FLAGS is added when a build folder is first made.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
CLANG_BUILD ?= build-clang
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
SOURCES = find platform config runtime printing checker compiler lint xref editor env bench \
  \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null

.PHONY: all build test test-sanitize test-clang run bench format format-check clean

all: build

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

# Configuring again each time picks up folders that a change has added.
build: $(BUILD)/build.ninja
	cmake -S . -B $(BUILD) > /dev/null
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

$(SANITIZE_BUILD)/build.ninja:
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DKROLT_SANITIZE=ON -DKROLT_STRICT_FRAMES=ON \
	  -DCMAKE_BUILD_TYPE=Debug $(CMAKE_FLAGS)

test-sanitize: $(SANITIZE_BUILD)/build.ninja
	cmake -S . -B $(SANITIZE_BUILD) -DKROLT_STRICT_FRAMES=ON > /dev/null
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# The same suite built with clang.
$(CLANG_BUILD)/build.ninja:
	CXX=clang++ cmake -S . -B $(CLANG_BUILD) -G Ninja $(CMAKE_FLAGS)

test-clang: $(CLANG_BUILD)/build.ninja
	cmake -S . -B $(CLANG_BUILD) > /dev/null
	cmake --build $(CLANG_BUILD) -j $(JOBS)
	ctest --test-dir $(CLANG_BUILD) --output-on-failure -j $(JOBS)

# Only the programs and what they need at run time, not the tests and benchmarks.
run: $(BUILD)/build.ninja
	cmake -S . -B $(BUILD) > /dev/null
	cmake --build $(BUILD) -j $(JOBS) --target programs
	./examples/run.sh $(BUILD)/bin

bench: build
	./bench/run.sh $(BUILD)/bin

format:
	$(SOURCES) | xargs clang-format -i

# Fails, naming the places, when a source is not formatted as .clang-format says.
format-check:
	$(SOURCES) | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(CLANG_BUILD)
