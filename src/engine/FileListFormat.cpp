#include "engine/FileListFormat.h"

#include <array>

#include "platform/FileName.h"
#include "platform/Utf8.h"
#include "unicode/runtime/WideStrings.h"
#include "utilities/FileNames.h"

namespace quillix {

namespace {

struct ListKind {
    int filterIndex;
    QStringView extension;
    char delimiter;
};

constexpr std::array kListKinds{ListKind{1, u".csv", ','}, ListKind{2, u".txt", '\t'}};
constexpr char kQuote = '"';

bool HasExtension(const QString& path, const ListKind& kind) {
    return WideSameText(WideSplitNameExt(path).extension, kind.extension);
}

void AppendField(QByteArray& text, const QString& field, char delimiter) {
    const std::optional<QByteArray> name = EncodeFileName(field);
    QByteArray bytes = name ? *name : Narrow(field);
    if (bytes.startsWith(kQuote) || bytes.contains(delimiter) || bytes.contains('\r') ||
        bytes.contains('\n'))
        text += kQuote + bytes.replace("\"", "\"\"") + kQuote;
    else
        text += bytes;
}

class FieldReader {
public:
    FieldReader(QByteArrayView text, char delimiter) : rest_(text), delimiter_(delimiter) {}

    bool AtEnd() const { return rest_.isEmpty(); }

    QByteArrayList ReadLine() {
        QByteArrayList fields;
        do {
            std::optional<QByteArray> quoted = ReadQuoted();
            fields.append(quoted ? *quoted : ReadPlain());
        } while (Skip(delimiter_));
        Skip('\r');
        Skip('\n');
        return fields;
    }

private:
    bool Skip(char byte) {
        const bool isThere = rest_.startsWith(byte);
        if (isThere)
            rest_ = rest_.sliced(1);
        return isThere;
    }

    bool EndsField(qsizetype at) const {
        return at == rest_.size() || rest_[at] == delimiter_ || rest_[at] == '\n' ||
               rest_.sliced(at).startsWith("\r\n");
    }

    QByteArray ReadPlain() {
        qsizetype length = 0;
        while (!EndsField(length))
            ++length;
        const QByteArrayView field = rest_.first(length);
        rest_ = rest_.sliced(length);
        return field.toByteArray();
    }

    // Nothing unless the field is well quoted: a plain one may begin with a quote too.
    std::optional<QByteArray> ReadQuoted() {
        if (!rest_.startsWith(kQuote))
            return std::nullopt;
        qsizetype closing = rest_.indexOf(kQuote, 1);
        while (closing >= 0 && rest_.sliced(closing + 1).startsWith(kQuote))
            closing = rest_.indexOf(kQuote, closing + 2);
        if (closing < 0 || !EndsField(closing + 1))
            return std::nullopt;
        QByteArray field = rest_.sliced(1, closing - 1).toByteArray();
        rest_ = rest_.sliced(closing + 1);
        return field.replace("\"\"", "\"");
    }

    QByteArrayView rest_;
    char delimiter_;
};

}  // namespace

std::optional<FileListFile> FileListFileFor(const ChosenFile& choice) {
    QString path = choice.path;
    for (const ListKind& kind : kListKinds) {
        if (kind.filterIndex == choice.filterIndex && !HasExtension(path, kind))
            path += kind.extension;
    }
    for (const ListKind& kind : kListKinds) {
        if (HasExtension(path, kind))
            return FileListFile{path, kind.delimiter};
    }
    return std::nullopt;
}

void AppendFileListLine(QByteArray& text, const QString& path, const QString& second,
                        char delimiter) {
    AppendField(text, path, delimiter);
    text += delimiter;
    AppendField(text, second, delimiter);
    text += "\r\n";
}

void ParseFileList(QByteArrayView text, char delimiter,
                   const std::function<void(const QString& path, QString second)>& take) {
    for (FieldReader reader(WithoutByteOrderMark(text), delimiter); !reader.AtEnd();) {
        const QByteArrayList fields = reader.ReadLine();
        if (fields.size() >= 2)
            take(DecodeFileName(fields[0]), DecodeFileName(fields[1]));
    }
}

}  // namespace quillix
