#pragma once

#include <QString>

#include "engine/Presets.h"
#include "engine/RenFiles.h"
#include "engine/SavedTexts.h"
#include "engine/Settings.h"
#include "engine/ShellRegistration.h"
#include "engine/rules/RuleRegistry.h"
#include "ui/MessagePrompter.h"

namespace quillix {

// Everything that the windows work on. The settings are read when it is made and written when it
// goes; they, the presets, the scripts and the alphabets live beside the program's file.
struct Workspace {
    explicit Workspace(const QString& programFile);
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    const QString programFolder;
    const QString configFileName;
    const ShellRegistration registration;
    Settings settings = LoadSettings(configFileName);
    MessagePrompter prompter;
    RuleRegistry registry{prompter};
    Presets presets{programFolder, registry, prompter};
    Translits translits{programFolder, prompter};
    Scripts scripts{programFolder, prompter};
    TRenFiles RenFiles;
};

}  // namespace quillix
