#include "engine/SavedTexts.h"

#include "engine/Prompter.h"
#include "platform/Utf8.h"
#include "platform/WholeFile.h"

namespace quillix {

using namespace Qt::StringLiterals;

Translits::Translits(const QString& programFolder, Prompter& prompter)
    : files_(programFolder, u"Translits"_s, u".txt"_s), prompter_(prompter) {}

bool Translits::SaveTranslit(const QString& name, const QString& alphabet) {
    if (files_.Contains(name) && !prompter_.ConfirmOverwrite(SavedFileKind::Translit))
        return false;
    files_.Write(name, Narrow(alphabet));
    lastName_ = name;
    return true;
}

QString Translits::LoadTranslit(const QString& name) {
    if (!files_.Contains(name))
        return {};
    const QByteArray content = ReadWholeFile(files_.PathOf(name));
    lastName_ = name;
    return Widen(WithoutByteOrderMark(content));
}

Scripts::Scripts(const QString& programFolder, Prompter& prompter)
    : files_(programFolder, u"Scripts"_s, u".pas"_s), prompter_(prompter) {}

bool Scripts::SaveScript(const QString& name, const QByteArray& source) {
    if (files_.Contains(name) && !prompter_.ConfirmOverwrite(SavedFileKind::Script))
        return false;
    files_.Write(name, source);
    lastName_ = name;
    return true;
}

std::optional<QByteArray> Scripts::LoadScript(const QString& name) {
    if (!files_.Contains(name))
        return std::nullopt;
    QByteArray source = ReadWholeFile(files_.PathOf(name));
    lastName_ = name;
    return source;
}

}  // namespace quillix
