// Loaded ahead of the C library into a child process: every change of a file's mode is refused,
// as a file system that keeps no Unix modes refuses it.
#include <cerrno>
#include <sys/stat.h>

extern "C" {
int chmod(const char*, mode_t)
{
    errno = EPERM;
    return -1;
}
int fchmod(int, mode_t)
{
    errno = EPERM;
    return -1;
}
int fchmodat(int, const char*, mode_t, int)
{
    errno = EPERM;
    return -1;
}
}
