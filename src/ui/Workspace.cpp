#include "ui/Workspace.h"

#include <QBuffer>

#include "ui/Icons.h"
#include "unicode/runtime/WidePaths.h"

namespace quillix {
namespace {

QByteArray ProgramIconAsPng() {
    constexpr int kSize = ShellRegistration::kIconSize;
    QBuffer png;
    GetIcon(Icon::Program).pixmap(QSize(kSize, kSize), 1).save(&png, "PNG");
    return png.data();
}

}  // namespace

Workspace::Workspace(const QString& programFile)
    : programFolder(WideExtractFilePath(programFile)),
      configFileName(ConfigFileName(programFile)),
      registration(programFile, ProgramIconAsPng) {}

Workspace::~Workspace() {
    SaveSettings(settings, configFileName);
}

}  // namespace quillix
