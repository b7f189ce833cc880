find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(PACKAGES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 bullet openal freetype2 yaml-cpp nlohmann_json libcurl fmt)

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE PkgConfig::PACKAGES Threads::Threads)
