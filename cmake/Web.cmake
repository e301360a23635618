# The game as a web page, built with emscripten (emcmake cmake ...) against
# the libraries scripts/web-deps builds into MAKEOVER_WEB_PREFIX. Only the game:
# no tests, benchmarks or fuzzers, no libcurl, no desktop file chooser.
# The module, its .wasm and its content package go to MAKEOVER_WEB_OUT,
# beside the page's own files from web/.
set(MAKEOVER_WEB_PREFIX "" CACHE PATH "Where scripts/web-deps installed the libraries")
set(MAKEOVER_WEB_OUT "${CMAKE_BINARY_DIR}/page" CACHE PATH "The folder the page is put together in")
if(NOT EXISTS "${MAKEOVER_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "MAKEOVER_WEB_PREFIX (${MAKEOVER_WEB_PREFIX}) has no libSDL2.a: run scripts/web-deps")
endif()

# The page runs without threads: workers need shared memory, which needs
# cross-origin isolation headers that many hosts do not send. The threaded
# build (scripts/web --threads, libraries from scripts/web-deps --threads)
# is for hosts that send them.
option(MAKEOVER_WEB_THREADS "Build the page with threads (shared memory, workers)" OFF)
set(WEB_COMPILE -fwasm-exceptions)
if(MAKEOVER_WEB_THREADS)
  list(APPEND WEB_COMPILE -pthread)
  # Workers made before main starts: a worker asked for later only comes once
  # the page's code yields, and the game may wait on it before then (a scripted
  # run never yields). The game holds up to 16 threads at once: the picture
  # loader's 8, the photo encoder's 3 helpers and five workers.
  set(WEB_THREAD_LINK -sPTHREAD_POOL_SIZE=20 -sENVIRONMENT=web,worker)
else()
  add_compile_definitions(MAKEOVER_NO_THREADS)
endif()
# Its libc++ has coroutines under their old names (platform/web/compat/coroutine);
# its clang takes a routine that starts itself again for endless recursion.
add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-deprecated-experimental-coroutine
                    -Wno-infinite-recursion ${WEB_COMPILE})

set(P "${MAKEOVER_WEB_PREFIX}")
add_library(web_libs INTERFACE)
# nlohmann's JSON is headers only: Debian's copy, away from the machine's other headers.
find_path(JSON_HEADERS nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY "${JSON_HEADERS}/nlohmann" DESTINATION "${CMAKE_BINARY_DIR}/json")
target_include_directories(web_libs SYSTEM INTERFACE "${P}/include" "${CMAKE_BINARY_DIR}/json"
                           "${CMAKE_SOURCE_DIR}/platform/web/compat")
# Static, in the order they need each other.
foreach(lib SDL2_ttf SDL2_image SDL2_mixer harfbuzz freetype jpeg png16 z SDL2)
  target_link_libraries(web_libs INTERFACE "${P}/lib/lib${lib}.a")
endforeach()

file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS engine/*.cpp)
add_library(engine STATIC ${ENGINE_SOURCES})
target_include_directories(engine PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(engine PUBLIC web_libs)
makeover_precompile(engine)

# The desktop's backends the page shares, and the page's own in platform/web.
# Left out: what starts programs or threads of its own or talks to the
# desktop (libcurl, the file choosers, the link opener, the desktop's device,
# its route watch and analytics writer), the X display's watch and input check,
# ALSA's messages and the tests' fakes.
file(GLOB_RECURSE PLATFORM_SOURCES CONFIGURE_DEPENDS platform/*.cpp)
list(FILTER PLATFORM_SOURCES EXCLUDE REGEX "platform/testing/")
list(FILTER PLATFORM_SOURCES EXCLUDE REGEX
     "platform/(http/CurlHttp|gallery/(FileChooser|PortalFileChooser|ProgramFileChooser)|device/(LinkOpener|DesktopDevice|DefaultRoute)|analytics/FileAnalytics|sdl/(X11Display|DisplayInput|AlsaMessages))\\.cpp$")
add_library(platform STATIC ${PLATFORM_SOURCES})
target_link_libraries(platform PUBLIC engine)
makeover_precompile(platform)

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS game/*.cpp)
add_library(game STATIC ${GAME_SOURCES})
target_link_libraries(game PUBLIC engine)
makeover_precompile(game)

file(GLOB APP_SOURCES CONFIGURE_DEPENDS app/*.cpp)
add_executable(makeover ${APP_SOURCES})
target_link_libraries(makeover PRIVATE game platform)
makeover_precompile(makeover)
target_compile_definitions(makeover PRIVATE MAKEOVER_VERSION="${PROJECT_VERSION}")
set_target_properties(makeover PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${MAKEOVER_WEB_OUT}")

# The content package: the game's content and its three fonts (in /fonts,
# where the page looks for them), fetched by the page with a progress bar.
set(FONTS /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
          /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
          /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
# SHELL: keeps CMake from folding the repeated flag into one.
set(PACKAGE "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content" "SHELL:--exclude-file *.md")
foreach(font ${FONTS})
  get_filename_component(name ${font} NAME)
  list(APPEND PACKAGE "SHELL:--preload-file ${font}@/fonts/${name}")
endforeach()
file(GLOB_RECURSE CONTENT_FILES CONFIGURE_DEPENDS content/*)
set_property(TARGET makeover APPEND PROPERTY LINK_DEPENDS ${CONTENT_FILES} ${FONTS})

target_link_options(makeover PRIVATE ${WEB_COMPILE} ${WEB_THREAD_LINK}
  $<$<NOT:$<BOOL:${MAKEOVER_WEB_THREADS}>>:-sENVIRONMENT=web> -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sTOTAL_STACK=4MB
  -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=1
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  # SDL's own JavaScript calls two of emscripten's functions without asking
  # the linker for them; their names start with $, so they come from a file.
  "@${CMAKE_SOURCE_DIR}/platform/web/sdl-needs.rsp"
  -sEXIT_RUNTIME=0 -sINVOKE_RUN=0 "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ENV','callMain']"
  ${PACKAGE})

# The page's own files. The service worker's cache is named after a digest of
# what it caches, so a new build replaces the old files at the next visit.
file(GLOB PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
add_custom_command(OUTPUT ${MAKEOVER_WEB_OUT}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/web -DOUT=${MAKEOVER_WEB_OUT}
          -P ${CMAKE_SOURCE_DIR}/cmake/WebPage.cmake
  DEPENDS makeover ${PAGE_FILES} ${CMAKE_SOURCE_DIR}/cmake/WebPage.cmake
  VERBATIM)
add_custom_target(page ALL DEPENDS ${MAKEOVER_WEB_OUT}/sw.js)
