#include <sys/resource.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QProcess>

#include "Photos.h"
#include "Ratio.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "treeview/TreeGrid.h"
#include "ui/Application.h"
#include "ui/table/FileColumns.h"
#include "ui/table/FileTable.h"
#include "unicode/runtime/WidePaths.h"

namespace quillix::bench {
namespace {

constexpr char kSettings[] =
    "[Settings]\nValidateOnPreview=0\nDisplayMsgOnSuccessfulRename=0\n"
    "CloseProgramAfterSuccessfulRename=1\nSaveAndLoadDefaultPreset=1\n";
constexpr char kPreset[] = "[Rule0]\nName=RegEx\nConfig=EXPRESSION:IMG_(\\d%2B);REPLACE:$1_IMG\n";

// The real window, in this process, on files that need not exist.
struct Window {
    Window() {
        home.Write("quillix.ini", kSettings);
        home.Write("Presets/[default].qlp", kPreset);
        application.emplace(home.Path("quillix"));
        application->ProcessCommandLine({});
    }

    FileTable& Table() const { return *application->Form_Main.findChild<FileTable*>(); }

    void Load(int count) {
        // Scattered, as a folder lists them.
        for (qint64 i = 0; i < count; ++i)
            application->workspace.RenFiles.AddFile("/photos/" + PhotoName(i * 7919 % count));
        Table().AddRowsForNewFiles();
        Choose("AutoSizeColumns");
    }

    void Choose(const QString& item) const {
        application->Form_Main.findChild<QAction*>("MenuItem_" + item)->trigger();
        QApplication::processEvents();
    }

    test::TempFolder home;
    std::optional<Application> application;
};

void autosize(benchmark::State& state) {
    Window window;
    window.Load(kFileCount);
    window.Choose("Preview");
    FileTable& table = window.Table();

    const auto measureEveryCell = [&] {
        const QFontMetrics metrics = table.fontMetrics();
        for (const int column : {kNameColumn, kNewNameColumn}) {
            int widest = 0;
            for (PGridNode row = table.Walk().GetFirst(); row; row = row->NextSibling)
                widest = std::max(widest, metrics.horizontalAdvance(table.Text(row, column)));
            if (table.Header().Columns()[column].Width() !=
                widest + 2 * table.Appearance().TextMargin + 10)
                state.SkipWithError("wrong width");
        }
    };
    ReportRatio(
        state, [&] { return SecondsOf([&] { table.Columns().AutoSize(); }); },
        [&] { return SecondsOf(measureEveryCell); });
}
RATIO_BENCHMARK(autosize, 2);

// Has no reference. Run it alone for its peak memory to mean something.
void million_files(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        Window window;
        state.counters["load_s"] = SecondsOf([&] { window.Load(1'000'000); });
        state.counters["preview_s"] = SecondsOf([&] { window.Choose("Preview"); });
        state.counters["sort_s"] = SecondsOf([&] {
            window.Table().Header().OnHeaderClick({kNameColumn, Qt::LeftButton});
        });
        state.counters["select_s"] = SecondsOf([&] { window.Choose("SelectAll"); });
        state.counters["clear_s"] = SecondsOf([&] { window.Choose("RemoveSelectedItems"); });
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(million_files)->Iterations(1)->Unit(benchmark::kSecond);

// The built program on an X server, from its start to its exit, against Debian's rename.
void window_rename(benchmark::State& state) {
    const test::TempFolder home;
    const test::TempFolder photos;
    MakePhotos(photos);
    QFile::copy(WideExtractFilePath(ProgramPath()) + "quillix", home.Path("quillix"));
    home.Write("quillix.ini", kSettings);
    home.Write("Presets/[default].qlp", kPreset);

    QProcess server;
    server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset"});
    server.waitForReadyRead();
    const QString display = "DISPLAY=:" + server.readLine().trimmed();

    // The reference takes each change back, which is the same work.
    const auto run = [&](const QString& script, const QString& expected) {
        return SecondsOf([&] {
            RunProgram({"env", display, "QT_QPA_PLATFORM=xcb", "timeout", "60", "sh", "-c", script,
                        "sh", home.Path("quillix"), photos.Path()});
            if (!EntryExists(photos.Path(expected)))
                state.SkipWithError("not renamed");
        });
    };
    ReportRatio(
        state,
        [&] {
            return run(R"("$1" "$2" &
                       until xdotool search --onlyvisible --name '^Quillix$' windowfocus --sync
                       do sleep 0.01; done
                       xdotool key F5 F6; wait)",
                       "000001_IMG holiday_photo.jpg");
        },
        [&] {
            return run(R"(cd "$2"; find . -type f -print0 | rename -0 's/(\d+)_IMG/IMG_$1/')",
                       PhotoName(1));
        });
    server.terminate();
    server.waitForFinished();
}
RATIO_BENCHMARK(window_rename, 2);

}  // namespace
}  // namespace quillix::bench
