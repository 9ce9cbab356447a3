# A precompiled header for the GoogleTest programs: Google Test, nlohmann-json and the
# standard library in C++20 are some 110k lines that each test file parsed again. Made once,
# by ortaq_test_support, and used by every test program (REUSE_FROM): it takes 5 to 8 % off
# a heavy test file's compile. The emulator does without: measured, its files compiled no
# faster with one (a light file 0.3 to 0.9 s slower, loading the 125 MB header), since what
# they cost is code generation, not parsing.
# Only headers from outside the project go in, named with angle brackets, so that the
# generated header holds no path of this clone (the compiler cache then serves it to a clone
# in another folder) and no file compiles only because a project header came in unasked.
set(ORTAQ_PRECOMPILED_HEADERS
    <algorithm> <array> <atomic> <bit> <cctype> <cerrno> <charconv> <chrono> <cmath>
    <condition_variable> <csignal> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <deque>
    <exception> <filesystem> <fstream> <functional> <future> <initializer_list> <iostream>
    <iterator> <limits> <map> <memory> <mutex> <new> <numbers> <optional> <ostream> <random>
    <set> <span> <sstream> <stdexcept> <streambuf> <string> <string_view> <system_error>
    <thread> <tuple> <type_traits> <unordered_map> <utility> <variant> <vector>
    <nlohmann/json.hpp> <gtest/gtest.h>)

# TARGET compiles with the headers above, or, with REUSE_FROM OTHER, with OTHER's
# precompiled header (the same flags: one made for many).
function(ortaq_precompile_headers target)
    cmake_parse_arguments(PCH "" "REUSE_FROM" "" ${ARGN})
    if(PCH_REUSE_FROM)
        target_precompile_headers(${target} REUSE_FROM ${PCH_REUSE_FROM})
    else()
        target_precompile_headers(${target} PRIVATE ${ORTAQ_PRECOMPILED_HEADERS})
    endif()
endfunction()
