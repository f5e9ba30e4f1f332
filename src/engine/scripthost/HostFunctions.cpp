#include "engine/scripthost/HostFunctions.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

#include "engine/Prompter.h"
#include "platform/Conversions.h"
#include "platform/Interruption.h"
#include "platform/Mask.h"
#include "platform/TextSearch.h"
#include "script/runtime/HostBinding.h"
#include "script/runtime/ScriptError.h"
#include "script/runtime/values/Arithmetic.h"
#include "script/runtime/values/TextMemory.h"
#include "unicode/runtime/CharClasses.h"
#include "unicode/runtime/CodePages.h"
#include "unicode/runtime/WideFileSystem.h"
#include "unicode/runtime/WideFind.h"
#include "unicode/runtime/WidePaths.h"
#include "unicode/runtime/WideStrings.h"
#include "utilities/FileContent.h"
#include "utilities/FileNames.h"
#include "utilities/FileSearch.h"
#include "utilities/FileTimes.h"
#include "utilities/Programs.h"
#include "utilities/RandomGenerator.h"
#include "utilities/StringRoutines.h"

namespace quillix {
namespace {

using script::ErrorCode;
using script::HostCall;

// The routine's own parameter list says how its arguments are read, and `work` what the texts
// given to it cost (see HostBinding.h).
template <typename Callable>
HostFunction Bound(const char* declaration, Callable routine,
                   script::TextWork work = script::TextWork::Whole) {
    return {declaration, script::BindHostRoutine(std::move(routine), work)};
}

// What a call costs beside its texts (see kMaxWorkPerRun), so that a unit of its work takes about
// as long as an instruction (the benchmark script_work_units measures each): asking the file
// system about an entry takes a microsecond or two, and so does each entry that a listing reads,
// opening a file or a folder several, changing the file system (writing a file, making, deleting
// or renaming an entry) up to a few hundred, going through a file by lines a few nanoseconds a
// byte, starting a program a millisecond. Waiting for the program costs nothing. A replacement
// costs each place where the pattern might match, since each match is a step of its own.
constexpr std::int64_t kFileSystemWork = 200;
constexpr std::int64_t kEntryWork = 100;
constexpr std::int64_t kFileOpenWork = 2'000;
constexpr std::int64_t kFileChangeWork = 25'000;
constexpr std::int64_t kFileBytesPerWork = 2;
// Reading by lines pays for each line besides its bytes, copying a file to another file system
// for its bytes, making folders for each one after the first, and a mask for each character or
// range that it holds and for the steps of matching it (see TMask).
constexpr std::int64_t kLineWork = 4;
// Reading a whole file and writing one pay for their bytes besides the text that they make or
// take, since the disk is slower than memory.
constexpr std::int64_t kContentBytesPerWork = 16;
constexpr std::int64_t kWrittenBytesPerWork = 4;
constexpr std::int64_t kCopiedBytesPerWork = 2;
constexpr std::int64_t kFolderMadeWork = 5'000;
constexpr std::int64_t kMaskUnitWork = 2;
constexpr std::int64_t kMaskStepsPerWork = 1;
constexpr std::int64_t kProgramStartWork = 100'000;
// A word split off a command line, which is made three times (as it is read, widened and given to
// the program) and copied in by the system, and a byte of a program's output, read from the pipe
// and gathered.
constexpr std::int64_t kCommandWordWork = 120;
constexpr std::int64_t kOutputFactor = 16;
constexpr std::int64_t kReplacementWork = 4;

HostFunction Costing(HostFunction function, std::int64_t work,
                     std::function<std::int64_t(HostCall&)> moreWork = {}) {
    function.routine = script::WithWork(
        std::move(function.routine),
        [work, moreWork](HostCall& call) { return work + (moreWork ? moreWork(call) : 0); });
    return function;
}

// Searches pay for their steps (see SearchWork); the part comes first.
template <typename Callable>
HostFunction Searching(const char* declaration, Callable routine,
                       script::TextWork work = script::TextWork::Whole) {
    return Costing(Bound(declaration, std::move(routine), work), 0,
                   [](HostCall& call) { return script::SearchWork(call, 1, 2); });
}

// A search that stops at its first match pays for what it read (see PayingForWhatItRead).
template <typename Callable>
HostFunction Finding(const char* declaration, Callable routine, std::size_t from = 0) {
    HostFunction function = Bound(declaration, std::move(routine), script::TextWork::Part);
    function.routine = script::PayingForWhatItRead(std::move(function.routine), 1, 2, from);
    return function;
}

template <typename Callable>
HostFunction OnDisk(const char* declaration, Callable routine) {
    return Costing(Bound(declaration, std::move(routine)), kFileSystemWork);
}

template <typename Callable>
HostFunction Opening(const char* declaration, Callable routine) {
    return Costing(Bound(declaration, std::move(routine)), kFileOpenWork);
}

template <typename Callable>
HostFunction Changing(const char* declaration, Callable routine) {
    return Costing(Bound(declaration, std::move(routine)), kFileChangeWork);
}

// A routine that tells what it went through, in a count that it fills for each call, costs what
// `price` makes of that count once it has returned.
template <typename Count>
HostFunction Counting(HostFunction function, std::shared_ptr<Count> count,
                      std::int64_t (*price)(const Count&)) {
    function.routine.handler = [count, price,
                                inner = std::move(function.routine.handler)](HostCall& call) {
        *count = {};
        inner(call);
        call.SpendWork(price(*count));
    };
    return function;
}

std::int64_t MaskWork(std::int64_t size, std::int64_t steps) {
    return size * kMaskUnitWork + steps / kMaskStepsPerWork;
}

// A mask is made for the call, and takes memory as a text does.
void RequireMaskMemory(const QString& mask) {
    if (static_cast<std::size_t>(mask.size()) > script::kMaxConversionBytes / TMask::kBytesPerUnit)
        script::RaiseError(ErrorCode::OutOfMemory);
}

// Listing folders opens each and reads each entry, whether it joins the list or not, and
// matches the mask against each file.
HostFunction Scanning(const char* declaration) {
    auto count = std::make_shared<ScanCount>();
    return Counting(
        Bound(declaration,
              [count](const QString& folder, TStringsArray& files, bool includeSubfolders,
                      bool includeHidden, const QString& mask) {
                  RequireMaskMemory(mask);
                  *count = WideScanDir(folder, files, includeSubfolders, includeHidden, mask);
              }),
        count, +[](const ScanCount& done) {
            return static_cast<std::int64_t>(std::max<std::size_t>(done.folders, 1)) *
                       kFileOpenWork +
                   static_cast<std::int64_t>(done.entries) * kEntryWork +
                   MaskWork(done.maskSize, done.maskSteps);
        });
}

// A name with wildcards lists its folder, and costs each entry that it reads and matches.
HostFunction Matching(const char* declaration) {
    auto count = std::make_shared<MatchCount>();
    return Counting(
        Bound(declaration,
              [count](const QString& name) {
                  RequireMaskMemory(name);
                  return WideMatchingFileExists(name, count.get());
              }),
        count, +[](const MatchCount& done) {
            return kFileSystemWork + static_cast<std::int64_t>(done.entries) * kEntryWork +
                   MaskWork(done.patternSize, done.steps);
        });
}

// Each step down the path asks whether the folder is there, and each folder that is not is made.
HostFunction ForcingFolders(const char* declaration) {
    auto made = std::make_shared<FoldersMade>();
    return Counting(
        Bound(declaration,
              [made](const QString& path) { return WideForceDirectories(path, made.get()); }),
        made, +[](const FoldersMade& done) {
            return kFileChangeWork + std::max<std::int64_t>(done.folders - 1, 0) * kFolderMadeWork +
                   done.steps * kFileSystemWork;
        });
}

// A move within a file system is one change; to another it copies the file.
HostFunction Moving(const char* declaration) {
    auto copied = std::make_shared<std::int64_t>();
    return Counting(
        Bound(declaration,
              [copied](const QString& from, const QString& to) {
                  return Uni_MoveFileW(from, to, copied.get());
              }),
        copied,
        +[](const std::int64_t& bytes) { return kFileChangeWork + bytes / kCopiedBytesPerWork; });
}

// Finding a line reads the file up to it, and counting them reads all of it, however long it
// grows meanwhile: either pays for the lines and bytes that it went through.
template <typename... Arguments, typename Callable>
HostFunction ByLines(const char* declaration, Callable routine) {
    auto read = std::make_shared<LinesRead>();
    return Counting(
        Bound(
            declaration,
            [read, routine](Arguments... arguments) { return routine(arguments..., read.get()); }),
        read, +[](const LinesRead& done) {
            return kFileOpenWork + done.bytes / kFileBytesPerWork + done.lines * kLineWork;
        });
}

// The number of times that `part` stands in the argument `item`, overlapping or not.
std::int64_t Occurrences(HostCall& call, std::size_t item, QStringView part) {
    const QString text = script::ValueToWideString(call[item]);
    std::int64_t count = 0;
    for (qsizetype at = 0; (at = FindText(text, part, at)) >= 0; ++at)
        ++count;
    return count;
}

template <typename Callable>
HostFunction Replacing(const char* declaration, Callable routine) {
    return Costing(Bound(declaration, std::move(routine)), 0, [](HostCall& call) {
        const qsizetype pattern = script::ValueToWideString(call[2]).size();
        return pattern == 0
                   ? 0
                   : script::ValueToWideString(call[1]).size() / pattern * kReplacementWork;
    });
}

// The last character of the range that the collator takes on its fast path.
constexpr char16_t kLastFastCollated = u'\u017F';

bool IsFastToCollate(QStringView text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar unit) { return unit.unicode() <= kLastFastCollated; });
}

