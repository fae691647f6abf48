# velmarot_layer(TARGET FOLDER): TARGET's sources include their own headers as "FOLDER/X.h", and
# so do the targets that link it; nothing else of the source tree is reachable through it. Each
# layer's folder is linked into a root of its own in the build tree, so a layer that reaches past
# its neighbours does not compile.
function(velmarot_layer target folder)
  set(root ${CMAKE_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
