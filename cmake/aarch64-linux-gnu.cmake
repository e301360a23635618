# 64-bit ARM Linux (phone-class) cross build with Debian's cross compiler and
# the arm64 multiarch -dev packages, inside the Debian root that scripts/arm64
# keeps for it. Tests and the game run under qemu-user-static.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Multiarch puts arm64 libraries in /usr/lib/aarch64-linux-gnu beside the machine's own:
# look there for libraries and packages, never at the machine's own libraries.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu /lib/x86_64-linux-gnu)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# ctest, test discovery and the tests that start the game run it through the emulator;
# the arm64 loader and libraries are where multiarch put them, so no -L is needed.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
