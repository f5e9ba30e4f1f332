#include "engine/TargetClaims.h"

#include <algorithm>

#include <QVarLengthArray>

#include "engine/RenFile.h"
#include "platform/CaseMapping.h"
#include "unicode/runtime/WidePaths.h"

namespace quillix {

namespace {

using FoldedPath = QVarLengthArray<QChar, TRenFile::kMaxPathLength>;

FoldedPath FoldedTarget(const TRenFile& file) {
    const QString& name = file.GetNewName();
    const QStringView folder = name.startsWith(kPathDelimiter) ? QStringView() : file.GetPath();
    FoldedPath path(folder.size() + name.size());
    const auto end = std::transform(folder.begin(), folder.end(), path.begin(), UpperUnit);
    std::transform(name.begin(), name.end(), end, UpperUnit);
    return path;
}

TargetClaims::Target TargetOf(const TRenFile& file) {
    return {&file, qHash(QStringView(FoldedTarget(file)))};
}

}  // namespace

TargetClaims::TargetClaims(int expectedCount) {
    claims_.reserve(expectedCount);
}

bool TargetClaims::Target::operator==(const Target& other) const {
    return hash == other.hash && FoldedTarget(*file) == FoldedTarget(*other.file);
}

bool TargetClaims::Claim(const TRenFile& file) {
    const qsizetype countBefore = claims_.size();
    claims_.insert(TargetOf(file));
    return claims_.size() > countBefore;
}

bool TargetClaims::IsClaimed(const TRenFile& file) const {
    return claims_.contains(TargetOf(file));
}

}  // namespace quillix
