# Sources are globbed, so that a new file edits no list.

set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <stdexcept> <string>
    <string_view> <tuple> <unordered_map> <vector> <fmt/core.h> <glm/ext/quaternion_float.hpp> <glm/geometric.hpp>
    <glm/mat4x4.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)

# Makes src/<folder> an object library and adds it to SOURCE_FOLDERS.
function(add_source_folder folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_library(${folder} OBJECT ${sources})
  target_link_libraries(${folder} PUBLIC common)
  target_precompile_headers(${folder} PRIVATE ${COMMON_HEADERS})
  if(NOT folder STREQUAL "platform")
    # The game's own rules take little of a frame; they compile much faster this way.
    target_compile_options(${folder} PRIVATE $<$<CONFIG:Release>:-Og>)
  endif()
  set(SOURCE_FOLDERS ${SOURCE_FOLDERS} ${folder} PARENT_SCOPE)
endfunction()

# Makes a program of its own sources and the whole game.
function(add_program name)
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE tools)
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-Og>)
  target_compile_definitions(${name} PRIVATE GAME_VERSION="${PROJECT_VERSION}")
  target_link_libraries(${name} PRIVATE ${SOURCE_FOLDERS} CLI11::CLI11)
endfunction()