// Collating pays for both texts, at the price of the path that they take through the collator.
HostFunction Collating(const char* declaration, int (*compare)(QStringView, QStringView)) {
    return Costing(Bound(declaration, compare, script::TextWork::Part), script::kRoutineCallWork,
                   [](HostCall& call) -> std::int64_t {
                       const QString first = script::ValueToWideString(call[1]);
                       const QString second = script::ValueToWideString(call[2]);
                       const std::int64_t factor = IsFastToCollate(first) && IsFastToCollate(second)
                                                       ? script::kCollationFactor
                                                       : script::kSlowCollationFactor;
                       return (first.size() + second.size()) * std::int64_t{sizeof(QChar)} *
                              factor / script::kTextBytesPerWork;
                   });
}

// Texts of different lengths are never the same, and neither is read; others are read through,
// each unit mapped to its upper case as WideUpperCase maps it, with no collating.
HostFunction SameInCase(const char* declaration) {
    return Costing(Bound(declaration, WideSameText, script::TextWork::Part),
                   script::kRoutineCallWork, [](HostCall& call) -> std::int64_t {
                       const qsizetype length = script::ValueToWideString(call[1]).size();
                       if (length != script::ValueToWideString(call[2]).size())
                           return 0;
                       return 2 * length * std::int64_t{sizeof(QChar)} * script::kConversionFactor /
                              script::kTextBytesPerWork;
                   });
}

