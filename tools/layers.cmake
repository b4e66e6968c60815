# The game's layers. pd_layer(NAME DIRS folder... DEPS target...) makes one layer: a static library over
# the .cpp files of its folders (a folder's main.cpp is a program and stays out), standing on DEPS, the
# layers right below it and any outside libraries. A layer's files may include its own folders and those
# of every layer it stands on, nothing else of the tree; pd_check_layers(), called once after the last
# layer, holds every file to that at build time.

set_property(GLOBAL PROPERTY PD_LAYERS "")

function(pd_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DIRS;DEPS")
  set(sources)
  foreach(dir IN LISTS arg_DIRS)
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_compile_options(${name} PRIVATE ${PD_WARNINGS})
  target_link_libraries(${name} PUBLIC ${arg_DEPS})
  pd_precompile(${name} layers ${PD_PCH_HEADERS})
  pd_unity(${name} 8)

  set(allowed ${arg_DIRS})
  foreach(dep IN LISTS arg_DEPS)
    get_property(below GLOBAL PROPERTY PD_LAYER_ALLOWED_${dep})
    list(APPEND allowed ${below})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY PD_LAYER_DIRS_${name} ${arg_DIRS})
  set_property(GLOBAL PROPERTY PD_LAYER_ALLOWED_${name} ${allowed})
  set_property(GLOBAL APPEND PROPERTY PD_LAYERS ${name})

  # Every object of the layer, linked with only what it stands on: a call into a layer above is an
  # undefined reference here even when no program of the game pulls that object in.
  add_executable(${name}_link_check ${PROJECT_SOURCE_DIR}/tools/link_check_main.cpp)
  target_link_libraries(${name}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
endfunction()

function(pd_check_layers)
  get_property(layers GLOBAL PROPERTY PD_LAYERS)
  set(manifest "")
  set(files)
  foreach(layer IN LISTS layers)
    get_property(dirs GLOBAL PROPERTY PD_LAYER_DIRS_${layer})
    get_property(allowed GLOBAL PROPERTY PD_LAYER_ALLOWED_${layer})
    string(APPEND manifest "list(APPEND PD_LAYERS ${layer})\nset(PD_DIRS_${layer} ${dirs})\n"
           "set(PD_ALLOWED_${layer} ${allowed})\n")
    foreach(dir IN LISTS dirs)
      file(GLOB_RECURSE dir_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp
           ${PROJECT_SOURCE_DIR}/${dir}/*.h)
      list(APPEND files ${dir_files})
    endforeach()
  endforeach()
  set(manifest_file ${PROJECT_BINARY_DIR}/layers.cmake)
  file(CONFIGURE OUTPUT ${manifest_file} CONTENT "${manifest}" @ONLY)

  set(script ${PROJECT_SOURCE_DIR}/tools/check_includes.cmake)
  set(stamp ${PROJECT_BINARY_DIR}/layers_checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest_file} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -P ${script}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${manifest_file} ${script}
    COMMENT "Checking that each layer includes only the layers below it"
    VERBATIM)
  add_custom_target(layer_check ALL DEPENDS ${stamp})
  # Before anything compiles, so a stray include reads as what it is, not as a link error later.
  foreach(layer IN LISTS layers)
    add_dependencies(${layer} layer_check)
  endforeach()
endfunction()
