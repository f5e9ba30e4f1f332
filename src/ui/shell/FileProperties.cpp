#include "ui/shell/FileProperties.h"

#include <sys/stat.h>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMimeDatabase>

#include "platform/DateTime.h"
#include "platform/FileSystem.h"
#include "ui/forms/Controls.h"
#include "unicode/controls/UniForm.h"
#include "unicode/controls/UniLabel.h"
#include "unicode/runtime/WidePaths.h"
#include "utilities/FileTimes.h"
#include "utilities/NumberText.h"

namespace quillix {
namespace {

QString TypeText(const QString& path, EntryKind kind) {
    switch (kind) {
    case EntryKind::Folder: return "Folder";
    case EntryKind::Other: return "Special file";
    case EntryKind::Link:
        return StatTarget(path) ? "Link to " + CanonicalPath(path) : "Broken link";
    case EntryKind::File: break;
    }
    return QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).comment();
}

QString SizeText(qint64 size) {
    const QString exact = IntToStrGrouped(size, u',') + " bytes";
    const QString rounded = FormatFileSize(size);
    return rounded.endsWith(u"bytes") ? exact : rounded + " (" + exact + ')';
}

QString PermissionsText(mode_t permissions) {
    QString text = "rwxrwxrwx";
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(permissions & S_IRUSR >> i))
            text[i] = u'-';
    }
    return text;
}

}  // namespace

void ShowFileProperties(const QString& path, QWidget* owner) {
    const auto status = StatEntry(path);
    if (!status)
        return;
    auto* form = NewControl<TUniForm>(owner, "Form_Properties");
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->SetCaption(WideExtractFileName(path) + " Properties");

    auto* rows = new QFormLayout(form);
    rows->setSizeConstraint(QLayout::SetFixedSize);
    const auto addRow = [&](const QString& name, const QString& value) {
        auto* label = NewControl<TUniLabel>(form, "Label_" + name, value);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        rows->addRow(name + u':', label);
    };
    addRow("Name", WideExtractFileName(path));
    addRow("Folder", WideExtractFileDir(path));
    addRow("Type", TypeText(path, status->kind));
    if (status->kind == EntryKind::File)
        addRow("Size", SizeText(status->size));
    addRow("Created", DateTimeToStr(FileTimeToLocalDateTime(status->created)));
    addRow("Modified", DateTimeToStr(FileTimeToLocalDateTime(status->modified)));
    addRow("Accessed", DateTimeToStr(FileTimeToLocalDateTime(status->accessed)));
    addRow("Permissions", PermissionsText(status->permissions));

    QDialogButtonBox* buttons = NewButtonBox(*form);
    AddButton(*buttons, "BitBtn_Close", "Close", QDialogButtonBox::AcceptRole);
    rows->addRow(buttons);
    form->show();
}

}  // namespace quillix
