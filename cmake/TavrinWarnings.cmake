# Our own code builds with warnings on. TAVRIN_WERROR (on in the test
# command and in CI) turns every warning into an error; a user's build with
# a newer compiler that knows a new warning still succeeds.
# GCC 12 reports false buffer overflows for std::vector inserts and byte
# stores once inlined at -O2 (-Wstringop-overflow); that one check is left
# to the sanitizer build, which catches real overflows at run time.
option(TAVRIN_WERROR "Treat compiler warnings as errors" OFF)

function(tavrin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
    -Wshadow -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual
    $<$<BOOL:${TAVRIN_WERROR}>:-Werror>
    $<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overflow>)
endfunction()
