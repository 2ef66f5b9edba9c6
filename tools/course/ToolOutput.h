#pragma once
// How every verb of the course tool answers: one JSON line (or lines) on stdout, messages on
// stderr prefixed with the tool's name, and the exit codes every verb shares.

#include <QByteArray>
#include <QString>
#include <cstdio>

namespace lumeport {

enum ToolExit { Clean = 0, Problems = 1, Unusable = 2 };

inline void PrintOut(const QByteArray& bytes) {
    std::fwrite(bytes.data(), 1, static_cast<size_t>(bytes.size()), stdout);
}

inline void PrintError(const QString& message) {
    const QByteArray bytes = "lumeport-course: " + message.toUtf8() + "\n";
    std::fwrite(bytes.data(), 1, static_cast<size_t>(bytes.size()), stderr);
}

} // namespace lumeport
