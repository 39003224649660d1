# The browser build (emcmake cmake -DZALMOA_NATIVE_BUILD=DIR): the game, the shared software renderer
# and the web platform, and nothing else. The pictures, sounds and glyph atlas come from the desktop
# build in DIR, which makes them (its `assets` and `glyph_atlas` targets); scripts/web does all this.
set(ZALMOA_NATIVE_BUILD "${CMAKE_SOURCE_DIR}/build" CACHE PATH "The desktop build holding assets/ and glyphs.atlas")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

file(GLOB_RECURSE ZALMOA_WEB_SOURCES CONFIGURE_DEPENDS
  src/app/*.cpp src/game/*.cpp src/catalogue/*.cpp src/battle/*.cpp src/background/*.cpp src/box/*.cpp src/progress/*.cpp src/platform/web/*.cpp)
# The command line, its settings file, the scenario runner, recordings and the lab are the desktop's.
list(FILTER ZALMOA_WEB_SOURCES EXCLUDE REGEX
  "src/app/(main|command_line|settings|scenario_runner|session_recording|whole_game_battles|game_paths)\\.cpp$")
# The battle's fields name themselves to the state-path visitor, which the browser never walks.
list(APPEND ZALMOA_WEB_SOURCES src/script/state_paths.cpp)
foreach(file platform asset_files canvas canvas_kernels row_cover frame_log random_stream bmp seeded_clock software_video glyph_atlas instance_lock asset_check regular_file wav)
  list(APPEND ZALMOA_WEB_SOURCES src/platform/${file}.cpp)
endforeach()

add_executable(zalmoa ${ZALMOA_WEB_SOURCES})
set_target_properties(zalmoa PROPERTIES SUFFIX ".js")
target_include_directories(zalmoa PRIVATE src)
# Asyncify lets start-up wait for each file and paint its loading bar without changing the game.
target_link_options(zalmoa PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web -sEXIT_RUNTIME=0)

# The page beside the game: index.html, the page's half of the platform, the pictures and sounds.
add_custom_target(page ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/index.html
          ${CMAKE_SOURCE_DIR}/src/platform/web/web_platform.js ${CMAKE_BINARY_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${ZALMOA_NATIVE_BUILD}/assets ${CMAKE_BINARY_DIR}/assets
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ZALMOA_NATIVE_BUILD}/glyphs.atlas ${CMAKE_BINARY_DIR}/assets
  VERBATIM)
