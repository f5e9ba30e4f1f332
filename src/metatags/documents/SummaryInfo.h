#pragma once

#include <QString>

#include "metatags/BufferedFileReader.h"
#include "platform/DateTime.h"

namespace quillix::metatags {

class CompoundFile;

// The two standard property sets of a compound document. Dates are local, in steps of two seconds,
// and 0 outside the years 1980 to 2107.
struct TSummaryInformation {
    QString AppName;
    QString Author;
    int CharCount = 0;
    QString Comments;
    TDateTime Created = 0;
    int EditTime = 0;  // the minutes beyond the whole hours
    QString Keywords;
    QString LastAuthor;
    TDateTime LastPrinted = 0;
    TDateTime LastSaved = 0;
    int PageCount = 0;
    QString RevNumber;
    QString Subject;
    QString Template;
    QString Title;
    int WordCount = 0;

    QString Category;
    QString PresentationTarget;
    int ByteCount = 0;
    int LineCount = 0;
    int ParagraphCount = 0;
    int SlideCount = 0;
    int NoteCount = 0;
    int HiddenSlideCount = 0;
    int MMClipCount = 0;
    QString Manager;
    QString Company;
    int CharCount2 = 0;

    // Raises for a file that is not a compound file, or whose directory cannot be found.
    void LoadFromFile(TBufferedFileReader& file);
    // A set that is missing or damaged leaves its properties cleared.
    void LoadFromStorage(CompoundFile& storage);
    void Clear() { *this = {}; }
};

}  // namespace quillix::metatags
