# Compiler and linker settings that every target shares.

option(SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(FUZZ "Build the fuzzers, and instrument everything for them (needs Clang)" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Everything that runs lands in one folder, and finds our own libraries beside itself.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)
set(CMAKE_INSTALL_RPATH $ORIGIN)

include_directories(${PROJECT_SOURCE_DIR})

# A fused multiply-add rounds once instead of twice, so results would depend on the processor.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off)

if(WIN32)
    add_link_options(-static)
elseif(SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
else()
    add_link_options(-static-libstdc++ -static-libgcc LINKER:--exclude-libs,ALL)
endif()

if(FUZZ)
    # Functions cross the host boundary without their types, so the check of those types does not apply.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()
