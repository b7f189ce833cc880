set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(CALMVEX_SANITIZERS "" CACHE STRING "What to pass to -fsanitize, such as address,undefined")

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let ccache work with precompiled headers and across checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Fused multiply-add would make a seeded run differ between processors.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -fno-math-errno)
# g++ 12 raises these two inside the standard library's strings and vectors, on sound code.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
include_directories(${PROJECT_SOURCE_DIR})

if(CALMVEX_SANITIZERS)
    add_compile_options(-fsanitize=${CALMVEX_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${CALMVEX_SANITIZERS})
endif()

set(CALMVEX_COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <unordered_map> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(calmvex_sources result)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(calmvex_layer name)
    cmake_parse_arguments(ARG "" "" FOLDERS ${ARGN})
    calmvex_sources(sources ${ARG_FOLDERS})
    if(NOT sources)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC libraries)
    if(name STREQUAL engine)
        target_precompile_headers(${name} PRIVATE ${CALMVEX_COMMON_HEADERS})
    else()
        target_precompile_headers(${name} REUSE_FROM engine)
    endif()
    set_property(GLOBAL APPEND PROPERTY CALMVEX_LAYERS ${name})
endfunction()

function(calmvex_program name)
    cmake_parse_arguments(ARG "" "" FOLDERS ${ARGN})
    calmvex_sources(sources ${ARG_FOLDERS})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    get_property(layers GLOBAL PROPERTY CALMVEX_LAYERS)
    target_link_libraries(${name} PRIVATE ${layers})
    if(NOT name STREQUAL calmvex-tests)
        target_precompile_headers(${name} REUSE_FROM engine)
    endif()
endfunction()
