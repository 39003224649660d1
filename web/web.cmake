# The browser build (emcmake cmake -DZALMOA_NATIVE_BUILD=DIR): the game, the shared software renderer
# and the web platform, and nothing else. The pictures, sounds, glyph atlas and icons come from the
# desktop build in DIR, which makes them (its `assets`, `glyph_atlas` and `icons` targets);
# scripts/web does all this.
set(ZALMOA_NATIVE_BUILD "${CMAKE_SOURCE_DIR}/build" CACHE PATH "The desktop build holding assets/, glyphs.atlas and icons/")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

file(GLOB_RECURSE ZALMOA_WEB_SOURCES CONFIGURE_DEPENDS
  src/app/*.cpp src/game/*.cpp src/catalogue/*.cpp src/battle/*.cpp src/battle_scene/*.cpp src/background/*.cpp src/box/*.cpp src/progress/*.cpp src/platform/web/*.cpp)
zalmoa_catalogue_texts(ZALMOA_WEB_TEXTS)
list(APPEND ZALMOA_WEB_SOURCES ${ZALMOA_WEB_TEXTS})
# The command line, the scenario runner, recordings and the lab are the desktop's; the page keeps no
# settings file (the options change the running game only).
list(FILTER ZALMOA_WEB_SOURCES EXCLUDE REGEX
  "src/app/(main|command_line|scenario_runner|session_recording|whole_game_battles|game_paths|box_lab)\\.cpp$")
# The battle's fields name themselves to the state-path visitor, which the browser never walks.
list(APPEND ZALMOA_WEB_SOURCES src/script/state_paths.cpp)
foreach(file platform asset_files canvas canvas_kernels row_cover frame_log random_stream bmp seeded_clock software_video glyph_atlas instance_lock asset_check regular_file replace_file wav)
  list(APPEND ZALMOA_WEB_SOURCES src/platform/${file}.cpp)
endforeach()

add_executable(zalmoa ${ZALMOA_WEB_SOURCES})
set_target_properties(zalmoa PROPERTIES SUFFIX ".js")
target_include_directories(zalmoa PRIVATE src)
# The drawing loops written for SSE2 compile to the browser's 128-bit SIMD, and the compiler may use
# it everywhere else: the same arithmetic, so the same pixels, in fewer instructions.
target_compile_options(zalmoa PRIVATE -msimd128 -msse2)
target_link_options(zalmoa PRIVATE -msimd128)
# Asyncify lets start-up wait for each file and paint its loading bar without changing the game.
target_link_options(zalmoa PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web -sEXIT_RUNTIME=0)

# The site, in dist/: the page, the game, the pictures and sounds packed for the web, the app
# manifest, the icons and the service worker (web/pack.mjs). Only dist/ is published.
find_program(ZALMOA_NODE NAMES node nodejs REQUIRED)
find_program(ZALMOA_CWEBP cwebp REQUIRED)
add_custom_target(dist ALL
  COMMAND ${ZALMOA_NODE} ${CMAKE_SOURCE_DIR}/web/pack.mjs --source ${CMAKE_SOURCE_DIR}
          --native ${ZALMOA_NATIVE_BUILD} --game ${CMAKE_BINARY_DIR} --out ${CMAKE_BINARY_DIR}/dist
  COMMENT "Packing the site into ${CMAKE_BINARY_DIR}/dist"
  VERBATIM)
add_dependencies(dist zalmoa)