// Each step up a path asks whether the folder is a link, and each folder of a list is asked
// about the name.
HostFunction Expanding(const char* declaration, auto routine) {
    return Costing(Bound(declaration, routine), kFileSystemWork,
                   [](HostCall& call) { return Occurrences(call, 1, u"/..") * kFileSystemWork; });
}

HostFunction SearchingFolders(const char* declaration, auto routine) {
    return Costing(Bound(declaration, routine), kFileSystemWork, [](HostCall& call) {
        // The name goes into a path, which is converted for the system, once for each folder.
        const std::int64_t pathWork = script::ValueToWideString(call[1]).size() * 2 *
                                      script::kConversionFactor / script::kTextBytesPerWork;
        return (Occurrences(call, 2, u";") + 1) * (kFileSystemWork + pathWork);
    });
}

// What a call that starts a program did, beside waiting, for its price; and the output that the
// run may still hold.
struct ProgramCall {
    qsizetype outputAllowed = 0;
    CommandLineWork split;
    qsizetype outputTaken = 0;
};

// Each start counts against the programs that a run may start, and pays for the start, for the
// command line that it split (a step for each byte, and each word made) and for the output that it
// took in.
template <typename Callable>
HostFunction Starting(const char* declaration, std::shared_ptr<ProgramCall> program,
                      Callable routine) {
    HostFunction function = Bound(declaration, std::move(routine));
    function.routine.handler = [program,
                                inner = std::move(function.routine.handler)](HostCall& call) {
        call.CountProgram();
        call.SpendWork(kProgramStartWork);
        *program = {.outputAllowed = call.TextBytesLeft()};
        const auto pay = [&] {
            call.SpendWork(program->split.words * kCommandWordWork);
            call.SpendTextWork(program->split.bytes * script::kScanFactor +
                               program->outputTaken * kOutputFactor);
        };
        try {
            inner(call);
        } catch (...) {
            pay();  // output that was too much to keep was taken in all the same
            throw;
        }
        pay();
    };
    return function;
}

