# One static library per layer of the player. A layer sees only its own
# headers and those of the layers it builds on: each layer gets a folder of
# links to exactly those headers as its include path, so an include that
# points to a higher layer fails to compile ("No such file or directory").
#
#   player_layer(NAME
#                [FOLDERS folder...]   every .cpp and .h of these folders
#                [FILES path...]       single files (paths from the source root)
#                [EXCLUDE path...]     files of FOLDERS that belong elsewhere
#                [DEPENDS layer...])   the layers it builds on
#
# Sources are globbed with CONFIGURE_DEPENDS, so a new file of a folder joins
# its layer at the next build. A layer without sources yet is an interface
# library that still carries its headers and its dependencies.

set(PLAYER_LAYERS_DIR ${CMAKE_BINARY_DIR}/layers)

function(player_layer name)
  cmake_parse_arguments(L "" "" "FOLDERS;FILES;EXCLUDE;DEPENDS" ${ARGN})

  # Step 1: the layer's own files.
  set(files "")
  foreach(folder IN LISTS L_FOLDERS)
    file(GLOB found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
         ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(APPEND files ${found})
  endforeach()
  foreach(path IN LISTS L_FILES)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${path})
      list(APPEND files ${path})
    endif()
  endforeach()
  if(L_EXCLUDE)
    list(REMOVE_ITEM files ${L_EXCLUDE})
  endif()
  set(sources ${files})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  set(headers ${files})
  list(FILTER headers INCLUDE REGEX "\\.h$")

  # Step 2: the include folder: links to the own headers and, through the
  # layers below, theirs. Links left from an earlier configuration go first.
  set(view ${PLAYER_LAYERS_DIR}/${name})
  file(REMOVE_RECURSE ${view})
  set(visible ${headers})
  foreach(dep IN LISTS L_DEPENDS)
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
    target_link_libraries(${name} PUBLIC ${L_DEPENDS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${view})
    target_link_libraries(${name} INTERFACE ${L_DEPENDS})
  endif()
endfunction()
