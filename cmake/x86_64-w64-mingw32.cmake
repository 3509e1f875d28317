# Cross-building for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix).
# The -posix compilers give std::thread; the runtime (libgcc, libstdc++, winpthreads) is linked
# statically so that each program is one .exe. Programs built here run on this machine under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests and build-time tools run through wine unless told otherwise.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(DESTIMER_WINE NAMES wine wine64 PATHS /usr/lib/wine)
  if(DESTIMER_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${DESTIMER_WINE})
  endif()
endif()
