# The application's code, linked once into one shared library, bin/libtrelmane_app_code.so, which
# data/app.so, every test and every benchmark link instead of a static copy of their own: linked
# into each of them, it made most of the build's link time and of its disk. One copy in a process
# also means one registration of each QML module and one instance of each static.
#
# The app's libraries go on naming each other, and tests and benchmarks go on naming the ones
# they use (trelmane_screens, trelmane_coreplugin, ...); trelmane_app_library() puts the shared
# library in their place.

# Has the targets compile eight files at a time: the headers and templates the files share are
# then read and instantiated once a batch, which took the app's compile time to about a third.
# The files' own helpers therefore have names of their own, even in an unnamed namespace.
function(trelmane_compile_in_batches)
  foreach(target IN LISTS ARGN)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    # GCC takes a file the batch includes for a header, and says that a coroutine's frame
    # holding a type of that file (a lambda, a logging category) has no linkage.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endforeach()
endfunction()

# The static libraries under app/ that the given libraries link, themselves among them.
function(trelmane_app_static_libraries out)
  set(pending ${ARGN})
  set(found "")
  while(pending)
    list(POP_FRONT pending library)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
    if(library IN_LIST found OR NOT TARGET ${library})
      continue()
    endif()
    get_target_property(type ${library} TYPE)
    get_target_property(dir ${library} SOURCE_DIR)
    if(NOT type STREQUAL STATIC_LIBRARY OR NOT dir MATCHES "^${PROJECT_SOURCE_DIR}/app(/|$)")
      continue()
    endif()
    list(APPEND found ${library})
    get_target_property(links ${library} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The targets defined in `dir` and the folders below it.
function(trelmane_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    trelmane_targets_below(${subdir} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# `property` of `target` with each of `libraries` replaced by trelmane_app_code; true in `changed`
# when one was there.
function(trelmane_replace_app_libraries target property libraries changed)
  get_target_property(links ${target} ${property})
  set(${changed} FALSE PARENT_SCOPE)
  if(NOT links)
    return()
  endif()
  set(result "")
  set(replaced FALSE)
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" name "${link}")
    if(name IN_LIST libraries)
      string(REPLACE "${name}" trelmane_app_code link "${link}")
      set(replaced TRUE)
      if(link IN_LIST result)
        continue()
      endif()
    endif()
    list(APPEND result "${link}")
  endforeach()
  if(replaced)
    set_target_properties(${target} PROPERTIES ${property} "${result}")
    set(${changed} TRUE PARENT_SCOPE)
  endif()
endfunction()

# Has `target` link trelmane_app_code instead of any of `libraries`.
function(trelmane_use_app_code target libraries)
  trelmane_replace_app_libraries(${target} LINK_LIBRARIES "${libraries}" direct)
  trelmane_replace_app_libraries(${target} INTERFACE_LINK_LIBRARIES "${libraries}" passed_on)
  if(direct OR passed_on)
    # Inline variables (the providers) and the static locals of inline functions must be the
    # library's, not hidden copies of the user's own.
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET default VISIBILITY_INLINES_HIDDEN OFF)
  endif()
endfunction()

# trelmane_app_library(MODULE <target> DIRECTORIES <dir>...): the code of the application module
# <target> but its own sources, as trelmane_app_code, linked by <target> and by the targets in
# <dir>s instead of the static libraries they name.
function(trelmane_app_library)
  cmake_parse_arguments(arg "" "MODULE" "DIRECTORIES" ${ARGN})
  get_target_property(module_links ${arg_MODULE} LINK_LIBRARIES)
  trelmane_app_static_libraries(libraries ${module_links})

  # Whatever the module, a test or a benchmark names of the app is found in the shared library,
  # so its code is compiled with every symbol visible.
  set_target_properties(${libraries} PROPERTIES CXX_VISIBILITY_PRESET default VISIBILITY_INLINES_HIDDEN OFF)
  trelmane_compile_in_batches(${libraries})
  # The libraries compiled with what trelmane_core shows its users share its precompiled headers.
  foreach(library IN LISTS libraries)
    get_target_property(links ${library} LINK_LIBRARIES)
    trelmane_app_static_libraries(used ${links})
    if(TRELMANE_PRECOMPILED_HEADERS_OWNER IN_LIST used)
      trelmane_use_precompiled_headers(${library})
    endif()
  endforeach()

  add_library(trelmane_app_code SHARED)
  set_target_properties(trelmane_app_code PROPERTIES AUTOMOC OFF)
  foreach(library IN LISTS libraries)
    # Every object of each library, and through the libraries themselves what they bring along
    # (the QML modules' caches, resources and plugin imports, Qt, QCoro, the platform library).
    target_sources(trelmane_app_code PRIVATE $<TARGET_OBJECTS:${library}>)
    target_link_libraries(trelmane_app_code PRIVATE ${library})
    # Their users see what the libraries show theirs.
    foreach(usage INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
      get_target_property(value ${library} INTERFACE_${usage})
      if(value)
        set_property(TARGET trelmane_app_code APPEND PROPERTY INTERFACE_${usage} "${value}")
      endif()
    endforeach()
    get_target_property(links ${library} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links)
      if(TARGET ${link} AND NOT link IN_LIST libraries)
        target_link_libraries(trelmane_app_code INTERFACE ${link})
      endif()
    endforeach()
  endforeach()

  trelmane_use_app_code(${arg_MODULE} "${libraries}")
  get_property(added DIRECTORY PROPERTY SUBDIRECTORIES)
  foreach(dir IN LISTS arg_DIRECTORIES)
    cmake_path(ABSOLUTE_PATH dir)
    if(NOT dir IN_LIST added)
      continue()
    endif()
    trelmane_targets_below(${dir} targets)
    foreach(target IN LISTS targets)
      trelmane_use_app_code(${target} "${libraries}")
    endforeach()
  endforeach()
endfunction()
