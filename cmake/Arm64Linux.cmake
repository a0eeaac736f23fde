# Cross-builds for 64-bit Arm Linux with Debian's cross compiler, against the arm64 libraries that
# `tools/install-deps --arm64 SYSROOT` unpacks. Programs built here run under qemu-user, tests included:
#
#     cmake -S . -B build-arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/Arm64Linux.cmake [-DSUNPRESS_SYSROOT=DIR]
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

if(NOT SUNPRESS_SYSROOT)
    if(DEFINED ENV{SUNPRESS_SYSROOT})
        set(SUNPRESS_SYSROOT $ENV{SUNPRESS_SYSROOT})
    else()
        get_filename_component(SUNPRESS_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../build-arm64/sysroot ABSOLUTE)
    endif()
endif()
if(NOT EXISTS ${SUNPRESS_SYSROOT}/usr/lib/aarch64-linux-gnu)
    message(FATAL_ERROR "No arm64 libraries in ${SUNPRESS_SYSROOT}: run tools/install-deps --arm64 ${SUNPRESS_SYSROOT}")
endif()
# The compiler checks configure projects of their own, which read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SUNPRESS_SYSROOT)

set(CMAKE_SYSROOT ${SUNPRESS_SYSROOT})
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Libraries, headers and package files come from the sysroot; programs that run during the build, protoc among them,
# from the build machine.
set(CMAKE_FIND_ROOT_PATH ${SUNPRESS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${SUNPRESS_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    ${SUNPRESS_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${SUNPRESS_SYSROOT}/usr/share/pkgconfig)
find_program(Protobuf_PROTOC_EXECUTABLE protoc REQUIRED)

# The sysroot's libraries name each other by their paths on an arm64 system.
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,-rpath-link,${SUNPRESS_SYSROOT}/usr/lib/aarch64-linux-gnu"
       " -Wl,-rpath-link,${SUNPRESS_SYSROOT}/lib/aarch64-linux-gnu")

# Tests, the listing of their cases and the content check run under the emulator, with the sysroot as their root.
# Mesa's llvmpipe compiles shaders to machine code as it draws, which the emulator does not survive; softpipe, its
# interpreting rasteriser, draws the same pictures.
find_program(SUNPRESS_QEMU qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env GALLIUM_DRIVER=softpipe ${SUNPRESS_QEMU} -L ${SUNPRESS_SYSROOT})