HostFunction ProgramStarting() {
    auto program = std::make_shared<ProgramCall>();
    return Starting(
        "function ExecuteProgram(const Command: string; WaitForProgram: Boolean): Cardinal;",
        program, [program](const QByteArray& command, bool waitForProgram) {
            return ExecuteProgram(command, waitForProgram, &program->split);
        });
}

// The output may take no more than the run's texts have left.
HostFunction OutputCapturing() {
    auto program = std::make_shared<ProgramCall>();
    return Starting(
        "function ExecConsoleApp(const CommandLine: string; out Output: string): Cardinal;",
        program, [program](const QByteArray& commandLine, QByteArray& output) {
            QByteArray printed;
            const std::uint32_t exitCode =
                ExecConsoleApp(commandLine, printed, program->outputAllowed, &program->split);
            program->outputTaken = printed.size();
            if (printed.size() > program->outputAllowed)
                script::RaiseError(ErrorCode::OutOfMemory);
            output = std::move(printed);
            return exitCode;
        });
}

// These two work on the script's array itself, so that their cost does not grow with its length.

void ArrayLength(HostCall& call) {
    script::SetInt64(call[0], static_cast<std::int64_t>(script::GetArrayLength(call[1])));
}

void ArraySetLength(HostCall& call) {
    script::SetArrayLength(call[0], script::GetInt(call[1]));
}

// These two change the script's text itself, so that deleting from its front moves nothing and
// inserting there only the part (see DeleteUnits and InsertUnits).

void DeleteFromText(HostCall& call) {
    script::RequireCallable(call[0].Holds<QString>());
    script::DeleteUnits<QString>(call[0], script::GetInt(call[1]), script::GetInt(call[2]));
}

void InsertIntoText(HostCall& call) {
    script::RequireCallable(call[1].Holds<QString>());
    // A string given for the part pays for its conversion on the way (see ValueToWideString).
    script::InsertUnits(call[1], script::ValueToWideString(call[0]), script::GetInt(call[2]));
}

// A script chooses how large the next results get, so they keep to the runtime's limits.

void SetTextLength(QString& text, int length) {
    if (length < 0)
        script::RaiseError(ErrorCode::OutOfRange);
    script::RequireTextLength(length);
    WideSetLength(text, length);
}

template <auto Replace>
QString ReplaceText(const QString& text, const QString& from, const QString& to) {
    if (!from.isEmpty() && text.size() * to.size() > script::kMaxTextLength) {
        const qsizetype kept = Replace(text, from, {}).size();
        script::RequireTextLength(kept + (text.size() - kept) / from.size() * to.size());
    }
    return Replace(text, from, to);
}

// What a split went through: its pieces, and the steps of its searches for a long delimiter.
struct SplitCount {
    std::size_t parts = 0;
    std::int64_t steps = 0;
};

// The pieces are counted before any is made, so that too many are refused at once. Both passes
// search in time linear in the text, however the delimiter repeats itself.
QStringList SplitText(const QString& text, const QString& delimiter, SplitCount& count) {
    count = {1, 0};
    InterruptionPoll poll;
    for (qsizetype at = 0; !delimiter.isEmpty() && (at = FindText(text, delimiter, at)) >= 0;
         at += delimiter.size(), poll.Step()) {
        if (++count.parts > script::kMaxLiveValues)
            script::RaiseError(ErrorCode::OutOfMemory);
    }
    // Each search of a long delimiter reads the delimiter again, then the text up to its match.
    const auto searches = static_cast<qsizetype>(count.parts);
    count.steps =
        2 * SearchSteps(text.size() + (searches - 1) * delimiter.size(), delimiter.size());
    return WideSplitString(text, delimiter);
}

