#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include <QRegularExpression>

#include "Photos.h"
#include "Ratio.h"
#include "engine/Preview.h"
#include "engine/Prompter.h"
#include "engine/RenFiles.h"
#include "engine/Renaming.h"
#include "engine/Settings.h"
#include "engine/rules/RuleRegistry.h"
#include "support/Sandbox.h"

namespace quillix::bench {
namespace {

// Empty files on disk, and the list of them with a new name for each.
struct PhotoFolder {
    PhotoFolder() {
        MakePhotos(temp);
        files.AddFolder(temp.Path(), {});
        for (const auto& file : files) {
            const QString newName = "x_" + file->GetName();
            paths.push_back(file->GetFullPath().toStdString());
            newPaths.push_back((file->GetPath() + newName).toStdString());
            file->SetNewName(newName);
        }
    }

    test::TempFolder temp;
    TRenFiles files;
    std::vector<std::string> paths;
    std::vector<std::string> newPaths;
};

void Require(benchmark::State& state, bool holds) {
    if (!holds)
        state.SkipWithError("wrong result");
}

int ListAndStat(const std::string& folder) {
    int count = 0;
    DIR* entries = opendir(folder.c_str());
    std::string path;
    while (const dirent* entry = readdir(entries)) {
        struct stat status {};
        path.assign(folder).append("/").append(entry->d_name);
        count += lstat(path.c_str(), &status) == 0;
    }
    closedir(entries);
    return count;
}

void add_folder(benchmark::State& state) {
    const PhotoFolder photos;
    const QString& folder = photos.temp.Path();
    ReportRatio(
        state,
        [&] {
            TRenFiles files;
            const double seconds = SecondsOf([&] { files.AddFolder(folder, {}); });
            Require(state, files.Count() == kFileCount);
            return seconds;
        },
        [&] {
            return SecondsOf([&] { benchmark::DoNotOptimize(ListAndStat(folder.toStdString())); });
        });
}
RATIO_BENCHMARK(add_folder, 5);

TRules FiveRules(const RuleRegistry& registry) {
    TRules rules;
    for (const auto& [name, config] : {
             std::pair{"Replace", "TEXTWHAT:HOLIDAY;TEXTWITH:trip;WHICH:3;SKIPEXTENSION:1"},
             {"CleanUp", "BRACKETSROUND:1;SPACESUNDERSCORE:1;SPACESFIX:1;SKIPEXTENSION:1"},
             {"Case", "WHAT:3;SKIPEXTENSION:1"},
             {"Insert", "TEXT:2024+;WHERE:1"},
             {"Serialize", "TYPE:1;WHERE:3;INDEX:1;STEP:1;PADTOLENGTH:1;PADTOLENGTHVALUE:6"},
         })
        rules.push_back(registry.CreateRule(name, config));
    return rules;
}

std::size_t BytesAllocated() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// Also reports `record_bytes`, what a record with its new name takes of the heap.
void preview_five_rules(benchmark::State& state) {
    SilentPrompter prompter;
    const RuleRegistry registry(prompter);
    const TRules rules = FiveRules(registry);

    const std::size_t bytesBefore = BytesAllocated();
    TRenFiles files;
    for (int number = 0; number < kFileCount; ++number)
        files.AddFile("/nowhere/Pictures/" + PhotoName(number));
    ApplyRules(files, rules, {});
    state.counters["record_bytes"] =
        static_cast<double>(BytesAllocated() - bytesBefore) / kFileCount;
    Require(state, files.GetFile(0).GetNewName() == u"2024 Img 000000 Trip Photo000001.jpg");

    const QRegularExpression pattern("holiday", QRegularExpression::CaseInsensitiveOption);
    const QString replacement = "trip";
    QStringList replaced(kFileCount);
    const auto replaceInEach = [&] {
        for (int i = 0; i < kFileCount; ++i)
            replaced[i] = QString(files.GetFile(i).GetName()).replace(pattern, replacement);
    };
    ReportRatio(
        state, [&] { return SecondsOf([&] { ApplyRules(files, rules, {}); }); },
        [&] { return SecondsOf(replaceInEach); });
}
RATIO_BENCHMARK(preview_five_rules, 10);

void validate(benchmark::State& state) {
    PhotoFolder photos;
    const auto statEach = [&] {
        struct stat status {};
        for (const std::string& path : photos.newPaths)
            benchmark::DoNotOptimize(lstat(path.c_str(), &status));
    };
    ReportRatio(
        state, [&] { return SecondsOf([&] { Require(state, photos.files.ValidateAll()); }); },
        [&] { return SecondsOf(statEach); });
}
RATIO_BENCHMARK(validate, 5);

// We rename the files and the reference renames them back, so no round needs a new folder.
void rename(benchmark::State& state) {
    PhotoFolder photos;
    SilentPrompter prompter;
    const auto renameBack = [&] {
        for (int i = 0; i < kFileCount; ++i) {
            Require(state, renameat2(AT_FDCWD, photos.newPaths[i].c_str(), AT_FDCWD,
                                     photos.paths[i].c_str(), RENAME_NOREPLACE) == 0);
        }
    };
    ReportRatio(
        state,
        [&] {
            TRenFiles files;
            for (const auto& file : photos.files)
                files.AddItem(std::make_unique<TRenFile>(*file));
            return SecondsOf([&] { Require(state, RenameFiles(files, {}, prompter).failed == 0); });
        },
        [&] { return SecondsOf(renameBack); });
}
RATIO_BENCHMARK(rename, 2);

// What a list of files costs a file, at a million files over a tenth of that: 1 for linear time,
// 1.2 for n log n, 10 for quadratic. The files need not exist, so each step still asks the disk.
constexpr int kManyFiles = 1'000'000;
constexpr int kGrowth = kManyFiles / kFileCount;

struct ListSteps {
    double add = 0;
    double preview = 0;
    double validate = 0;
    double sort = 0;
    double remove = 0;

