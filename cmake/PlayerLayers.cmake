# One static library per layer of the player, and one folder per layer. A
# layer sees only its own headers and those of the layers it builds on: each
# layer gets a folder of links to exactly those headers as its include path,
# so an include that points to a higher layer fails to compile ("No such file
# or directory").
#
#   player_layer(FOLDER [DEPENDS folder...])
#
# makes the library player_FOLDER of every .cpp and .h in FOLDER/, on the
# layers of the folders it depends on. One rule: a folder's main.cpp is its
# program, never part of its library.
#
# Sources are globbed with CONFIGURE_DEPENDS, so a new file of a folder joins
# its layer at the next build. A layer without sources yet is an interface
# library that still carries its headers and its dependencies.

set(PLAYER_LAYERS_DIR ${CMAKE_BINARY_DIR}/layers)

function(player_layer folder)
  cmake_parse_arguments(L "" "" "DEPENDS" ${ARGN})
  set(name player_${folder})
  set(deps "")
  foreach(dep IN LISTS L_DEPENDS)
    list(APPEND deps player_${dep})
  endforeach()

  # Step 1: the layer's own files.
  file(GLOB files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  list(REMOVE_ITEM files ${folder}/main.cpp)
  set(sources ${files})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  set(headers ${files})
  list(FILTER headers INCLUDE REGEX "\\.h$")

  # Step 2: the include folder: links to the own headers and, through the
  # layers below, theirs. Links left from an earlier configuration go first.
  set(view ${PLAYER_LAYERS_DIR}/${name})
  file(REMOVE_RECURSE ${view})
  set(visible ${headers})
  foreach(dep IN LISTS deps)
    get_property(dep_headers GLOBAL PROPERTY PLAYER_LAYER_HEADERS_${dep})
    list(APPEND visible ${dep_headers})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  foreach(header IN LISTS visible)
    get_filename_component(dir ${view}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${header} ${view}/${header} SYMBOLIC)
  endforeach()
  file(MAKE_DIRECTORY ${view})
  set_property(GLOBAL PROPERTY PLAYER_LAYER_HEADERS_${name} ${visible})

  # Step 3: the library.
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_compile_options(${name} PRIVATE ${PLAYER_WARNINGS})
    target_link_libraries(${name} PUBLIC ${deps})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${view})
    target_link_libraries(${name} INTERFACE ${deps})
  endif()
endfunction()