// Each piece is made, put into an array and dropped with it, several buffers each.
HostFunction Splitting(const char* declaration) {
    constexpr std::int64_t kPieceWork = 8;
    auto count = std::make_shared<SplitCount>();
    return Counting(
        Bound(
            declaration,
            [count](const QString& text, const QString& delimiter) {
                return SplitText(text, delimiter, *count);
            },
            script::TextWork::Scan),
        count, +[](const SplitCount& done) {
            return static_cast<std::int64_t>(done.parts) * kPieceWork +
                   done.steps / script::kSearchStepsPerWork;
        });
}

// A line longer than a text may be is not read on.
QByteArray ReadLine(const QString& fileName, int lineNumber, LinesRead* read) {
    QByteArray line = FileReadLine(fileName, lineNumber, read, script::kMaxTextLength);
    script::RequireTextLength(line.size());
    return line;
}

HostFunction ReadingContent(const char* declaration) {
    auto read = std::make_shared<qsizetype>();
    return Counting(
        Bound(declaration,
              [read](const QString& fileName) {
                  script::RequireTextLength(WideFileSize(fileName));
                  QByteArray content = FileReadContent(fileName);
                  *read = content.size();
                  return content;
              }),
        read, +[](const qsizetype& bytes) {
            return kFileOpenWork + static_cast<std::int64_t>(bytes) / kContentBytesPerWork;
        });
}

HostFunctions TextFunctions() {
    return {
        Bound("function WideLength(const S: WideString): Integer;", WideLength,
              script::TextWork::Part),
        {"function WideArrayLength(const S: TStringsArray): Integer;", {ArrayLength}},
        {"procedure WideArraySetLength(var S: TStringsArray; NewLength: Integer);",
         {ArraySetLength}},
        Bound("procedure WideSetLength(var S: WideString; NewLength: Integer);", SetTextLength),
        {"procedure WideInsert(const Substr: WideString; var Dest: WideString; Index: Integer);",
         {InsertIntoText}},
        {"procedure WideDelete(var S: WideString; Index, Count: Integer);", {DeleteFromText}},
        Bound("function WideCopy(const S: WideString; Index, Count: Integer): WideString;",
              WideCopy, script::TextWork::Part),
        Finding("function WidePos(const SubStr, S: WideString): Integer;", WidePos),
        Finding("function WidePosEx(const SubStr, S: WideString; Offset: Cardinal): Integer;",
                WidePosEx, 3),
        Bound("function WideGetChar(const S: WideString; Index: Integer): WideChar;", WideGetChar,
              script::TextWork::Part),
        Bound("function WideToAnsi(const WS: WideString): string;", WideToAnsi,
              script::TextWork::Scan),
        Bound("function AnsiToWide(const S: string): WideString;", AnsiToWide,
              script::TextWork::Scan),
        Bound("function UTF8Encode(const WS: WideString): string;", WideStringToUTF8,
              script::TextWork::Scan),
        Bound("function UTF8Decode(const S: string): WideString;", UTF8ToWideString,
              script::TextWork::Scan),
        Bound("function WideUpperCase(const S: WideString): WideString;", Uni_WideUpperCase,
              script::TextWork::Convert),
        Bound("function WideLowerCase(const S: WideString): WideString;", Uni_WideLowerCase,
              script::TextWork::Convert),
        Collating("function WideCompareStr(const S1, S2: WideString): Integer;", WideCompareStr),
        Collating("function WideCompareText(const S1, S2: WideString): Integer;", WideCompareText),
        SameInCase("function WideSameText(const S1, S2: WideString): Boolean;"),
        Searching("function WideTextPos(const SubStr, S: WideString): Integer;", WideTextPos,
                  script::TextWork::Convert),
        Bound(
            "function WideTrim(const S: WideString): WideString;",
            [](QStringView text) { return Trim(text); }, script::TextWork::Scan),
        Replacing("function WideReplaceStr(const S, OldPattern, NewPattern: WideString): "
                  "WideString;",
                  ReplaceText<WideReplaceStr>),
        Replacing("function WideReplaceText(const S, OldPattern, NewPattern: WideString): "
                  "WideString;",
                  ReplaceText<WideReplaceText>),
    };
}