    double Total() const { return add + preview + validate + sort + remove; }
};

constexpr std::array kListSteps{
    std::pair{"add", &ListSteps::add}, std::pair{"preview", &ListSteps::preview},
    std::pair{"validate", &ListSteps::validate}, std::pair{"sort", &ListSteps::sort},
    std::pair{"remove", &ListSteps::remove}};

// Of each step, the best time seen.
void KeepBest(ListSteps& best, const ListSteps& steps) {
    for (const auto& [name, step] : kListSteps) {
        if (best.*step == 0 || steps.*step < best.*step)
            best.*step = steps.*step;
    }
}

ListSteps TimeListSteps(int count, const TRules& rules) {
    ListSteps steps;
    TRenFiles files;
    steps.add = SecondsOf([&] {
        for (int number = 0; number < count; ++number)
            files.AddFile("/nowhere/Pictures/" + PhotoName(number));
    });
    steps.preview = SecondsOf([&] { ApplyRules(files, rules, {}); });
    steps.validate = SecondsOf([&] { files.ValidateAll(); });
    // The table has been turned round.
    int order = count;
    for (const auto& file : files)
        file->OrderIndex = --order;
    steps.sort = SecondsOf([&] { files.SortByIndex(); });
    steps.remove = SecondsOf([&] {
        bool goes = false;
        files.RemoveIf([&](const TRenFile&) { return goes = !goes; });
    });
    return steps;
}

// Also reports the growth of each step, from its best times.
void list_growth(benchmark::State& state) {
    SilentPrompter prompter;
    const RuleRegistry registry(prompter);
    const TRules rules = FiveRules(registry);
    ListSteps many;
    ListSteps few;
    ReportRatio(
        state,
        [&] {
            const ListSteps steps = TimeListSteps(kManyFiles, rules);
            KeepBest(many, steps);
            return steps.Total();
        },
        [&] {
            const ListSteps steps = TimeListSteps(kFileCount, rules);
            KeepBest(few, steps);
            return steps.Total() * kGrowth;
        });
    for (const auto& [name, step] : kListSteps)
        state.counters[name] = many.*step / (few.*step * kGrowth);
}
RATIO_BENCHMARK(list_growth, 2);

}  // namespace
}  // namespace quillix::bench
