#include "metatags/documents/Email.h"

#include <algorithm>

#include <QByteArray>

#include "platform/Conversions.h"
#include "platform/Utf8.h"

namespace quillix::metatags {
namespace {

// Any file may be asked, and a film has no blank line to stop at.
constexpr qint64 kMaxHeaderSize = 512 * 1024;

QByteArray ReadLine(TBufferedFileReader& file, qint64 end) {
    QByteArray line;
    while (file.Position() < end) {
        const auto byte = static_cast<char>(file.ReadByte());
        if (byte == '\n')
            break;
        line += byte;
    }
    return line;
}

void TakeField(QByteArrayView line, QByteArrayView name, QString& value) {
    if (value.isEmpty() && line.size() > name.size() &&
        line.first(name.size()).compare(name, Qt::CaseInsensitive) == 0)
        value = Widen(Trim(line.sliced(name.size())));
}

}  // namespace

EmailHeader ReadEmailHeader(TBufferedFileReader& file) {
    const qint64 end = std::min(file.Size(), kMaxHeaderSize);
    file.SetPosition(0);
    EmailHeader header;
    while (true) {
        const QByteArray line = Trim(QByteArrayView(ReadLine(file, end)));
        if (line.isEmpty())
            return header;
        TakeField(line, "Date:", header.date);
        TakeField(line, "Subject:", header.subject);
        TakeField(line, "From:", header.sender);
    }
}

}  // namespace quillix::metatags