HostFunctions CharacterFunctions() {
    return {
        Bound("function IsWideCharUpper(WC: WideChar): Boolean;", IsWideCharUpper),
        Bound("function IsWideCharLower(WC: WideChar): Boolean;", IsWideCharLower),
        Bound("function IsWideCharDigit(WC: WideChar): Boolean;", IsWideCharDigit),
        Bound("function IsWideCharSpace(WC: WideChar): Boolean;", IsWideCharSpace),
        Bound("function IsWideCharPunct(WC: WideChar): Boolean;", IsWideCharPunct),
        Bound("function IsWideCharCntrl(WC: WideChar): Boolean;", IsWideCharCntrl),
        Bound("function IsWideCharBlank(WC: WideChar): Boolean;", IsWideCharBlank),
        Bound("function IsWideCharXDigit(WC: WideChar): Boolean;", IsWideCharXDigit),
        Bound("function IsWideCharAlpha(WC: WideChar): Boolean;", IsWideCharAlpha),
        Bound("function IsWideCharAlphaNumeric(WC: WideChar): Boolean;", IsWideCharAlphaNumeric),
    };
}

HostFunctions EntryFunctions() {
    return {
        OnDisk("function WideFileSize(const FileName: WideString): Int64;", WideFileSize),
        Matching("function WideFileExists(const FileName: WideString): Boolean;"),
        OnDisk("function WideDirectoryExists(const Directory: WideString): Boolean;",
               WideDirectoryExists),
        ForcingFolders("function WideForceDirectories(Dir: WideString): Boolean;"),
        Changing("function WideCreateDir(const Dir: WideString): Boolean;", WideCreateDir),
        Changing("function WideDeleteFile(const FileName: WideString): Boolean;", WideDeleteFile),
        Moving("function WideRenameFile(const OldName, NewName: WideString): Boolean;"),
    };
}

// These two give a path routine its last argument.

template <auto Routine>
QString OnPath(const QString& path) {
    return Routine(path, PathSyntax::Host);
}

template <auto Routine>
QString OnTwoPaths(const QString& first, const QString& second) {
    return Routine(first, second, PathSyntax::Host);
}

// Scripts know it as a function of text, which has nothing to tell.
QString SetCurrentDir(const QString& folder) {
    WideSetCurrentDir(folder);
    return {};
}

HostFunctions PathFunctions() {
    return {
        Bound("function WideChangeFileExt(const FileName, Extension: WideString): WideString;",
              OnTwoPaths<WideChangeFileExt>, script::TextWork::Scan),
        Bound("function WideExtractFilePath(const FileName: WideString): WideString;",
              OnPath<WideExtractFilePath>, script::TextWork::Convert),
        Bound("function WideExtractFileDir(const FileName: WideString): WideString;",
              OnPath<WideExtractFileDir>, script::TextWork::Convert),
        Bound("function WideExtractFileDrive(const FileName: WideString): WideString;",
              OnPath<WideExtractFileDrive>),
        Bound("function WideExtractFileName(const FileName: WideString): WideString;",
              OnPath<WideExtractFileName>, script::TextWork::Convert),
        Bound("function WideExtractBaseName(const FileName: WideString): WideString;",
              WideExtractBaseName, script::TextWork::Convert),
        Bound("function WideExtractFileExt(const FileName: WideString): WideString;",
              OnPath<WideExtractFileExt>, script::TextWork::Convert),
        Expanding("function WideExpandFileName(const FileName: WideString): WideString;",
                  WideExpandFileName),
        Bound("function WideExtractRelativePath(const BaseName, DestName: WideString): WideString;",
              OnTwoPaths<WideExtractRelativePath>, script::TextWork::Parse),
        OnDisk("function WideExtractShortPathName(const FileName: WideString): WideString;",
               WideExtractShortPathName),
        SearchingFolders("function WideFileSearch(const Name, DirList: WideString): WideString;",
                         WideFileSearch),
        OnDisk("function WideGetCurrentDir: WideString;", WideGetCurrentDir),
        OnDisk("function WideSetCurrentDir(const Dir: WideString): WideString;", SetCurrentDir),
        Bound("function WideIncludeTrailingPathDelimiter(const S: WideString): WideString;",
              OnPath<WideIncludeTrailingBackslash>),
        Bound("function WideExcludeTrailingPathDelimiter(const S: WideString): WideString;",
              OnPath<WideExcludeTrailingBackslash>),
    };
}

