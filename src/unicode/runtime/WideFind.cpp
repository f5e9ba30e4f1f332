#include "unicode/runtime/WideFind.h"

#include <algorithm>

#include "platform/DateTime.h"
#include "unicode/runtime/WidePaths.h"

namespace quillix {
namespace {

std::int32_t ToDosTime(const std::timespec& moment) {
    constexpr int kFirstYear = 1980;
    const TDateTime local = ToLocalDateTime(moment).value_or(0);
    const DateParts date = DecodeDate(local);
    const TimeParts time = DecodeTime(local);
    const int years = date.year - kFirstYear;
    if (years < 0 || years > 127)
        return 0;
    return years << 25 | date.month << 21 | date.day << 16 | time.hour << 11 | time.minute << 5 |
           time.second / 2;
}

bool Accept(const QString& name, const EntryStatus& status, TSearchRecW& found) {
    const int attributes = AttributesOf(name, status);
    if (attributes & found.ExcludeAttr)
        return false;
    found.Time = ToDosTime(status.modified);
    found.Size = status.size;
    found.Attr = attributes;
    found.Name = name;
    found.FindData = status;
    return true;
}

}  // namespace

int WideFindFirst(const QString& path, int attributes, TSearchRecW& found) {
    WideFindClose(found);
    found.EntriesRead = 0;
    found.MaskSize = 0;
    found.MatchSteps = 0;
    found.ExcludeAttr = ~attributes & (faHidden | faSysFile | faVolumeID | faDirectory);

    const QString pattern = WideExtractFileName(path);
    if (!pattern.contains(u'*') && !pattern.contains(u'?')) {
        const auto status = StatEntry(path);
        if (!status)
            return errno;
        return Accept(pattern, *status, found) ? 0 : kErrorNoMoreFiles;
    }

    FolderReader folder(FolderOf(path));
    if (!folder.IsOpen())
        return errno;
    found.EntriesRead = folder.Count();
    found.FindHandle = TSearchRecW::Search{std::move(folder), TMask::Wildcards(pattern), {}};
    found.MaskSize = found.FindHandle->pattern.Size();
    const int result = WideFindNext(found);
    if (result != 0)
        WideFindClose(found);
    return result;
}

int WideFindNext(TSearchRecW& found) {
    while (found.FindHandle && found.FindHandle->folder.Next()) {
        const FolderReader& folder = found.FindHandle->folder;
        const QString name = folder.Name();
        std::int64_t steps = 0;
        const bool matches = found.FindHandle->pattern.Matches(name, &steps);
        found.MatchSteps += steps;
        found.FindHandle->poll.Step(TMask::kStepsPerEntry + steps);
        if (!matches)
            continue;
        if (const auto status = folder.Status(); status && Accept(name, *status, found))
            return 0;
    }
    return kErrorNoMoreFiles;
}

void WideFindClose(TSearchRecW& found) {
    found.FindHandle.reset();
}

bool WideMatchingFileExists(const QString& pattern, MatchCount* count) {
    TSearchRecW found;
    const bool exists = WideFindFirst(pattern, faAnyFile & ~faDirectory, found) == 0;
    if (count)
        *count = {found.EntriesRead, found.MaskSize, found.MatchSteps};
    return exists;
}

}  // namespace quillix
