#include <fcntl.h>
#include <sys/stat.h>

#include <QFileInfo>
#include <QMenu>
#include <QMimeData>

#include "e2e/WindowFixture.h"
#include "ui/dialogs/FolderTree.h"

namespace quillix {
namespace {

using namespace test;

struct FilesTable : WindowFixture {
    QString Names(const std::function<bool(PGridNode)>& wanted = {}) {
        return Column(kNameColumn, wanted).join(u' ');
    }
    QString Selected() {
        return Names([](PGridNode row) { return row->Has(vsSelected); });
    }
    QString Marked() {
        return Names([](PGridNode row) { return row->CheckState == csCheckedNormal; });
    }

    void SortBy(int column) {
        Table().Columns().RestoreLayout(QString("%1|3|").arg(column));
        QTest::mouseClick(&Table().Header().Widget(), Qt::LeftButton, {}, QPoint(20, 5));
    }
};

TEST_F(FilesTable, ShowsEveryColumn) {
    const QString path = files.Write("a 07é.TXT", QByteArray(1234, 'x'));
    const std::timespec times[] = {{0, 0}, {946'782'246, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.toUtf8(), times, 0), 0);
    Window().AddPaths({path, "/no/9such//"});
    SetNewNames({"new"});

    const std::pair<int, QStringList> cases[] = {
        {kPathColumn, {path, "/no/9such"}}, {kFolderColumn, {files.Path() + '/', "/no/"}},
        {kSizeColumn, {"1,234", ""}},       {kModifiedColumn, {"2000-01-02 03:04:06", ""}},
        {kExtensionColumn, {".TXT", ""}},   {kNameDigitsColumn, {"07", "9"}},
        {kNameLengthColumn, {"9", "5"}},    {kNewNameLengthColumn, {"3", "0"}},
    };
    for (const auto& [column, texts] : cases)
        EXPECT_EQ(Column(column), texts);
}

TEST_F(FilesTable, SortsByAClickOnTheHeaderAndNumbersFilesInThatOrder) {
    const QString huge = "B99999999999999999999";
    AddFiles({"c10", huge, "a009"});
    SortBy(kNameColumn);
    EXPECT_EQ(Names(), "a009 " + huge + " c10");
    SortBy(kNameDigitsColumn);
    EXPECT_EQ(Names(), "a009 c10 " + huge);
    SortBy(kNameDigitsColumn);
    AddFiles({"d11"});
    EXPECT_EQ(Names(), huge + " d11 c10 a009");

    user.Then(Enters("Serialize", {}));
    Choose("AddRule");
    EXPECT_EQ(Column(kNewNameColumn), (QStringList{"1" + huge, "2d11", "3c10", "4a009"}));
}

TEST_F(FilesTable, TheMenuBarShowsAColumnAtItsFullWidthAndSortsByIt) {
    const QString longName(60, u'b');
    AddFiles({longName, "a"});
    const auto choose = [](QMenu& menu, int column) {
        menu.popup({});
        menu.hide();
        EXPECT_TRUE(menu.actions()[column]->isVisible());
        menu.actions()[column]->trigger();
    };
    QMenu& columns = Table().Columns().Menu();
    ASSERT_TRUE(Child(Window(), "PopupMenu_Files").actions().contains(columns.menuAction()));
    choose(columns, kPathColumn);
    const TTreeGridColumns& header = Table().Header().Columns();
    EXPECT_GT(header[kPathColumn].Width(), header[kNameColumn].Width());

    choose(*Item("Sorting").menu(), kPathColumn);
    EXPECT_EQ(Column(kNameColumn), (QStringList{"a", longName}));
}

TEST_F(FilesTable, AutoSizeLeavesTheSortedColumnItsWholeCaption) {
    Options().AutoSizeTable = false;
    AddFiles({"a"});
    TGridHeader& header = Table().Header();
    QMap<int, int> room;  // the text's room in each column, as the header lays it out
    header.SetOptions(header.Options() + hoOwnerDraw);
    header.OnHeaderDrawQueryElements = [](THeaderPaintInfo&, THeaderPaintElements& elements) {
        elements = {hpeText};
    };
    header.OnAdvancedHeaderDraw = [&](THeaderPaintInfo& info, THeaderPaintElements) {
        room[info.column->Index()] = info.textRect.width();
    };
    const QFontMetrics metrics(header.Font());
    for (const int column : {kNameColumn, kSizeColumn, kExtensionColumn, kNewNameLengthColumn}) {
        Table().Columns().RestoreLayout(QString("0|%1").arg(column));
        header.SetSortColumn(column);
        Choose("AutoSizeColumns");
        room.clear();
        header.Widget().grab();
        const QString caption = header.Columns()[column].Text();
        EXPECT_GE(room.value(column), metrics.horizontalAdvance(caption)) << caption.toStdString();
    }
}

TEST_F(FilesTable, MarksSelectsAndClears) {
    AddFiles({"a.txt", "b.JPG", "c", "long.jpg"});
    user.Enters(".jpg");
    Choose("SelectByExtension");
    EXPECT_EQ(Selected(), "b.JPG long.jpg");
    Choose("InvertMarking");
    EXPECT_EQ(Marked(), "a.txt c");
    user.Enters("4");
    Choose("SelectByFilenameLength");
    Choose("InvertSelection");
    Choose("MarkOnlySelected");
    user.Answers("Total files: \t4\rMarked:   \t1\rSelected: \t1");
    Choose("CountMarkedAndSelectedFiles");

    user.Enters("[a").Answers("'[a' is an invalid mask");
    Choose("MarkByMask");
    user.Enters("?.*");
    Choose("MarkByMask");
    Choose("ClearNotMarked");
    EXPECT_EQ(Names(), "a.txt b.JPG");
    EXPECT_FALSE(Item("RemoveSelectedItems").isEnabled());

    ClickRow(1);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Table().FocusedFile()->GetName(), "a.txt");
    EXPECT_EQ(Status(), "1 files (5 bytes)");
    Choose("ClearAll");
    EXPECT_TRUE(Child(Window(), "StaticText_DragFiles").isVisible());
    EXPECT_EQ(files.Entries().size(), 4);
}

TEST_F(FilesTable, MovesRowsByCommandAndByDragging) {
    AddFiles({"a", "b", "c", "d", "e"});
    ClickRow(0);
    ClickRow(2, Qt::ControlModifier);
    Choose("MoveUp");
    EXPECT_EQ(Names(), "a c b d e");
    Choose("MoveDown");
    EXPECT_EQ(Names(), "b a c d e");

    QWidget* view = Table().viewport();
    QTest::mousePress(view, Qt::LeftButton, {}, CellCenter(1));
    for (const int row : {2, 3, 4})
        QTest::mouseMove(view, CellCenter(row));
    QTest::mouseRelease(view, Qt::LeftButton, {}, CellCenter(4));
    EXPECT_EQ(Names(), "b d e a c");
}

TEST_F(FilesTable, ARenameTakesTheNameThatIsStillBeingTyped) {
    AddFiles({"a"});
    ClickRow(0);
    Press(Qt::Key_F2);
    QTest::keyClicks(Window().focusWidget(), "typed");
    user.Answers("1 file(s) successfuly renamed.");
    Press(Qt::Key_F6);
    EXPECT_EQ(files.Entries(), QStringList{"typed"});
}

TEST_F(FilesTable, TheTableKeysWaitWhileANewNameIsTyped) {
    AddFiles({"a", "b"});
    ClickRow(0);
    Press(Qt::Key_F2);
    QTest::keyClicks(Window().focusWidget(), "typed");
    for (const char* key : {"Ctrl+U", "Ctrl+M", "F2", "Ctrl+A", "Del"}) {
        QTest::keySequence(Window().focusWidget(), QKeySequence(key));
        EXPECT_TRUE(Table().Editing().IsEditing()) << key;
        EXPECT_EQ(Marked(), "a b") << key;
        EXPECT_EQ(Table().FileOf(Row(0))->GetNewName(), "") << key;
    }

    Press(Qt::Key_Escape);
    EXPECT_EQ(Table().FileOf(Row(0))->GetNewName(), "");
    Press(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(Marked(), "b");
}

TEST_F(FilesTable, HighlightsANewNameThatChangesMoreThanTheCase) {
    AddFiles({"a", "b", "c"});
    SetNewNames({"A", "changed", "c"});
    Choose("Highlight");
    const QImage image = Table().viewport()->grab().toImage();
    const auto redPixels = [&](int row) {
        const QRect cell = Table().Cells().GetDisplayRect(Row(row), kNewNameColumn, false);
        int count = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor pixel = image.pixelColor(QPoint(x, y) * image.devicePixelRatio());
                count += pixel.red() > 150 && pixel.green() < 100 && pixel.blue() < 100;
            }
        }
        return count;
    };
    EXPECT_EQ(redPixels(0), 0);
    EXPECT_GT(redPixels(1), 0);
    EXPECT_EQ(redPixels(2), 0);
}

