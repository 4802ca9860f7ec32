# The checking build: AddressSanitizer and UndefinedBehaviorSanitizer on every target,
# and the fuzz targets under tests/fuzz. It needs clang, whose libFuzzer drives those
# targets; a report stops the program (no recovery), so a test or a fuzz run that
# meets undefined behaviour fails instead of printing and carrying on.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VEXEL_SANITIZE needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
endif()

set(VEXEL_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
add_compile_options(${VEXEL_SANITIZER_FLAGS})
add_link_options(-fsanitize=address,undefined)

# The core is what the fuzzers explore: only its layers carry the coverage counters,
# so the tests and the virtual printer do not pay for them.
include(${CMAKE_CURRENT_LIST_DIR}/CoreLayers.cmake)
function(vexel_fuzz_instrument_core)
    foreach(layer ${VEXEL_CORE_LAYERS})
        target_compile_options(vexel_${layer} PRIVATE -fsanitize=fuzzer-no-link)
    endforeach()
endfunction()
