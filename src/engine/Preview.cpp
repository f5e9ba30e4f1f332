#include "engine/Preview.h"

#include "engine/RenFiles.h"
#include "engine/Settings.h"
#include "metatags/Expansion.h"
#include "platform/Exception.h"

namespace quillix {

namespace {

// Takes one file after the other through the rules. They work in place, in buffers that last for
// the whole run, so a file costs a single allocation: that of its new name, at its exact size.
class NameMaker {
public:
    NameMaker(const TRules& rules, const Settings& settings)
        : rules_(rules),
          expandsMetaTags_(settings.MetaTagSupport),
          tagOptions_{settings.DateTimeFormat} {}

    QString NewNameFor(const TRenFile& file) {
        name_.resize(0);
        name_.append(QStringView(file.GetName()));
        fullPath_.resize(0);
        fullPath_.append(QStringView(file.GetPath())).append(name_);
        try {
            ApplyEachRule();
        } catch (const Exception& error) {
            if (error.Message().contains(fullPath_))
                throw;
            throw Exception(error.Message() + u'\r' + fullPath_);
        }
        return name_ == file.GetName() ? file.GetName() : QStringView(name_).toString();
    }

private:
    void ApplyEachRule() {
        FileMetaTags tags(fullPath_, tagOptions_);
        for (const auto& rule : rules_) {
            rule->Apply(name_, fullPath_);
            if (expandsMetaTags_)
                ReplaceMetaTags(name_, tags);
        }
    }

    const TRules& rules_;
    bool expandsMetaTags_;
    MetaTagOptions tagOptions_;
    QString name_;
    QString fullPath_;
};

RuleFailures FailuresOf(const TRules& rules) {
    RuleFailures all;
    for (const auto& rule : rules) {
        const RuleFailures failures = rule->Failures();
        if (all.firstError.isEmpty())
            all.firstError = failures.firstError;
        all.fileCount += failures.fileCount;
    }
    return all;
}

}  // namespace

RuleFailures ApplyRules(TRenFiles& files, const TRules& rules, const Settings& settings,
                        const PreviewProgress& progress) {
    for (const auto& rule : rules)
        rule->Prepare();

    NameMaker maker(rules, settings);
    for (const auto& file : files) {
        file->SetNewName(file->Marked ? maker.NewNameFor(*file) : QString());
        if (file->Marked && progress)
            progress(*file);
    }
    return FailuresOf(rules);
}

}  // namespace quillix
