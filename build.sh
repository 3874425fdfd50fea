#!/usr/bin/env bash
# Builds Pellwick and runs it.
#   ./build.sh demo    install what is missing, build a release, run the example
#   ./build.sh test    install what is missing, build with sanitizers, run every test
#   ./build.sh bench   install what is missing, build a release with benchmarks, run them
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD
jobs=$(nproc)

# Installs the Debian packages of the given kinds that are missing. As root it
# runs apt-get; otherwise it prints the line to run and stops.
install_packages() {
    local kinds=" $* " missing=() name kind command
    while read -r name kind command; do
        [[ -z "$name" || "$name" == \#* ]] && continue
        [[ -n "$kind" && "$kind" != "-" && "$kinds" != *" $kind "* ]] && continue
        # A command already on the PATH (from another packaging) will do.
        [[ -n "$command" ]] && command -v "$command" >/dev/null && continue
        dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" || missing+=("$name")
    done < scripts/packages.txt
    ((${#missing[@]} == 0)) && return 0
    if [[ $(id -u) -ne 0 ]]; then
        echo "Missing packages. Run as root:" >&2
        echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

configure() {
    local dir=$1; shift
    local ccache=()
    command -v ccache >/dev/null && ccache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="$root"
    cmake -S . -B "$dir" -G Ninja "${ccache[@]}" "$@" >/dev/null
}

case "${1:-}" in
demo)
    # A test lays out the demo in a folder of its own (PELLWICK_DEMO_BUILD),
    # building only the targets that compile no code (PELLWICK_DEMO_TARGETS),
    # so that whatever this step leaves out of the program folder fails it.
    demo_build=${PELLWICK_DEMO_BUILD:-build}
    demo_targets=()
    [[ -n "${PELLWICK_DEMO_TARGETS:-}" ]] && read -ra demo_targets <<<"--target $PELLWICK_DEMO_TARGETS"
    install_packages ""
    bash scripts/html5-runtime.sh
    configure "$demo_build" -DCMAKE_BUILD_TYPE=Release -DPELLWICK_TESTS=OFF
    cmake --build "$demo_build" -j "$jobs" "${demo_targets[@]}"
    for script in scripts/demo.d/*.sh; do [[ -e "$script" ]] && bash "$script" "$demo_build"; done
    ;;
test)
    install_packages test
    bash scripts/html5-runtime.sh
    for script in scripts/test-setup.d/*.sh; do [[ -e "$script" ]] && bash "$script"; done
    # The sanitizers triple the compile time of the program's code and slow
    # every test; on fewer than four cores the suite runs without them, so
    # that it still ends in time. PELLWICK_TEST_SANITIZE=1 or 0 decides.
    # Line tables are all a report needs: full debug information would take a
    # third longer to compile and twice as long to link.
    sanitize=${PELLWICK_TEST_SANITIZE:-$((jobs >= 4))}
    if ((sanitize)); then
        configure build-test -DCMAKE_BUILD_TYPE=Debug -DPELLWICK_SANITIZE=ON \
            -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1
    else
        # Without sanitizers nothing reads line tables, so they are left out.
        echo "Testing without sanitizers on $jobs cores (PELLWICK_TEST_SANITIZE=1 to have them)."
        configure build-test -DCMAKE_BUILD_TYPE=Debug -DPELLWICK_SANITIZE=OFF \
            -DCMAKE_CXX_FLAGS_DEBUG=-O1 -DCMAKE_C_FLAGS_DEBUG=-O1
    fi
    cmake --build build-test -j "$jobs"
    export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
    # Every client was installed above: a test that finds one missing fails.
    export PELLWICK_CLIENTS_REQUIRED=1
    # The suite's settings and application data stay inside the build, away
    # from the user's own.
    export XDG_CONFIG_HOME="$root/build-test/home/config" XDG_DATA_HOME="$root/build-test/home/data"
    rm -rf "$root/build-test/home"
    # On a small machine most tests wait for a player, a browser or a window
    # more than they compute: twice as many at once keep both cores busy.
    test_jobs=$((jobs < 4 ? 2 * jobs : jobs))
    if ! ctest --test-dir build-test --output-on-failure -j "$test_jobs" --timeout 600; then
        # The failures once more, one at a time, so their output ends the log.
        # Tests driven through an outside player or browser get this second
        # run as their chance, named in a warning; any other failure stands,
        # the window walks' among them: a walk that fails once is a fault of
        # the program or of the walk.
        status=0
        # The reruns write their own log: the first run's is kept, so that its
        # failed checks can end the log whatever the reruns print.
        cp build-test/Testing/Temporary/LastTest.log build-test/Testing/Temporary/LastTest-first.log
        clients=$(ctest --test-dir build-test -N -L client -LE window | sed -n 's/^ *Test *#[0-9]*: //p')
        own=() outside=()
        while IFS=: read -r _ name; do
            if grep -qxF "$name" <<<"$clients"; then
                outside+=("$name")
            else
                own+=("$name")
            fi
        done <build-test/Testing/Temporary/LastTestsFailed.log
        # Names as one anchored pattern, ^(a|b)$, their own signs escaped.
        pattern() {
            local names=() name
            for name in "$@"; do names+=("$(sed 's/[].()*+?^$|\\[]/\\&/g' <<<"$name")"); done
            local IFS='|'
            echo "^(${names[*]})\$"
        }
        if ((${#own[@]} > 0)); then
            ctest --test-dir build-test -R "$(pattern "${own[@]}")" --no-tests=error --output-on-failure --timeout 600 || true
            status=1
        fi
        if ((${#outside[@]} > 0)); then
            if ctest --test-dir build-test -R "$(pattern "${outside[@]}")" --no-tests=error --output-on-failure --timeout 600; then
                echo "warning: ${outside[*]} failed once and passed when run again" >&2
            else
                status=1
            fi
        fi
        if ((status != 0)); then
            echo "The checks that failed in the first run:" >&2
            awk '/^[0-9]+\/[0-9]+ Testing: /{name=$3} /^(FAIL |\[  FAILED  \])/{print name ": " $0}' \
                build-test/Testing/Temporary/LastTest-first.log | head -40 >&2 || true
            exit 1
        fi
    fi
    # The window layer's message queue and the process runner are shared
    # between threads: their tests run once more under ThreadSanitizer.
    configure build-tsan -DCMAKE_BUILD_TYPE=Debug -DPELLWICK_TSAN=ON
    cmake --build build-tsan -j "$jobs" --target platform_tests
    TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 PELLWICK_HOME="$root/build-tsan/resources" \
        build-tsan/tests/platform/platform_tests --gtest_filter='WindowLayer*:Process*' --gtest_brief=1
    # The sanitizers' build can hide a fault that an optimised one shows (a
    # call through a function object already gone did nothing there and
    # crashed at -O1): when the suite ran with them, the window layer's and
    # the controls' tests run once more optimised, without them.
    if ((sanitize)); then
        configure build-o2 -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 -DCMAKE_C_FLAGS_RELEASE=-O2
        cmake --build build-o2 -j "$jobs" --target platform_tests ui_tests
        for suite in platform/platform_tests ui/ui_tests; do
            PELLWICK_HOME="$root/build-o2/resources" "build-o2/tests/$suite" --gtest_brief=1
        done
    fi
    ;;
bench)
    install_packages bench
    bash scripts/html5-runtime.sh
    configure build-bench -DCMAKE_BUILD_TYPE=Release -DPELLWICK_TESTS=OFF -DPELLWICK_BENCH=ON
    cmake --build build-bench -j "$jobs"
    # Each benchmark prints its table; one that fails is named at the end.
    failed=()
    for dir in bench/*/; do
        name=$(basename "$dir")
        [[ -e "$dir/CMakeLists.txt" ]] || continue  # common/ is shared code, not a benchmark
        # Every program the folder makes (html5/ makes three).
        for program in $(sed -n 's/^[[:space:]]*pellwick_bench(\([A-Za-z0-9_]*\).*/\1/p' "$dir/CMakeLists.txt"); do
            [[ -x "build-bench/bench/$name/$program" ]] || { failed+=("$program"); continue; }
            "build-bench/bench/$name/$program" || failed+=("$program")
        done
    done
    if ((${#failed[@]} > 0)); then
        echo "benchmarks that failed: ${failed[*]}" >&2
        exit 1
    fi
    ;;
*)
    sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
