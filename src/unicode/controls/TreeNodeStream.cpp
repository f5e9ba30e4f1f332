#include "unicode/controls/TreeNodeStream.h"

#include <QDataStream>
#include <QIODevice>

#include "platform/Exception.h"
#include "platform/Utf8.h"
#include "unicode/controls/UniTreeView.h"

namespace quillix {
namespace {

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";
constexpr qsizetype kMaxTextBytes = 255;
constexpr quint32 kFixedRecordSize = 25;
constexpr int kMaxDepth = 1000;

QByteArray EncodeText(const QString& text) {
    for (QString kept = text.left(kMaxTextBytes);; kept.chop(1)) {
        const bool splitsPair = !kept.isEmpty() && kept.back().isHighSurrogate();
        QByteArray bytes = kByteOrderMark.toByteArray() + Narrow(kept);
        if (bytes.size() <= kMaxTextBytes && !splitsPair)
            return bytes;
    }
}

QString DecodeText(const QByteArray& bytes) {
    return Widen(bytes.startsWith(kByteOrderMark) ? bytes.mid(kByteOrderMark.size()) : bytes);
}

void WriteNode(QDataStream& out, const TUniTreeNode& node) {
    const QByteArray text = EncodeText(node.Text());
    const auto length = static_cast<quint8>(text.size());
    out << kFixedRecordSize + length << node.ImageIndex << node.SelectedIndex << node.StateIndex
        << node.OverlayIndex << node.Data.toUInt() << node.Count() << length;
    out.writeRawData(text.constData(), length);
    for (int i = 0; i < node.Count(); ++i)
        WriteNode(out, *node.Item(i));
}

void Require(bool condition) {
    if (!condition)
        throw EReadError("Stream read error");
}

void ReadNodes(QDataStream& in, TUniTreeNodes& nodes, TUniTreeNode* parent, quint32 count,
               int depth) {
    Require(in.status() == QDataStream::Ok && depth <= kMaxDepth);
    for (; count > 0; --count) {
        TUniTreeNode& node = nodes.AddChild(parent, {});
        quint32 size = 0;
        quint32 data = 0;
        quint32 children = 0;
        quint8 length = 0;
        in >> size >> node.ImageIndex >> node.SelectedIndex >> node.StateIndex >>
            node.OverlayIndex >> data >> children >> length;
        const QByteArray text = in.device()->read(length);
        Require(text.size() == length && size == kFixedRecordSize + length);
        node.Data = data;
        node.SetText(DecodeText(text));
        ReadNodes(in, nodes, &node, children, depth + 1);
    }
}

}  // namespace

QByteArray WriteUtf8Data(const TUniTreeView& tree) {
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << tree.topLevelItemCount();
    for (auto* node = tree.Items().GetFirstNode(); node; node = node->getNextSibling())
        WriteNode(out, *node);
    return data;
}

void ReadUtf8Data(TUniTreeView& tree, const QByteArray& data) {
    QDataStream in(data);
    in.setByteOrder(QDataStream::LittleEndian);
    quint32 count = 0;
    in >> count;
    tree.Items().Clear();
    ReadNodes(in, tree.Items(), nullptr, count, 0);
}

}  // namespace quillix
