// Loaded ahead of the C library into a child process: the process is killed at the rename that
// would commit a save, when the save's temporary already has its name beside the kept file, as a
// crash or a power cut at that moment would leave it.
#include <csignal>
#include <cstdio>

extern "C" {
int rename(const char*, const char*)
{
    std::raise(SIGKILL);
    return -1;
}
int renameat(int, const char*, int, const char*)
{
    std::raise(SIGKILL);
    return -1;
}
int renameat2(int, const char*, int, const char*, unsigned int)
{
    std::raise(SIGKILL);
    return -1;
}
}
