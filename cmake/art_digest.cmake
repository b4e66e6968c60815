# The version of the generated pictures that the game keeps in its data folder between runs: a digest of
# the art's sources, so that any change to how a picture is drawn has every kept picture drawn again.
# Configuring again when one of them changes is what keeps the digest true; only the one file that reads
# it is compiled again for it.
file(GLOB PD_ART_SOURCES ${CMAKE_SOURCE_DIR}/frontend/art*.cpp ${CMAKE_SOURCE_DIR}/frontend/art*.h)
list(SORT PD_ART_SOURCES)
set(PD_ART_DIGESTS "")
foreach(source ${PD_ART_SOURCES})
  file(SHA256 ${source} digest)
  string(APPEND PD_ART_DIGESTS ${digest})
endforeach()
string(SHA256 PD_ART_DIGEST "${PD_ART_DIGESTS}")
string(SUBSTRING ${PD_ART_DIGEST} 0 16 PD_ART_DIGEST)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PD_ART_SOURCES})
set_source_files_properties(${CMAKE_SOURCE_DIR}/frontend/art_cache.cpp PROPERTIES COMPILE_DEFINITIONS
                            PD_ART_DIGEST="${PD_ART_DIGEST}")
