#include "engine/SavedTexts.h"

#include <utility>

#include "engine/Prompter.h"
#include "platform/Utf8.h"
#include "platform/WholeFile.h"

namespace quillix {

using namespace Qt::StringLiterals;

RememberedFiles::RememberedFiles(const QString& programFolder, const QString& subfolder,
                                 QString extension, SavedFileKind kind, Prompter& prompter)
    : files_(programFolder, subfolder, std::move(extension)), kind_(kind), prompter_(prompter) {}

bool RememberedFiles::Save(const QString& name, const QByteArray& content) {
    if (files_.Contains(name) && !prompter_.ConfirmOverwrite(kind_))
        return false;
    files_.Write(name, content);
    lastName_ = name;
    return true;
}

std::optional<QByteArray> RememberedFiles::Load(const QString& name) {
    if (!files_.Contains(name))
        return std::nullopt;
    QByteArray content = ReadWholeFile(files_.PathOf(name));
    lastName_ = name;
    return content;
}

Translits::Translits(const QString& programFolder, Prompter& prompter)
    : files_(programFolder, u"Translits"_s, u".txt"_s, SavedFileKind::Translit, prompter) {}

bool Translits::SaveTranslit(const QString& name, const QString& alphabet) {
    return files_.Save(name, Narrow(alphabet));
}

QString Translits::LoadTranslit(const QString& name) {
    const std::optional<QByteArray> content = files_.Load(name);
    return content ? Widen(WithoutByteOrderMark(*content)) : QString();
}

Scripts::Scripts(const QString& programFolder, Prompter& prompter)
    : files_(programFolder, u"Scripts"_s, u".pas"_s, SavedFileKind::Script, prompter) {}

bool Scripts::SaveScript(const QString& name, const QByteArray& source) {
    return files_.Save(name, source);
}

std::optional<QByteArray> Scripts::LoadScript(const QString& name) {
    return files_.Load(name);
}

}  // namespace quillix
