#pragma once

#include <QString>
#include <QStringList>

namespace quillix {

// The channel over which a second start reaches the running program.
inline constexpr QStringView kInstanceName = u"Quillix [by vurdo] @ Varnek Olsem";

// What the command line asks for. Only the first argument can be a switch, and case counts.
struct StartupRequest {
    enum class Kind { AddPaths, Enqueue, LoadPreset, Uninstall };

    static StartupRequest FromParameters(const QStringList& parameters);

    Kind kind = Kind::AddPaths;
    // Absolute, since the process that takes them may have another current folder.
    QStringList paths;
};

}  // namespace quillix
