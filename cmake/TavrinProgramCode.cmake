# The code that ships in the launcher is optimised for size in the optimised
# builds. Its start is dominated by Qt, SQLite and the X server, not by its
# own code, while every page of the program that is mapped at start counts
# toward its memory: at -Os the program's text is about a third smaller
# (bench/startup-profile.md). Tests, benchmarks and tools keep -O2.
function(tavrin_program_code target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-Os>)
endfunction()
