#pragma once

#include <cstdint>
#include <memory>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "metatags/BufferedFileReader.h"
#include "metatags/Expansion.h"
#include "platform/Exception.h"
#include "support/Sandbox.h"

namespace quillix::test {

inline const MetaTagOptions kOptions{.dateTimeFormat = "yyyy-mm-dd hh.nn.ss"};

inline QString Fixture(const QString& name) {
    return FixturePath("metatags/fixtures/" + name);
}

inline QByteArray FixtureBytes(const QString& name) {
    QFile file(Fixture(name));
    return file.open(QFile::ReadOnly) ? file.readAll() : throw Exception("No fixture " + name);
}

inline QString Expand(QString name, const QString& path, const MetaTagOptions& options = kOptions) {
    FileMetaTags file(path, options);
    ReplaceMetaTags(name, file);
    return name;
}

// Expands the name for a file with this content.
inline QString ExpandFor(const QString& name, const QByteArray& content,
                         const QString& fileName = "file") {
    const TempFolder folder;
    return Expand(name, folder.Write(fileName, content));
}

inline metatags::TBufferedFileReader ReaderOf(const QByteArray& content) {
    return metatags::TBufferedFileReader(std::make_unique<TMemoryStream>(content));
}

// The message of the error that `action` raises, or "no error".
template <typename Action>
QString ErrorOf(Action action) {
    try {
        action();
    } catch (const Exception& error) {
        return error.Message();
    }
    return "no error";
}

// A literal with its zeros.
template <std::size_t N>
QByteArray Bytes(const char (&literal)[N]) {
    return QByteArray(literal, N - 1);
}

inline QByteArray Little(std::uint64_t number, int size) {
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(number >> (8 * i));
    return bytes;
}

inline QByteArray Big(std::uint64_t number, int size, int bitsPerByte = 8) {
    QByteArray bytes;
    for (int i = size - 1; i >= 0; --i)
        bytes += static_cast<char>((number >> (bitsPerByte * i)) & ((1U << bitsPerByte) - 1));
    return bytes;
}

inline QByteArray Utf16Little(QStringView text) {
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), 2 * text.size());
}

inline QByteArray Patched(QByteArray bytes, qsizetype offset, const QByteArray& patch) {
    return bytes.replace(offset, patch.size(), patch);
}

}  // namespace quillix::test
