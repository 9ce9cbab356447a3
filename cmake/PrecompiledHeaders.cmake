# Precompiled headers for the emulator, its tests, benchmarks and fuzz targets. The standard
# library in C++20 and nlohmann-json are about 130k lines that every file of the emulator
# parsed again (some 2 s a file): parsed once per target instead. Only headers from outside
# the project go in, named with angle brackets, so that the generated header holds no path of
# this clone (the compiler cache then serves it to a clone in another folder) and no file
# compiles only because a project header came in unasked.
set(ORTAQ_PRECOMPILED_HEADERS
    <algorithm> <array> <atomic> <bit> <cctype> <cerrno> <charconv> <chrono> <cmath>
    <condition_variable> <csignal> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <deque>
    <exception> <filesystem> <fstream> <functional> <future> <initializer_list> <iostream>
    <iterator> <limits> <map> <memory> <mutex> <new> <numbers> <optional> <ostream> <random>
    <set> <span> <sstream> <stdexcept> <streambuf> <string> <string_view> <system_error>
    <thread> <tuple> <type_traits> <unordered_map> <utility> <variant> <vector>
    <nlohmann/json.hpp>)

# TARGET compiles with the headers above and EXTRA ones (e.g. <gtest/gtest.h>), or, with
# REUSE_FROM OTHER, with OTHER's precompiled header (the same flags: one made for many).
function(ortaq_precompile_headers target)
    cmake_parse_arguments(PCH "" "REUSE_FROM" "EXTRA" ${ARGN})
    if(PCH_REUSE_FROM)
        target_precompile_headers(${target} REUSE_FROM ${PCH_REUSE_FROM})
    else()
        target_precompile_headers(${target} PRIVATE ${ORTAQ_PRECOMPILED_HEADERS} ${PCH_EXTRA})
    endif()
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # Without a timestamp in it, a precompiled header from the cache is as good as new.
        target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
    endif()
endfunction()
