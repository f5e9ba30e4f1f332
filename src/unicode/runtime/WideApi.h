#pragma once

#include <cstdint>
#include <span>

#include <QString>

#include "unicode/runtime/WideFileSystem.h"

// The system's text interfaces by wide name. The host has only the wide path, so each of these is
// the host's own call, under the result and buffer rules that callers of such interfaces rely on:
// a path that does not fit its buffer gets the size it needs, terminator included, and an empty
// buffer; a module name that does not fit fills the buffer without a terminator. A failure leaves
// its reason in errno. Windows, dialogs and the shell have their own layers above this one.

namespace quillix {

inline constexpr bool Win32PlatformIsUnicode = true;
inline constexpr bool Win32PlatformIsXP = true;

// The one query of character classes.
inline constexpr int CT_CTYPE1 = 1;

// Map each unit in place, as Uni_WideUpperCase does, and return the count.
qsizetype Uni_CharUpperBuffW(std::span<char16_t> text);
qsizetype Uni_CharLowerBuffW(std::span<char16_t> text);
QChar Uni_CharUpperW(QChar unit);
QChar Uni_CharLowerW(QChar unit);

// The class word of each unit of `text`. False, with EINVAL, for another query, or for fewer
// words than units.
bool Uni_GetStringTypeExW(int infoType, QStringView text, std::span<std::uint16_t> types);

// The length written, without the terminator, or the size needed. `filePart`, when given, points
// at the last component in the buffer, or is null when there is none or nothing was written.
qsizetype Uni_GetFullPathNameW(const QString& path, std::span<char16_t> buffer,
                               char16_t** filePart = nullptr);
// There are no short names: the path itself, when something is there; else 0.
qsizetype Uni_GetShortPathNameW(const QString& path, std::span<char16_t> buffer);
// Of a library that dlopen returned, or of the program for null.
qsizetype Uni_GetModuleFileNameW(void* module, std::span<char16_t> buffer);

inline int Uni_GetFileAttributesW(const QString& path) {
    return WideFileGetAttr(path);
}
// Only the read-only bit can be changed: hidden is a matter of the name.
inline bool Uni_SetFileAttributesW(const QString& path, int attributes) {
    return WideFileSetReadOnly(path, attributes & faReadOnly);
}
inline bool Uni_CreateDirectoryW(const QString& path) {
    return WideCreateDir(path);
}
inline bool Uni_DeleteFileW(const QString& path) {
    return WideDeleteFile(path);
}
inline bool Uni_SetCurrentDirectoryW(const QString& path) {
    return WideSetCurrentDir(path);
}

}  // namespace quillix
