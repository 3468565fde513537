/* Writes the wall clock time it was started at, in microseconds since the
 * epoch, to the file named by its first argument (through a temporary
 * file, so that a reader never sees half of it), and ends. */
#include <stdio.h>
#include <time.h>

int main(int argc, char **argv)
{
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    if (argc < 2)
        return 2;
    char part[4096];
    snprintf(part, sizeof part, "%s.part", argv[1]);
    FILE *file = fopen(part, "w");
    if (file == NULL)
        return 1;
    fprintf(file, "%lld\n", (long long)now.tv_sec * 1000000LL + now.tv_nsec / 1000);
    if (fclose(file) != 0)
        return 1;
    return rename(part, argv[1]) == 0 ? 0 : 1;
}
