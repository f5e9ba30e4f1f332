#pragma once

// The text in which the file list is exported: a line for each file, with its path and one more
// field. A field is quoted, as in RFC 4180, only where it would otherwise be misread. Fields hold
// the bytes of the names, so a name that is not UTF-8 comes back as it was.

#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>

#include "engine/Prompter.h"

namespace quillix {

inline constexpr QStringView kFileListFilter =
    u"*.csv (comma separated)|*.csv|*.txt (tab separated)|*.txt|";

struct FileListFile {
    QString path;
    char delimiter;
};

// Completes the extension that the chosen filter asks for. Nothing for an unknown extension.
std::optional<FileListFile> FileListFileFor(const ChosenFile& choice);

void AppendFileListLine(QByteArray& text, const QString& path, const QString& second,
                        char delimiter);

// Calls `take` with the first two fields of every line that has as many.
void ParseFileList(QByteArrayView text, char delimiter,
                   const std::function<void(const QString& path, QString second)>& take);

}  // namespace quillix