TEST_F(FilesTable, TakesFilesFromTheDialogAPlaylistADropAndTheClipboard) {
    user.Then(Picks(files.Write("picked")));
    Press(Qt::Key_O, Qt::ControlModifier);
    user.Then(Picks(files.Write("list.m3u", "#EXTM3U\nlisted\n")));
    Choose("LoadFiles");

    const QString folder = QString("abcdefghi/").repeated(30);
    QMimeData data;
    data.setData("text/uri-list", "file:///" + folder.toUtf8() + "caf%E9\r\nhttp://host/x\r\n");
    const Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
    QDragEnterEvent enter({}, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QDropEvent drop({}, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&Window(), &enter);
    QApplication::sendEvent(&Window(), &drop);
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    QCoreApplication::processEvents();

    ClickRow(2);
    user.Answers("Operation of Copying and Cutting Files", "Yes");
    Choose("CutFilesToClipboard");
    Press(Qt::Key_V, Qt::ControlModifier);
    const QString dropped = '/' + folder + "caf" + QChar(0xDAE9);
    EXPECT_EQ(Column(kPathColumn),
              (QStringList{files.Path("picked"), files.Path("listed"), dropped, dropped}));
}

TEST_F(FilesTable, TakesCheckedFoldersFromTheBrowseDialogButNeverARoot) {
    files.Write("f/sub/b");
    const auto check = [](QDialog& dialog, const QString& path) {
        auto& tree = Child<FolderTree>(dialog, "TreeView");
        tree.GoTo(path);
        ASSERT_NE(tree.Selected(), nullptr) << path.toStdString();
        tree.Selected()->SetChecked(true);
    };
    user.Then([&](QDialog& dialog) {
        check(dialog, files.Path("f"));
        Click(dialog, "BitBtn_Ok");
    });
    Choose("AddFolder");
    EXPECT_EQ(Column(kPathColumn), QStringList{files.Path("f/sub/b")});

    // The folder stays checked; the root is checked too, but only the folder becomes a row.
    user.Then([&](QDialog& dialog) {
        check(dialog, "/");
        Click(dialog, "CheckBox_AddFilesFromFolders");
        Click(dialog, "CheckBox_IncludeSubfolders");
        Click(dialog, "CheckBox_AddFoldersAsFiles");
        Click(dialog, "BitBtn_Ok");
    });
    Choose("AddFolder");
    EXPECT_EQ(Column(kPathColumn), (QStringList{files.Path("f/sub/b"), files.Path("f")}));
}

TEST_F(FilesTable, ExportsAndImportsTheList) {
    AddFiles({"a,b", "c"});
    SetNewNames({"x", "y,z"});
    user.Then(Picks(home.Path("list.csv")));
    Choose("ExportGlobalFilesAndPreview");
    AddFiles({"later"});

    user.Then([](QDialog& dialog) { dialog.reject(); });
    Choose("ImportGlobalFilesAndPreview");
    // The filter completes this name to one that does not exist.
    user.Then(Picks(home.Write("other.dat"))).Answers("Cannot open file");
    Choose("ImportGlobalFilesAndPreview");
    EXPECT_EQ(Names(), "a,b c later");

    // A preview would replace the names that were read.
    Options().AutoPreviewOnFilesAdded = true;
    user.Then(Picks(home.Path("list.csv")));
    Choose("ImportGlobalFilesAndPreview");
    EXPECT_EQ(Names(), "a,b c");

    user.Then(Picks(home.Path("missing/list.csv"))).Answers("Cannot create");
    Choose("ExportGlobalFilesAndUndo");
    EXPECT_FALSE(QFileInfo::exists(home.Path("missing")));
    EXPECT_EQ(Column(kNewNameColumn), (QStringList{"x", "y,z"}));
}

TEST_F(FilesTable, TrashesWhatItCanAndAsksAboutMany) {
    QStringList names;
    for (int number = 0; number < 10; ++number)
        names += QString::number(number);
    AddFiles(names);
    Window().AddPaths({files.Path("gone")});
    Choose("SelectAll");
    user.Answers("You are about to Execute Shell Action on 11 file(s).", "No");
    Choose("DeleteFiles");
    EXPECT_EQ(files.Entries(), names);

    user.Answers("You are about to", "Yes");
    Choose("DeleteFiles");
    EXPECT_EQ(files.Entries(), QStringList());
    EXPECT_EQ(Names(), "gone");
}

TEST_F(FilesTable, ShowsTheProperties) {
    AddFiles({"a.txt"});
    ASSERT_EQ(chmod(files.Path("a.txt").toUtf8(), 0640), 0);
    ClickRow(0);
    Choose("FileProperties");
    EXPECT_EQ(Child<QLabel>(Window(), "Label_Size").text(), "5 bytes");
    EXPECT_EQ(Child<QLabel>(Window(), "Label_Permissions").text(), "rw-r-----");
}

}  // namespace
}  // namespace quillix
