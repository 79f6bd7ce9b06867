# The layers and what each may link. geometry, figure, format and scene are plain C++, and so is
# web, the page's layer, built by emscripten on its own (web/CMakeLists.txt) and checked for its
# includes by scripts/check-layers.sh; document and drawing may use parts of Qt below Widgets; app
# may use everything. monge_layer() records a layer's
# target with the Qt modules it may use, and monge_check_layers(), called once every target is
# known, stops the configure when a layer links (directly or through another target) a Qt
# module it may not.
function(monge_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "QT")
  if(NOT arg_QT)
    # No Qt tool runs on plain C++.
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  endif()
  set_property(GLOBAL APPEND PROPERTY MONGE_LAYERS ${target})
  set_property(GLOBAL PROPERTY MONGE_LAYER_QT_${target} "${arg_QT}")
endfunction()

# Every library TARGET links, directly or through the targets it links.
function(_monge_linked target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue item)
    if(item IN_LIST seen OR NOT TARGET ${item})
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(type ${item} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${item} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${item} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
      # Qt wraps some of its links in generator expressions; the name inside still counts.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      list(APPEND queue ${link})
    endforeach()
  endwhile()
  list(REMOVE_ITEM seen ${target})
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(monge_check_layers)
  get_property(layers GLOBAL PROPERTY MONGE_LAYERS)
  foreach(layer IN LISTS layers)
    get_property(allowed GLOBAL PROPERTY MONGE_LAYER_QT_${layer})
    _monge_linked(${layer} linked)
    foreach(library IN LISTS linked)
      if(library MATCHES "^Qt6::(.+)$")
        set(module ${CMAKE_MATCH_1})
        # Qt's own private helper targets come with the modules that use them.
        if(module MATCHES "^(Platform|GlobalConfig|PlatformCommonInternal|PlatformModuleInternal)")
          continue()
        endif()
        if(NOT module IN_LIST allowed)
          if(allowed)
            string(REPLACE ";" ", " may "${allowed}")
          else()
            set(may "none")
          endif()
          message(FATAL_ERROR "The ${layer} layer links ${library}; the Qt modules it may use: "
                              "${may}.")
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()
