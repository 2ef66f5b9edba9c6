#pragma once
// Lets GoogleTest print Qt strings as text in failure messages. Included in every test.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Lets a failure message carry a Qt string: EXPECT_TRUE(...) << text.
inline std::ostream& operator<<(std::ostream& os, const QString& text) {
    return os << text.toStdString();
}
