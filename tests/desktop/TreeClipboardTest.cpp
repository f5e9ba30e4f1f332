#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTest>

#include "desktop/Pointer.h"
#include "support/Printers.h"
#include "treeview/exchange/OutlineTree.h"

namespace quillix::test {
namespace {

// Another program on the same display, which reads and fills the clipboard.
QByteArray ReadAsAnotherProgram(const QString& type) {
    QProcess reader;
    reader.start("xclip", {"-selection", "clipboard", "-out", "-target", type});
    EXPECT_TRUE(QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, kPatience));
    return reader.readAllStandardOutput();
}

// Offers the bytes until `paste` has run.
void OfferAsAnotherProgram(const QString& type, const QByteArray& bytes,
                           const std::function<void()>& paste) {
    QProcess writer;
    writer.start("xclip", {"-selection", "clipboard", "-in", "-target", type});
    writer.write(bytes);
    writer.closeWriteChannel();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QMimeData* data = QGuiApplication::clipboard()->mimeData();
            return data && !data->hasFormat(mime::kReference) && data->data(type) == bytes;
        },
        kPatience));
    paste();
    writer.kill();
    writer.waitForFinished();
}

TEST(TreeClipboard, RowsTravelThroughAnotherProgramWhichCannotDamageTheTree) {
    OutlineTree source("a(b) c");
    source.Exchange().ClipboardFormats().Add("Plain text");
    source.Select("ac");
    source.Clipboard().CopyToClipboard();
    EXPECT_EQ(ReadAsAnotherProgram("text/plain"), "a\r\nc\r\n");
    const QByteArray nodes = ReadAsAnotherProgram(mime::kNodes);

    OutlineTree target("x");
    OfferAsAnotherProgram(mime::kNodes, nodes, [&] {
        target.Focus().SetFocusedNode(target["x"]);
        EXPECT_TRUE(target.Clipboard().PasteFromClipboard());
    });
    EXPECT_EQ(target.Outline(), "x(a(b) c)");
    EXPECT_EQ(source.Outline(), "a(b) c");

    OfferAsAnotherProgram(mime::kNodes, QByteArray::fromHex("08000000 01000000 ffffff7f"), [&] {
        EXPECT_THROW(target.Clipboard().PasteFromClipboard(), ETreeGridError);
    });
    EXPECT_EQ(target.Outline(), "x(a(b) c)");
    ExpectConsistent(target);
}

}  // namespace
}  // namespace quillix::test