HostFunctions ContentFunctions() {
    return {
        OnDisk("function FileTimeModified(const FileName: WideString): TDateTime;",
               FileTimeModified),
        OnDisk("function FileTimeCreated(const FileName: WideString): TDateTime;", FileTimeCreated),
        ByLines<const QString&, int>(
            "function FileReadLine(const FileName: WideString; LineNum: Integer): string;",
            ReadLine),
        ByLines<const QString&>("function FileCountLines(const FileName: WideString): Integer;",
                                FileCountLines),
        ReadingContent("function FileReadContent(const FileName: WideString): string;"),
        Costing(
            Bound("procedure FileWriteContent(const FileName: WideString; const Content: string);",
                  FileWriteContent),
            kFileChangeWork,
            [](HostCall& call) {
                return call[1].Holds<QByteArray>()
                           ? call[1].As<QByteArray>().size() / kWrittenBytesPerWork
                           : 0;
            }),
        Scanning("procedure WideScanDir(const Dir: WideString; var Files: TStringsArray;"
                 "const IncludeSubfolders, IncludeHiddenFiles: Boolean; const Mask: WideString);"),
        Splitting("function WideSplitString(const Input, Delimiter: WideString): TStringsArray;"),
    };
}

void DivMod(std::uint32_t dividend, std::uint16_t divisor, std::uint16_t& quotient,
            std::uint16_t& remainder) {
    if (divisor == 0)
        script::RaiseError(ErrorCode::DivideByZero);
    if (dividend / divisor > std::numeric_limits<std::uint16_t>::max())
        script::RaiseError(ErrorCode::MathError);
    quotient = static_cast<std::uint16_t>(dividend / divisor);
    remainder = static_cast<std::uint16_t>(dividend % divisor);
}

// Within what the run may pause in all.
void Sleep(HostCall& call) {
    call.SpendWork(script::kRoutineCallWork);
    const auto milliseconds = static_cast<std::uint32_t>(script::GetInt64(call[0]));
    call.Sleep(std::chrono::milliseconds(milliseconds));
}

// The steady clock starts with the system.
std::uint32_t GetTickCount() {
    const auto uptime = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(uptime / std::chrono::milliseconds(1));
}

HostFunctions SystemFunctions(Prompter& prompter, RandomGenerator& random) {
    return {
        ProgramStarting(),
        OutputCapturing(),
        Bound("procedure DivMod(Dividend: Integer; Divisor: Word; var Result, Remainder: Word);",
              DivMod),
        // The user reads the message for as long as they like, and whatever the window does on
        // this thread meanwhile is none of the run's work.
        Bound("procedure WideShowMessage(const Msg: WideString);",
              [&prompter](const QString& text) {
                  const WaitScope waiting;
                  prompter.ShowMessage(text);
              }),
        Bound("function RandomRange(const AFrom, ATo: Integer): Integer;",
              [&random](int from, int to) { return random.RandomRange(from, to); }),
        {"procedure Sleep(Milliseconds: Cardinal);", {Sleep}},
        Bound("function GetTickCount: Cardinal;", GetTickCount),
        Bound("procedure Randomize;", [&random] { random.Randomize(); }),
    };
}

}  // namespace

QByteArray HostFunction::Name() const {
    const QByteArrayView followers = "(:;";
    const auto start = std::find(declaration.begin(), declaration.end(), ' ') + 1;
    const auto end =
        std::find_first_of(start, declaration.end(), followers.begin(), followers.end());
    return {start, end - start};
}

HostFunctions MakeHostFunctions(Prompter& prompter, RandomGenerator& random) {
    HostFunctions all;
    for (const HostFunctions& group :
         {TextFunctions(), CharacterFunctions(), EntryFunctions(), PathFunctions(),
          ContentFunctions(), SystemFunctions(prompter, random)})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

}  // namespace quillix
