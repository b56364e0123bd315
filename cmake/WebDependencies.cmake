# The libraries for the browser build: SDL2, Bullet and Recast/Detour built for wasm from Debian's
# sources by scripts/setup-web, the header-only ones from Debian's -dev packages, OpenAL and WebGL2
# from emscripten itself. Each gets the target name the desktop build uses, so no module differs.
set(RN_WEB_PREFIX "$ENV{HOME}/.cache/ricochet-ninja-web/wasm" CACHE PATH "Where scripts/setup-web put the wasm libraries")
if(NOT EXISTS ${RN_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "no wasm libraries in ${RN_WEB_PREFIX}: run scripts/setup-web first")
endif()

# Emscripten's own SDL2 port would be downloaded; this one is Debian's SDL 2.26.
add_library(SDL2::SDL2 INTERFACE IMPORTED)
target_include_directories(SDL2::SDL2 SYSTEM INTERFACE ${RN_WEB_PREFIX}/include/SDL2)
target_link_libraries(SDL2::SDL2 INTERFACE ${RN_WEB_PREFIX}/lib/libSDL2.a)

# WebGL2 is linked by emscripten (see the page's link options).
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)

add_library(PkgConfig::BULLET INTERFACE IMPORTED)
target_include_directories(PkgConfig::BULLET SYSTEM INTERFACE ${RN_WEB_PREFIX}/include/bullet)
target_link_libraries(PkgConfig::BULLET INTERFACE ${RN_WEB_PREFIX}/lib/libBulletDynamics.a
                      ${RN_WEB_PREFIX}/lib/libBulletCollision.a ${RN_WEB_PREFIX}/lib/libLinearMath.a)

# Debian ships stb's implementations as libstb.so; here they are compiled in.
add_library(rn_stb STATIC ${PROJECT_SOURCE_DIR}/src/web/StbImplementations.c)
target_include_directories(rn_stb SYSTEM PUBLIC ${RN_WEB_PREFIX}/include/stb)
add_library(PkgConfig::STB ALIAS rn_stb)

add_library(OpenAL::OpenAL INTERFACE IMPORTED)
target_link_options(OpenAL::OpenAL INTERFACE -lopenal)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${RN_WEB_PREFIX}/include)
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${RN_WEB_PREFIX}/include)

add_library(rn_recast INTERFACE)
target_include_directories(rn_recast SYSTEM INTERFACE ${RN_WEB_PREFIX}/include/recastnavigation)
target_link_libraries(rn_recast INTERFACE ${RN_WEB_PREFIX}/lib/libDetourCrowd.a ${RN_WEB_PREFIX}/lib/libDetour.a
                      ${RN_WEB_PREFIX}/lib/libRecast.a)

# The game reads its files with try and catch; the browser's own exceptions are the cheap way.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# libc++ 13 has coroutines only as std::experimental, which clang 14 takes with a warning.
add_compile_options(-Wno-deprecated-experimental-coroutine)
