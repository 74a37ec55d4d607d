# The libraries of the browser build, from the prefix tools/web/deps.sh fills, under the target
# names the desktop build finds on the system, so the folders' CMakeLists.txt serve both.

set(LH_WEB_DEPS "${PROJECT_SOURCE_DIR}/build-web/deps" CACHE PATH "Prefix of the web build's libraries")
set(deps "${LH_WEB_DEPS}")

# emscripten's libc++ has its coroutine header under another name; exceptions are off by default
# there, and the JSON parser throws; coroutines need tail calls.
include_directories(BEFORE SYSTEM "${PROJECT_SOURCE_DIR}/tools/web/include")
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)

function(lh_web_target name)
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    target_include_directories(${name} INTERFACE "${deps}/include" ${ARGN})
endfunction()

lh_web_target(PkgConfig::SDL2 "${deps}/include/SDL2")
target_link_libraries(PkgConfig::SDL2 INTERFACE
    "${deps}/lib/libSDL2_ttf.a" "${deps}/lib/libSDL2_image.a" "${deps}/lib/libSDL2_mixer.a"
    "${deps}/lib/libSDL2.a" "${deps}/lib/libfreetype.a" "${deps}/lib/libpng16.a"
    "${deps}/lib/libjpeg.a" "${deps}/lib/libz.a")
lh_web_target(box2d::box2d)
target_link_libraries(box2d::box2d INTERFACE "${deps}/lib/libbox2d.a")
lh_web_target(SQLite::SQLite3)
target_link_libraries(SQLite::SQLite3 INTERFACE "${deps}/lib/libsqlite3.a")
lh_web_target(PNG::PNG)
target_link_libraries(PNG::PNG INTERFACE "${deps}/lib/libpng16.a" "${deps}/lib/libz.a")
lh_web_target(JPEG::JPEG)
target_link_libraries(JPEG::JPEG INTERFACE "${deps}/lib/libjpeg.a")
lh_web_target(nlohmann_json::nlohmann_json)
# The page runs on one thread (see platform/core/threading.h): nothing to link.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
# HTTP goes through the browser's fetch (platform/services/web/).
add_library(CURL::libcurl INTERFACE IMPORTED GLOBAL)

# The page: the program, its data package (the fonts, packed by tools/web/build.sh into
# LH_WEB_FONTS) and the shell around the canvas.
set(LH_WEB_FONTS "" CACHE STRING "Font files for the data package, each SOURCE@PATH_IN_PAGE")
function(lh_web_page target)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME "little-helpers" SUFFIX ".js")
    set(flags
        -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
        -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
        -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency
        "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/tools/web/library_functions.json"
        -sENVIRONMENT=web)
    foreach(font IN LISTS LH_WEB_FONTS)
        list(APPEND flags "SHELL:--preload-file ${font}")
    endforeach()
    target_link_options(${target} PRIVATE ${flags})
endfunction()
