#include "engine/StartupRequest.h"

#include "unicode/runtime/WidePaths.h"

namespace quillix {

StartupRequest StartupRequest::FromParameters(const QStringList& parameters) {
    const QString first = parameters.value(0);
    StartupRequest request;
    if (first == u"/uninstall")
        request = {Kind::Uninstall, {}};
    else if (first == u"/load")
        request = {Kind::LoadPreset, parameters.mid(1, 1)};
    else if (first == u"/enqueue")
        request = {Kind::Enqueue, parameters.mid(1)};
    else
        request = {Kind::AddPaths, parameters};

    for (QString& path : request.paths)
        path = WideExpandFileName(path);
    return request;
}

}  // namespace quillix
