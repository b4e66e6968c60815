# Compile time. Most of what each file of the game costs to compile is not its own code: the outside
# headers (SDL, nlohmann-json, GoogleTest, the standard library) it parses, and the inline and template
# code of every header it includes, generated and instrumented by the sanitizers again in every object.
#
# pd_precompile(TARGET GROUP header...) gives TARGET the precompiled header of GROUP. The group's first
# target builds it, the others reuse that one file, so every target of a group must be compiled with the
# same options (the layers are; so are the test programs).
#
# pd_unity(TARGET BATCH) compiles TARGET's files BATCH at a time as one file each, so the shared code is
# generated once a batch. The price: names at file scope, in unnamed namespaces too, must differ across
# the files of a target (a clash stops the build with a plain "redefinition").
#
# PAPERDUEL_PCH=OFF and PAPERDUEL_UNITY=OFF build each file on its own, which is how a missing #include
# still shows (tools/check-clang.sh builds that way).

# ccache caches nothing compiled against a precompiled header unless its sloppiness is set, and its hits
# across worktrees are worth more than the header: with ccache as the launcher the header is off.
set(pd_pch_default ON)
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(pd_pch_default OFF)
endif()
option(PAPERDUEL_PCH "Precompile the outside headers" ${pd_pch_default})
option(PAPERDUEL_UNITY "Compile the layers and the test programs a few files at a time" ON)

# What most files of every layer include, directly or through the engine's headers.
set(PD_PCH_HEADERS
    <SDL.h>
    <nlohmann/json.hpp>
    <algorithm>
    <array>
    <cmath>
    <cstdint>
    <filesystem>
    <functional>
    <map>
    <memory>
    <optional>
    <string>
    <string_view>
    <vector>)

function(pd_precompile target group)
  if(NOT PAPERDUEL_PCH)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY PD_PCH_${group})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY PD_PCH_${group} ${target})
  endif()
endfunction()

function(pd_unity target batch)
  if(NOT PAPERDUEL_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  # g++ takes the files of a batch for headers and warns of every unnamed-namespace type that a class or a
  # coroutine frame of another name holds; in a file of its own that is no fault.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
