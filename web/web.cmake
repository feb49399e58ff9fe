# The browser version, built with emscripten against the prefix of scripts/web/deps.sh.
# The SDL drawer, text, audio and microphone work as they are on SDL's browser port;
# the window loop and the SVG rasteriser are replaced by the browser's (src/platform/web/).
set(WEB_PREFIX "$ENV{PURRLO_WEB_PREFIX}" CACHE PATH "wasm library prefix (scripts/web/env.sh)")
set(WEB_LIBS SDL2_ttf SDL2_image SDL2 harfbuzz freetype box2d pugixml fribidi kissfft-float sqlite3)
# Bad sound files are reported by an exception inside the synthesiser.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

file(GLOB_RECURSE PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
list(FILTER PLATFORM_SOURCES EXCLUDE REGEX "/src/platform/(sdl/sdl_window|sdl/svg_raster|video_encoder)[.]cpp$|/src/platform/ffmpeg/")
add_library(purrlo_platform STATIC ${PLATFORM_SOURCES})
target_include_directories(purrlo_platform PUBLIC src)
target_include_directories(purrlo_platform SYSTEM PUBLIC ${WEB_PREFIX}/include ${WEB_PREFIX}/include/SDL2
                           ${WEB_PREFIX}/include/harfbuzz ${WEB_PREFIX}/include/freetype2 ${WEB_PREFIX}/include/fribidi
                           ${WEB_PREFIX}/include/kissfft)
target_compile_definitions(purrlo_platform PUBLIC FRIBIDI_LIB_STATIC kiss_fft_scalar=float)
# The page keeps the assets at /assets of its own file system, so it names no folder of
# the machine that built it; the node programs read the source tree's.
target_compile_definitions(purrlo_platform PRIVATE PURRLO_SOURCE_ASSETS="/assets")
target_link_directories(purrlo_platform PUBLIC ${WEB_PREFIX}/lib)
target_link_libraries(purrlo_platform PUBLIC ${WEB_LIBS})

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS
  src/game/*.cpp src/shell/*.cpp src/home/*.cpp src/care/*.cpp src/voice/*.cpp src/l10n/*.cpp
  src/menus/*.cpp src/minigames/*.cpp)
add_library(purrlo_game OBJECT ${GAME_SOURCES})
target_link_libraries(purrlo_game PUBLIC purrlo_platform)

# The game's own code keeps full speed (-O3): built for size it would be 0.13 MB smaller
# gzipped, but the task that brings the pet home in the browser 15-20 ms longer. The libraries,
# most of whose code a frame never runs, are built for size (scripts/web/deps.sh).

# SDL's renderer needs no WebGL extension: enabling them all at start costs the
# first frame a tenth of a second on a slow phone (and in software GL).
set(WEB_LINK -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
    # SDL's browser port calls these without asking for them.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_funcs.json)
# The page packs Debian's Noto fonts cut down to the characters the game can draw
# (scripts/web/font_chars.py), every layout feature and hinting instruction kept.
set(FONT_DIR /usr/share/fonts/truetype/noto)
set(FONT_NAMES NotoSans-Regular NotoSans-Bold NotoSansArabic-Regular NotoSansArabic-Bold NotoSansThai-Regular NotoSansThai-Bold)
# Debian's fonttools belongs to the system's python, whatever python comes first on the path.
find_program(SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
file(GLOB_RECURSE FONT_TEXTS CONFIGURE_DEPENDS assets/*.xml assets/*.txt src/*.cpp src/*.h)
# The art generators and notes beside the assets, and the desktop files, stay out.
set(WEB_FILES "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets" "SHELL:--exclude-file *.py" "SHELL:--exclude-file *.md"
    "SHELL:--exclude-file */assets/desktop")
set(FONT_FILES)
foreach(font ${FONT_NAMES})
  list(APPEND FONT_FILES ${CMAKE_BINARY_DIR}/fonts/${font}.ttf)
  list(APPEND WEB_FILES "SHELL:--preload-file ${CMAKE_BINARY_DIR}/fonts/${font}.ttf@/usr/share/fonts/${font}.ttf")
endforeach()
add_custom_command(OUTPUT ${FONT_FILES}
  COMMAND ${SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/web/subset_fonts.py ${CMAKE_SOURCE_DIR} ${FONT_DIR}
          ${CMAKE_BINARY_DIR}/fonts ${FONT_NAMES}
  DEPENDS ${FONT_TEXTS} ${CMAKE_SOURCE_DIR}/scripts/web/subset_fonts.py ${CMAKE_SOURCE_DIR}/scripts/web/font_chars.py
  COMMENT "Cutting the page's fonts down to the game's characters" VERBATIM)
add_custom_target(purrlo_web_fonts DEPENDS ${FONT_FILES})

# The page: index.html, index.js, index.wasm and index.data (the assets and fonts).
add_executable(purrlo src/main.cpp $<TARGET_OBJECTS:purrlo_game>)
set_target_properties(purrlo PROPERTIES OUTPUT_NAME index SUFFIX ".html")
target_link_libraries(purrlo PRIVATE purrlo_game purrlo_platform)
target_compile_definitions(purrlo PRIVATE PURRLO_VERSION="${PROJECT_VERSION}" PURRLO_SOURCE_ASSETS="/assets")
target_link_options(purrlo PRIVATE ${WEB_LINK} ${WEB_FILES} -lidbfs.js -sFORCE_FILESYSTEM=1 -sMINIFY_HTML=0
                    "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ccall']"
                    "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/index.html" "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/shell.js")
# A library rebuilt with other options (scripts/web/deps.sh) links the page again.
set(WEB_LIB_FILES)
foreach(lib ${WEB_LIBS})
  list(APPEND WEB_LIB_FILES ${WEB_PREFIX}/lib/lib${lib}.a)
endforeach()
set_property(TARGET purrlo APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/shell.js ${FONT_FILES}
             ${WEB_LIB_FILES})
add_dependencies(purrlo purrlo_web_fonts)

# The same program for node, on the real file system: headless runs for the trace check.
add_executable(purrlo_node src/main.cpp $<TARGET_OBJECTS:purrlo_game>)
target_link_libraries(purrlo_node PRIVATE purrlo_game purrlo_platform)
target_compile_definitions(purrlo_node PRIVATE PURRLO_VERSION="${PROJECT_VERSION}" PURRLO_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets")
target_link_options(purrlo_node PRIVATE ${WEB_LINK} -sNODERAWFS=1 -sEXIT_RUNTIME=1)
set_property(TARGET purrlo_node APPEND PROPERTY LINK_DEPENDS ${WEB_LIB_FILES})

# The test areas under node (tests that start a child process skip themselves there).
if(PURRLO_WEB_TESTS)
  file(GLOB_RECURSE TEST_SUPPORT CONFIGURE_DEPENDS tests/support/*.cpp)
  # tests/web holds the browser back end's own tests.
  foreach(area platform game shell home care voice l10n menus minigames web)
    file(GLOB_RECURSE AREA_TESTS CONFIGURE_DEPENDS tests/${area}/*.cpp)
    # Its cases mount a small disk in a child process (tests/web/run.sh says so).
    list(FILTER AREA_TESTS EXCLUDE REGEX "/tests/platform/store_recovery_test[.]cpp$")
    if(AREA_TESTS)
      add_executable(test_${area} ${AREA_TESTS} ${TEST_SUPPORT} $<TARGET_OBJECTS:purrlo_game>)
      target_include_directories(test_${area} PRIVATE tests fuzz)
      target_link_libraries(test_${area} PRIVATE purrlo_game purrlo_platform gtest gtest_main)
      target_compile_definitions(test_${area} PRIVATE PURRLO_BINARY="" PURRLO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                               PURRLO_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets")
      # Linked with little optimisation: the tests check behaviour, and each link is long otherwise.
      target_link_options(test_${area} PRIVATE ${WEB_LINK} -sNODERAWFS=1 -sEXIT_RUNTIME=1 -O1)
      set_property(TARGET test_${area} APPEND PROPERTY LINK_DEPENDS ${WEB_LIB_FILES})
    endif()
  endforeach()
endif()
