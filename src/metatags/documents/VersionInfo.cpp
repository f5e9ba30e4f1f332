// A version resource is a tree. A node is its length, its value's length and its type, a word each,
// then a zero-terminated key, the value and the child nodes, each of the last two aligned to 4
// bytes.

#include "metatags/documents/VersionInfo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include <QtEndian>

#include "metatags/TagText.h"
#include "metatags/documents/PeResource.h"

namespace quillix::metatags {
namespace {

constexpr std::uint32_t kVersionResourceType = 16;
constexpr qint64 kMaxResourceSize = 65535;  // the root's length is a word
constexpr qsizetype kNodeHeaderSize = 6;
constexpr qsizetype kTranslationSize = 4;

constexpr std::array<QStringView, 10> kKeys{
    u"CompanyName",      u"FileDescription", u"FileVersion",    u"InternalName", u"LegalCopyright",
    u"OriginalFilename", u"ProductName",     u"ProductVersion", u"Comments",     u"LegalTrademarks",
};

struct Node {
    qsizetype length = 0;  // 0 for no node
    QString key;
    QByteArrayView value;  // runs to the node's end: writers differ on the unit of a text's length
    QByteArrayView children;
};

qsizetype WordAt(QByteArrayView bytes, qsizetype offset) {
    return qFromLittleEndian<std::uint16_t>(bytes.data() + offset);
}

QByteArrayView FromAligned(QByteArrayView bytes, qsizetype offset) {
    return bytes.sliced(std::min((offset + 3) / 4 * 4, bytes.size()));
}

Node ParseNode(QByteArrayView bytes) {
    if (bytes.size() < kNodeHeaderSize || WordAt(bytes, 0) < kNodeHeaderSize)
        return {};
    bytes.truncate(std::min(WordAt(bytes, 0), bytes.size()));
    const qsizetype valueLength = WordAt(bytes, 2);
    const QString key = Utf16Text(bytes.sliced(kNodeHeaderSize), QSysInfo::LittleEndian);
    const QByteArrayView rest = FromAligned(bytes, kNodeHeaderSize + 2 * (key.size() + 1));
    return {bytes.size(), key, valueLength > 0 ? rest : QByteArrayView(),
            FromAligned(rest, valueLength)};
}

Node FindChild(const Node& parent, QStringView key) {
    for (QByteArrayView rest = parent.children;;) {
        Node child = ParseNode(rest);
        if (child.length == 0 || key.compare(child.key, Qt::CaseInsensitive) == 0)
            return child;
        rest = FromAligned(rest, child.length);
    }
}

QByteArrayView QueryValue(QByteArrayView resource, std::initializer_list<QStringView> path) {
    Node node = ParseNode(resource);
    for (const QStringView key : path)
        node = FindChild(node, key);
    return node.value;
}

}  // namespace

TVersionInfo::TVersionInfo(TBufferedFileReader& file)
    : info_(ReadPeResource(file, kVersionResourceType, kMaxResourceSize)) {}

QString TVersionInfo::GetValue(QStringView key) const {
    const QByteArrayView translations = QueryValue(info_, {u"VarFileInfo", u"Translation"});
    if (translations.size() < kTranslationSize)
        return {};
    const auto language = static_cast<unsigned>(WordAt(translations, 0));
    const auto codePage = static_cast<unsigned>(WordAt(translations, 2));
    // The code page only names the table: the texts are UTF-16 whatever it says.
    const QString table = QString::asprintf("%.4X%.4X", language, codePage);
    return Utf16Text(QueryValue(info_, {u"StringFileInfo", table, key}), QSysInfo::LittleEndian);
}

QString TVersionInfo::GetKey(VersionKey key) const {
    return GetValue(kKeys.at(static_cast<std::size_t>(key) - 1));
}

}  // namespace quillix::metatags
