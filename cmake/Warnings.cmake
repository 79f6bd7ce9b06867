# One place for the warning flags, so that they land on our own targets only, for the desktop's
# build and the web page's alike. CI makes every warning an error, whatever the runner exports.
if(DEFINED ENV{CI})
  set(warnings_as_errors_default ON)
else()
  set(warnings_as_errors_default OFF)
endif()
option(MONGE_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" ${warnings_as_errors_default})

function(monge_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Woverloaded-virtual -Wold-style-cast)
  # GCC 12 warns of overlapping copies inside std::string's own code where it inlines an
  # assignment or a concatenation at -O2 and above (a known false positive of that release, seen
  # in Debian 12's 12.2 on `"r" + std::to_string(N)`); the warning says nothing about our code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(MONGE_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
