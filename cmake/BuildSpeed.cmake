# Build-time levers: batched (unity) compilation, the amount of debug information and the
# linker. None of them changes what the programs do.
#
# CI turns batches and line-only debug information on in both of its trees (.ci/run), and
# `make asan` does in the sanitizer tree: the headers and the template code they bring are
# compiled once a batch instead of once a file, which halves a clean build. A developer's
# build/ keeps one file a translation unit, so an edit recompiles that file alone.
include(CheckLinkerFlag)

option(NINEFOLD_UNITY "Compile the libraries and the tests in batches of sources: fast clean builds, slower edits" OFF)
set(NINEFOLD_UNITY_BATCH 8 CACHE STRING "Sources in one batch when NINEFOLD_UNITY is on")
set(NINEFOLD_UNBATCHED "" CACHE STRING "Targets that compile source by source even when NINEFOLD_UNITY is on")
set(NINEFOLD_DEBUG_INFO "" CACHE STRING
  "Debug information: empty keeps the build type's; 'lines' keeps functions, files and lines (enough for sanitizer reports and backtraces); 'none' drops it")
set(NINEFOLD_LINKER "auto" CACHE STRING "Linker: auto (lld when the compiler can use it), lld, mold, or default")

if(NINEFOLD_DEBUG_INFO STREQUAL "lines")
  add_compile_options(-g1)
elseif(NINEFOLD_DEBUG_INFO STREQUAL "none")
  add_compile_options(-g0)
elseif(NOT NINEFOLD_DEBUG_INFO STREQUAL "")
  message(FATAL_ERROR "NINEFOLD_DEBUG_INFO is empty, lines or none, not '${NINEFOLD_DEBUG_INFO}'")
endif()

# lld links the test program in a fraction of the time of the default linker.
if(NINEFOLD_LINKER STREQUAL "auto")
  check_linker_flag(CXX -fuse-ld=lld NINEFOLD_HAVE_LLD)
  if(NINEFOLD_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
elseif(NINEFOLD_LINKER MATCHES "^(lld|mold)$")
  add_link_options(-fuse-ld=${NINEFOLD_LINKER})
elseif(NOT NINEFOLD_LINKER STREQUAL "default")
  message(FATAL_ERROR "NINEFOLD_LINKER is auto, lld, mold or default, not '${NINEFOLD_LINKER}'")
endif()

# A test process of the sanitizer tree starts in about two thirds of the time when its
# executable needs no relocating as it loads, and the test run starts hundreds of them.
if(NINEFOLD_SANITIZE)
  add_link_options(-no-pie)
endif()

# Batches the sources of a target when NINEFOLD_UNITY is on. In a batch, the file-local
# names of its sources (anonymous namespaces, statics) share one translation unit: two
# sources that define the same one do not compile together. Rename one of the two, or
# give one source its own translation unit with ninefold_compile_alone().
function(ninefold_batch target)
  if(NINEFOLD_UNITY AND NOT target IN_LIST NINEFOLD_UNBATCHED)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${NINEFOLD_UNITY_BATCH})
    # GCC takes every source of a batch but the batch file itself for a header, and would
    # report file-local types held by that source's own classes as if a header leaked them.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# Sources that keep a translation unit of their own in batched builds (see ninefold_batch).
# Must be called from the folder whose CMakeLists.txt defines the target.
function(ninefold_compile_alone)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
