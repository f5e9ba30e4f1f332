#pragma once

#include <ostream>

#include <QByteArray>
#include <QDebug>
#include <QString>

// Let GoogleTest show Qt's strings as text when an expectation fails.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << QDebug::toString(text).toStdString();
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << QDebug::toString(bytes).toStdString();
}
