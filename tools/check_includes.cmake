# Run by the build (pd_check_layers in tools/layers.cmake): every file in a layer's folders includes, by
# paths from the source root, only the folders its layer may use. MANIFEST names the layers, their folders
# and those allowed; SOURCE_DIR is the source root. Any fault stops the build with one line per include.
cmake_minimum_required(VERSION 3.25)
include(${MANIFEST})

set(tree_dirs)
foreach(layer IN LISTS PD_LAYERS)
  list(APPEND tree_dirs ${PD_DIRS_${layer}})
endforeach()

set(include_line "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"]")
set(faults "")
foreach(layer IN LISTS PD_LAYERS)
  list(JOIN PD_DIRS_${layer} " " own)
  list(JOIN PD_ALLOWED_${layer} " " allowed)
  foreach(dir IN LISTS PD_DIRS_${layer})
    file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${dir}/*.cpp ${SOURCE_DIR}/${dir}/*.h)
    foreach(file IN LISTS files)
      file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "${include_line}")
      foreach(line IN LISTS lines)
        if(NOT line MATCHES "${include_line}")
          continue()
        endif()
        set(path "${CMAKE_MATCH_1}")
        string(REGEX MATCH "^[^/]+" top "${path}")
        if(path MATCHES "^\\.\\./")
          string(APPEND faults "  ${file} includes \"${path}\": include from the source root so the layers show\n")
        elseif(path MATCHES "/" AND top IN_LIST tree_dirs AND NOT top IN_LIST PD_ALLOWED_${layer})
          string(APPEND faults "  ${file} includes \"${path}\", but ${layer} (${own}) may include only ${allowed}\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "An include points up the layers:\n${faults}"
                      "Move what both sides need into a lower layer, or reach the upper one through a hook it "
                      "fills at start-up (as 战斗接口 in battle/outside_links.h does for the battle).")
endif()
