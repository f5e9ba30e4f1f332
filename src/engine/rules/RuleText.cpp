#include "engine/rules/RuleText.h"

#include <algorithm>

#include "platform/CaseMapping.h"
#include "utilities/FileNames.h"

namespace quillix {

ExtensionAside::ExtensionAside(QString& fileName, bool skipExtension) : fileName_(fileName) {
    if (!skipExtension)
        return;
    const NameParts parts = WideSplitNameExt(fileName);
    const qsizetype folderLength = fileName.size() - parts.name.size() - parts.extension.size();
    extension_.append(parts.extension.data(), parts.extension.size());
    fileName.chop(parts.extension.size());
    if (folderLength > 0)
        fileName.remove(0, folderLength);
}

ExtensionAside::~ExtensionAside() {
    fileName_.append(extension_.constData(), extension_.size());
}

void InsertBeforeExtension(QString& fileName, QStringView text) {
    fileName.insert(fileName.size() - WideSplitNameExt(fileName).extension.size(), text);
}

void InsertAtPosition(QString& fileName, int position, QStringView text) {
    fileName.insert(std::clamp<qsizetype>(position, 1, fileName.size() + 1) - 1, text);
}

bool StartsWithText(QStringView text, QStringView start) {
    const auto same = [](QChar left, QChar right) { return UpperUnit(left) == UpperUnit(right); };
    return text.size() >= start.size() &&
           std::equal(start.begin(), start.end(), text.begin(), same);
}

QString Quoted(const QString& text) {
    return u'"' + text + u'"';
}

QString SkipExtensionRemark(bool skipExtension) {
    return skipExtension ? QStringLiteral(" (skip extension)") : QString();
}

}  // namespace quillix
