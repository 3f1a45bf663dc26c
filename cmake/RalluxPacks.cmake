# The shipped asset packs: each source folder under resources/Packs/ is built
# by the app's pack builder (rallux --build-pack) into the build tree's
# streaming-assets folder, which the app and the tests point the engine's
# streaming-assets path at. The packs are build products, never committed.
# The builder is given the tree's resources, so a build folder anywhere
# (inside the source tree or not) makes them.
set(RALLUX_STREAMING_ASSETS_DIR "${CMAKE_BINARY_DIR}/StreamingAssets")
# The platform folder of the packs: the folder name of the platform the app runs as.
set(RALLUX_PACK_PLATFORM "LinuxPlayer")

# rallux_pack(SOURCE OUT): builds resources/Packs/SOURCE into StreamingAssets/OUT.
function(rallux_pack source out)
  set(folder "${CMAKE_SOURCE_DIR}/resources/Packs/${source}")
  set(file "${RALLUX_STREAMING_ASSETS_DIR}/${out}")
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS "${folder}/*")
  add_custom_command(OUTPUT "${file}"
    COMMAND rallux --build-pack "${folder}" --out "${file}" --resources "${CMAKE_SOURCE_DIR}/resources"
    DEPENDS rallux ${inputs}
    COMMENT "Building the asset pack ${out}"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY RALLUX_PACK_FILES "${file}")
endfunction()

# Voice-overs: one pack per locale folder, "voiceovers.<locale>.engine3d".
file(GLOB voiceover_locales LIST_DIRECTORIES true RELATIVE "${CMAKE_SOURCE_DIR}/resources/Packs/Voiceovers"
     "${CMAKE_SOURCE_DIR}/resources/Packs/Voiceovers/*")
foreach(locale IN LISTS voiceover_locales)
  if(IS_DIRECTORY "${CMAKE_SOURCE_DIR}/resources/Packs/Voiceovers/${locale}")
    string(TOLOWER "${locale}" lower)
    rallux_pack("Voiceovers/${locale}" "Bundles/${RALLUX_PACK_PLATFORM}/voiceovers.${lower}.engine3d")
  endif()
endforeach()
rallux_pack(SpriteMaterials "Bundles/${RALLUX_PACK_PLATFORM}/spritematerials.engine3d")
rallux_pack(Test "Bundles/${RALLUX_PACK_PLATFORM}/testassets.engine3d")

# The downloads' shipped content folder (resources/Downloads/Content): copied
# as it is into the streaming assets' "Content" folder.
file(GLOB_RECURSE shipped_content RELATIVE "${CMAKE_SOURCE_DIR}/resources/Downloads/Content" CONFIGURE_DEPENDS
     "${CMAKE_SOURCE_DIR}/resources/Downloads/Content/*")
foreach(shipped IN LISTS shipped_content)
  set(from "${CMAKE_SOURCE_DIR}/resources/Downloads/Content/${shipped}")
  set(to "${RALLUX_STREAMING_ASSETS_DIR}/Content/${shipped}")
  add_custom_command(OUTPUT "${to}" COMMAND ${CMAKE_COMMAND} -E copy "${from}" "${to}" DEPENDS "${from}"
    COMMENT "Shipping the content file ${shipped}" VERBATIM)
  set_property(GLOBAL APPEND PROPERTY RALLUX_PACK_FILES "${to}")
endforeach()

get_property(rallux_pack_files GLOBAL PROPERTY RALLUX_PACK_FILES)
add_custom_target(rallux_packs ALL DEPENDS ${rallux_pack_files})
