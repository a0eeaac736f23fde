# Everything comes from the system's packages; tools/install-deps installs what a fresh machine lacks.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(Protobuf REQUIRED)
find_path(PUGIXML_INCLUDE pugixml.hpp REQUIRED)
find_library(PUGIXML_LIB pugixml REQUIRED)
find_path(LZF_INCLUDE lzf.h PATH_SUFFIXES liblzf REQUIRED)
find_library(LZF_LIB lzf REQUIRED)

add_library(sunpress_deps_engine INTERFACE)
target_link_libraries(sunpress_deps_engine INTERFACE
    PkgConfig::SDL2 PkgConfig::GLES PkgConfig::FREETYPE SQLite::SQLite3 CURL::libcurl ZLIB::ZLIB
    fmt::fmt nlohmann_json::nlohmann_json glm::glm Boost::headers CLI11::CLI11 protobuf::libprotobuf
    ${PUGIXML_LIB} ${LZF_LIB})
target_include_directories(sunpress_deps_engine INTERFACE ${PUGIXML_INCLUDE} ${LZF_INCLUDE})
target_compile_definitions(sunpress_deps_engine INTERFACE GLM_FORCE_RADIANS GLM_ENABLE_EXPERIMENTAL
    SUNPRESS_VERSION="${PROJECT_VERSION}" SUNPRESS_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets")
