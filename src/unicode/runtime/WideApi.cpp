#include "unicode/runtime/WideApi.h"

#include <algorithm>
#include <cerrno>

#include "platform/CaseMapping.h"
#include "unicode/runtime/CharClasses.h"
#include "unicode/runtime/WidePaths.h"

namespace quillix {
namespace {

template <typename Map>
qsizetype MapInPlace(std::span<char16_t> text, Map map) {
    for (char16_t& unit : text)
        unit = map(QChar(unit)).unicode();
    return std::ssize(text);
}

// Copies the text with its terminator when it fits; otherwise leaves the buffer empty and returns
// the size needed.
qsizetype CopyPath(const QString& path, std::span<char16_t> buffer) {
    if (std::ssize(buffer) <= path.size()) {
        if (!buffer.empty())
            buffer[0] = u'\0';
        return path.size() + 1;
    }
    std::copy_n(path.utf16(), path.size() + 1, buffer.begin());
    return path.size();
}

}  // namespace

qsizetype Uni_CharUpperBuffW(std::span<char16_t> text) {
    return MapInPlace(text, Uni_CharUpperW);
}

qsizetype Uni_CharLowerBuffW(std::span<char16_t> text) {
    return MapInPlace(text, Uni_CharLowerW);
}

QChar Uni_CharUpperW(QChar unit) {
    return UpperUnit(unit);
}

QChar Uni_CharLowerW(QChar unit) {
    return LowerUnit(unit);
}

bool Uni_GetStringTypeExW(int infoType, QStringView text, std::span<std::uint16_t> types) {
    if (infoType != CT_CTYPE1 || std::ssize(types) < text.size()) {
        errno = EINVAL;
        return false;
    }
    std::transform(text.begin(), text.end(), types.begin(),
                   [](QChar unit) { return GetWideCharType(unit); });
    return true;
}

qsizetype Uni_GetFullPathNameW(const QString& path, std::span<char16_t> buffer,
                               char16_t** filePart) {
    const QString full = WideExpandFileName(path);
    if (full.isEmpty()) {
        errno = path.isEmpty() ? EINVAL : ENOENT;
        return 0;
    }
    const qsizetype length = CopyPath(full, buffer);
    if (filePart) {
        const qsizetype name = WideExtractFilePath(full).size();
        *filePart = length == full.size() && name < full.size() ? buffer.data() + name : nullptr;
    }
    return length;
}

qsizetype Uni_GetShortPathNameW(const QString& path, std::span<char16_t> buffer) {
    const QString shortPath = WideExtractShortPathName(path);
    if (shortPath.isEmpty()) {
        errno = ENOENT;
        return 0;
    }
    return CopyPath(shortPath, buffer);
}

qsizetype Uni_GetModuleFileNameW(void* module, std::span<char16_t> buffer) {
    QString name;
    try {
        name = WideGetModuleFileName(module);
    } catch (const EOSError&) {
        return 0;
    }
    if (std::ssize(buffer) > name.size())
        return CopyPath(name, buffer);
    std::copy_n(name.utf16(), buffer.size(), buffer.begin());
    errno = ENOBUFS;
    return std::ssize(buffer);
}

}  // namespace quillix
