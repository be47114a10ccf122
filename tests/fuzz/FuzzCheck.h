#pragma once
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

// A broken promise inside a fuzz target: say which, then abort so that libFuzzer keeps the input
// and the replay program fails.
#define FUZZ_CHECK(condition, what)                                                                \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, qPrintable(QString(what)));    \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace fuzz {

// The input as bytes Qt can read without a copy.
inline QByteArray bytes(const unsigned char* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Drops the log lines the code under test writes for bad input: millions of them would slow the
// run and bury its report.
inline void quiet()
{
    static const bool done = [] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return true;
    }();
    (void)done;
}

} // namespace fuzz
