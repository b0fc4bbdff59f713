# `make fuzz`: libFuzzer on the code that reads text we did not write.

option(BRISTLOW_FUZZ "Build the libFuzzer targets" OFF)
if(NOT BRISTLOW_FUZZ)
    return()
endif()

bristlow_sources(fuzzed_sources src/engine src/foundation)
add_library(bristlow_fuzzed STATIC ${fuzzed_sources} src/platform/nettle_cipher.cpp tools/workbench/simulated_ports.cpp)
target_include_directories(bristlow_fuzzed PUBLIC src tools)
target_compile_options(bristlow_fuzzed PUBLIC -fsanitize=fuzzer-no-link)
target_link_libraries(bristlow_fuzzed PUBLIC fmt::fmt spdlog::spdlog nlohmann_json::nlohmann_json PkgConfig::PLATFORM)

add_custom_target(fuzzers)
foreach(fuzzer markup_fuzzer saved_value_fuzzer)
    add_executable(${fuzzer} tools/fuzz/${fuzzer}.cpp)
    target_link_libraries(${fuzzer} PRIVATE bristlow_fuzzed -fsanitize=fuzzer)
    add_dependencies(fuzzers ${fuzzer})
endforeach()
