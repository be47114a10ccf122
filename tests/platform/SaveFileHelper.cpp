// Saves one file under a limit on how large a file this process may write, the way a disk that fills
// up midway stops a save: past the limit writes fail with EFBIG ("File too large") instead of the
// process being killed. Prints the reason of a failed save; exits 0 when saved, 1 when not.
//   save_file_helper <path> <bytes> <limit>
#include "platform/Files.h"

#include <QString>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    std::signal(SIGXFSZ, SIG_IGN);
    const rlim_t limit = rlim_t(std::strtoll(argv[3], nullptr, 10));
    const rlimit fileSize{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
        return 3;
    QString error;
    const bool saved = platform::Files::save(QString::fromLocal8Bit(argv[1]),
                                             QByteArray(qsizetype(std::strtoll(argv[2], nullptr, 10)), 'n'), &error);
    std::printf("%s\n", error.toLocal8Bit().constData());
    return saved ? 0 : 1;
}
