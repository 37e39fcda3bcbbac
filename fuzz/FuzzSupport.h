#pragma once

// What the fuzz targets share: the input as Qt bytes, a Qt application object, and a check
// that ends the run like a crash, so that libFuzzer keeps the input that broke a promise.

#include <QByteArray>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "Check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);    \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

inline QByteArray fuzzInput(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// One application object for the whole run, for the code that expects one. It is given only
// the program's name, so that it takes none of libFuzzer's options for its own.
inline void makeFuzzApplication(char *program)
{
    static int argc = 1;
    static char *argv[] = {program, nullptr};
    static QCoreApplication application(argc, argv);
}
