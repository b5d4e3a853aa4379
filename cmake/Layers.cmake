# The build refuses a core file that reaches the screens: torvane_core_layer
# marks libraries that must stay below gui/. Configuring fails when one of
# them links a Qt module that draws or a screens' library, even through
# another library; building fails when one of their files includes a header
# of gui/ (or, for core/, of cli/) or of a Qt module that draws, found where
# the compiler finds it however the path is written (a relative path
# included), and linking fails when a header the compiler read for one of
# their objects lies there (where the build keeps its dependency files).

set(TORVANE_DRAWING_QT Gui Widgets PrintSupport Charts OpenGL OpenGLWidgets Svg SvgWidgets Quick Qml)
set(TORVANE_LAYER_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/checklayer.cmake)

# The header names of the drawing Qt modules that are found, one file, made
# once per configure.
set(TORVANE_DRAWING_HEADERS ${PROJECT_BINARY_DIR}/drawing-qt-headers.txt)
# Their folders too, which no header the compiler reads for a core file may
# lie in.
set(_names "")
set(TORVANE_DRAWING_DIRS "")
foreach(module IN LISTS TORVANE_DRAWING_QT)
  if(TARGET Qt6::${module})
    get_target_property(_dirs Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(_dir IN LISTS _dirs)
      if(_dir MATCHES "/Qt${module}$" AND IS_DIRECTORY "${_dir}")
        file(GLOB _headers RELATIVE "${_dir}" "${_dir}/Q*")
        list(APPEND _names ${_headers})
        list(APPEND TORVANE_DRAWING_DIRS ${_dir})
      endif()
    endforeach()
  endif()
endforeach()
list(REMOVE_DUPLICATES _names)
string(REPLACE ";" "\n" _names "${_names}")
file(WRITE ${TORVANE_DRAWING_HEADERS} "${_names}\n")

function(_torvane_collect_links target out)
  set(seen ${${out}})
  get_target_property(direct ${target} LINK_LIBRARIES)
  get_target_property(iface ${target} INTERFACE_LINK_LIBRARIES)
  foreach(item IN LISTS direct iface)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(NOT item OR item MATCHES "-NOTFOUND$" OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    if(item MATCHES "^torvane_" AND TARGET ${item})
      _torvane_collect_links(${item} seen)
    endif()
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(torvane_core_layer)
  foreach(target IN LISTS ARGN)
    set(links "")
    _torvane_collect_links(${target} links)
    foreach(link IN LISTS links)
      foreach(module IN LISTS TORVANE_DRAWING_QT)
        if(link STREQUAL "Qt6::${module}" OR link STREQUAL "Qt::${module}")
          message(FATAL_ERROR "${target} is below the screens but links ${link}")
        endif()
      endforeach()
      if(link MATCHES "^torvane_(ui|help|status_procedures|.*_forms)$")
        message(FATAL_ERROR "${target} is below the screens but links the screens' library ${link}")
      endif()
    endforeach()

    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(folders "")
    foreach(source IN LISTS sources)
      get_filename_component(folder "${dir}/${source}" DIRECTORY)
      list(APPEND folders ${folder})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    set(files "")
    foreach(folder IN LISTS folders)
      file(GLOB found CONFIGURE_DEPENDS "${folder}/*.h" "${folder}/*.cpp")
      list(APPEND files ${found})
    endforeach()
    if(dir MATCHES "/src/core($|/)")
      set(above "${PROJECT_SOURCE_DIR}/src/gui;${PROJECT_SOURCE_DIR}/src/cli")
    else()
      set(above "${PROJECT_SOURCE_DIR}/src/gui")
    endif()
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.layer-checked)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} "-DFILES=${files}" "-DABOVE=${above}" "-DINCLUDES=${PROJECT_SOURCE_DIR}/src"
              "-DDRAWING=${TORVANE_DRAWING_DIRS}" -DHEADERS=${TORVANE_DRAWING_HEADERS}
              -DSTAMP=${stamp} -P ${TORVANE_LAYER_SCRIPT}
      DEPENDS ${files} ${TORVANE_LAYER_SCRIPT} ${TORVANE_DRAWING_HEADERS}
      COMMENT "Checking that ${target} stays below the screens"
      VERBATIM)
    add_custom_target(${target}_layer DEPENDS ${stamp})
    add_dependencies(${target} ${target}_layer)
    # What the compiler read, once it has compiled the objects.
    add_custom_command(TARGET ${target} PRE_LINK
      COMMAND ${CMAKE_COMMAND} "-DDEPFILES=${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir"
              "-DABOVE=${above}" "-DDRAWING=${TORVANE_DRAWING_DIRS}" -P ${TORVANE_LAYER_SCRIPT}
      VERBATIM)
  endforeach()
endfunction()
