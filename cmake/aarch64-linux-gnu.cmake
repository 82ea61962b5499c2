# Cross-builds for 64-bit ARM Linux with Debian's cross compiler and the :arm64 development
# packages (multiarch), and runs every built program under qemu's user-mode emulator: the sound
# generator at build time, the tests in ctest, the programs the command-line tests start.
# Used by scripts/test-arm64.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The :arm64 packages keep their libraries, pkg-config files and CMake packages under the
# multiarch folders of the host's own tree; headers are shared with the host's /usr/include.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# The emulator's root is /, where the :arm64 packages put the loader and the C library together
# (/lib/ld-linux-aarch64.so.1, /lib/aarch64-linux-gnu/libc.so.6). Not /usr/aarch64-linux-gnu: the
# cross compiler's own loader would be taken from there while the libraries our dependencies need,
# libc.so.6 among them, still come from /lib/aarch64-linux-gnu. A loader and a C library of
# two glibc builds disagree on their private state, and the first thread a program starts
# (SDL's timer and audio threads) never runs: the program waits for it for ever.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L /)
