# The game's libraries from the bottom up: name, source folder under src/,
# and the libraries it uses directly (comma-separated; "-" for none). A
# library's folder takes in its subfolders that no other library names. A
# library includes headers only of the libraries it uses and of theirs, all of
# which stand before it here; tools/check_layers.cmake checks this.
set(SORELUND_LAYERS
  platform           platform           -
  model              model              platform
  ui                 ui                 model
  world              world              ui
  tournament_rules   tournament_rules   ui
  bout_engine        bout/engine        model
  bout_presets       bout/presets       bout_engine
  ai                 ai                 bout_engine
  bout_driver        bout/driver        ai,bout_presets,tournament_rules,ui,world
  schedule           schedule           bout_driver,tournament_rules,world
  persist            persist            bout_engine,schedule,tournament_rules,ui,world
  newworld           newworld           ai,persist,schedule,tournament_rules,world
  records            records            persist,schedule,tournament_rules,world
  people             people             newworld
  screens_wrestlers  screens/wrestlers  persist,schedule,ui
  season             season             people,records,schedule,screens_wrestlers,tournament_rules,ui
  screens_settings   screens/settings   ai,bout_driver,screens_wrestlers,ui,world
  screens_stables    screens/stables    people,screens_settings,screens_wrestlers,season
  screens_records    screens/records    records,screens_stables
  app                app                bout_driver,newworld,screens_records,screens_settings,screens_stables,screens_wrestlers,season)

# Reads SORELUND_LAYERS into SORELUND_LIBRARIES (bottom up) and, for each
# library L, SORELUND_FOLDER_<L> and the list SORELUND_USES_<L>.
macro(sorelund_layers_read)
  set(SORELUND_LIBRARIES "")
  set(_layer_fields ${SORELUND_LAYERS})
  list(LENGTH _layer_fields _layer_count)
  set(_at 0)
  while(_at LESS _layer_count)
    list(GET _layer_fields ${_at} _name)
    math(EXPR _at "${_at} + 1")
    list(GET _layer_fields ${_at} _folder)
    math(EXPR _at "${_at} + 1")
    list(GET _layer_fields ${_at} _uses)
    math(EXPR _at "${_at} + 1")
    list(APPEND SORELUND_LIBRARIES ${_name})
    set(SORELUND_FOLDER_${_name} ${_folder})
    if(_uses STREQUAL "-")
      set(SORELUND_USES_${_name} "")
    else()
      string(REPLACE "," ";" SORELUND_USES_${_name} "${_uses}")
    endif()
  endwhile()
endmacro()

# The library a folder under src/ belongs to, in `out`: the library naming the
# folder or else its nearest ancestor; empty when none does. Needs
# sorelund_layers_read first.
function(sorelund_folder_library folder out)
  set(_at "${folder}")
  while(NOT _at STREQUAL "")
    foreach(lib ${SORELUND_LIBRARIES})
      if(SORELUND_FOLDER_${lib} STREQUAL _at)
        set(${out} ${lib} PARENT_SCOPE)
        return()
      endif()
    endforeach()
    get_filename_component(_at "${_at}" DIRECTORY)
  endwhile()
  set(${out} "" PARENT_SCOPE)
endfunction()
