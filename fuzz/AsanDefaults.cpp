// ASan defaults linked into every fuzz target; ASAN_OPTIONS still overrides them.
//
// malloc_context_size=2: ASan records a stack for every allocation with its
// frame-pointer unwinder and keeps each distinct stack for good in its stack
// depot. Debian's libQt6Core is built without frame pointers, so when Qt
// allocates (QArrayData::allocate under every QString and QList that grows)
// the unwinder takes whatever rbp holds in Qt for a frame. Often that points
// at a QString on our stack, and the "return address" it reads there is the
// string's heap pointer: a new stack for many allocations of every run. The
// depot then grew without bound (fuzz_shell_words: 3.7 million stacks and
// about 200 MB after 200k executions, out of memory before a million),
// reachable memory that LeakSanitizer never reports. For what Qt allocates,
// the first two frames (the allocator and its caller in Qt) are all that is
// true in such a stack; our own allocations lose their deeper callers. Two
// frames keep the depot flat at full speed. fast_unwind_on_malloc=0 would
// give true stacks but runs about ten times slower, so use it to look at a
// reproducer:
//
//   ASAN_OPTIONS=malloc_context_size=30:fast_unwind_on_malloc=0 build-fuzz/fuzz/fuzz_<target> <reproducer>
//
// Where an error happened is unwound in full either way.
#include <sanitizer/asan_interface.h>

extern "C" const char *__asan_default_options()
{
    return "malloc_context_size=2";
}
