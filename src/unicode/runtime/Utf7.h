#pragma once

#include <QByteArray>
#include <QString>

// UTF-7, RFC 2152.

namespace quillix {

struct Utf7Options {
    bool optional = true;  // write the optional direct characters as they are
    bool verbose = false;  // close every base64 run with "-"
};

QByteArray ConvertUTF16toUTF7(QStringView text, Utf7Options options);
// Decodes to the end, and returns false when anything on the way was invalid.
bool ConvertUTF7toUTF16(QByteArrayView bytes, QString& text);

inline QByteArray WideStringToUTF7(QStringView text) {
    return ConvertUTF16toUTF7(text, {});
}

// Raises EUniGeneralError.
QString UTF7ToWideString(QByteArrayView bytes);

}  // namespace quillix
