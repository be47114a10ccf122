#pragma once
#include <QString>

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

} // namespace fuzz
