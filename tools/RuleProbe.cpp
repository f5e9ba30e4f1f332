// Previews rules on file names, for tests and benchmarks; it renames nothing. Each line of the
// input is one run, and is answered by one line:
//
//   {"rules":[{"name":"Insert","config":"TEXT:x_;WHERE:1"}],"files":["/a/b.txt"]}
//   {"names":["x_b.txt"]}   or   {"error":"the exception's message"}
//
// When a rule stops on some of the files, the answer tells on how many and why, as the status bar
// does: {"names":["b.txt"],"failed":1,"firstError":"divide by Zero"}.

#include <iostream>
#include <string>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/Preview.h"
#include "engine/Prompter.h"
#include "engine/RenFiles.h"
#include "engine/Settings.h"
#include "engine/rules/RuleRegistry.h"
#include "platform/Exception.h"

namespace quillix {
namespace {

using namespace Qt::StringLiterals;

[[noreturn]] void Refuse(const QString& reason) {
    throw Exception(u"Invalid request: "_s + reason);
}

// A missing member is an empty list; one of another kind is refused.
QJsonArray ListOf(const QJsonObject& request, QLatin1StringView member) {
    const QJsonValue value = request[member];
    if (!value.isUndefined() && !value.isArray())
        Refuse(member + u" is not a list"_s);
    return value.toArray();
}

QJsonObject ParseRequest(const std::string& line) {
    QJsonParseError error;
    const auto request = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    if (error.error != QJsonParseError::NoError)
        Refuse(error.errorString());
    if (!request.isObject())
        Refuse(u"not an object"_s);
    return request.object();
}

// An unknown rule is skipped, as it is in a preset.
TRules RulesOf(const QJsonObject& request, const RuleRegistry& registry) {
    TRules rules;
    for (const QJsonValue item : ListOf(request, "rules"_L1)) {
        if (!item.isObject())
            Refuse(u"a rule is not an object"_s);
        if (auto rule =
                registry.CreateRule(item["name"_L1].toString(), item["config"_L1].toString()))
            rules.push_back(std::move(rule));
    }
    return rules;
}

QJsonObject Preview(const QJsonObject& request, const RuleRegistry& registry) {
    TRenFiles files;
    for (const QJsonValue path : ListOf(request, "files"_L1)) {
        if (!path.isString())
            Refuse(u"a file is not a text"_s);
        files.AddFile(path.toString());
    }
    const RuleFailures failures = ApplyRules(files, RulesOf(request, registry), Settings{});

    QJsonArray names;
    for (const auto& file : files)
        names.append(file->GetNewName());
    QJsonObject answer{{u"names"_s, names}};
    if (failures.fileCount > 0) {
        answer[u"failed"_s] = failures.fileCount;
        answer[u"firstError"_s] = failures.firstError;
    }
    return answer;
}

QJsonObject Answer(const std::string& line, const RuleRegistry& registry) {
    try {
        return Preview(ParseRequest(line), registry);
    } catch (const Exception& error) {
        return {{u"error"_s, error.Message()}};
    } catch (const std::exception& error) {
        return {{u"error"_s, QString::fromUtf8(error.what())}};
    }
}

}  // namespace
}  // namespace quillix

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    std::ios::sync_with_stdio(false);
    quillix::SilentPrompter prompter;
    const quillix::RuleRegistry registry(prompter);
    for (std::string line; std::getline(std::cin, line);) {
        const QJsonDocument answer(quillix::Answer(line, registry));
        std::cout << answer.toJson(QJsonDocument::Compact).constData() << std::endl;
    }
    return 0;
}
