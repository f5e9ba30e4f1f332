// Previews rules on file names, for tests and benchmarks; it renames nothing. Each line of the
// input is one run, and is answered by one line:
//
//   {"rules":[{"name":"Insert","config":"TEXT:x_;WHERE:1"}],"files":["/a/b.txt"]}
//   {"names":["x_b.txt"]}   or   {"error":"the exception's message"}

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

QJsonObject ParseRequest(const std::string& line) {
    QJsonParseError error;
    const auto request = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    if (error.error != QJsonParseError::NoError)
        throw Exception(u"Invalid request: "_s + error.errorString());
    if (!request.isObject())
        throw Exception(u"Invalid request: not an object"_s);
    return request.object();
}

// An unknown rule is skipped, as it is in a preset.
TRules RulesOf(const QJsonObject& request, const RuleRegistry& registry) {
    TRules rules;
    for (const QJsonValue item : request["rules"_L1].toArray()) {
        if (auto rule =
                registry.CreateRule(item["name"_L1].toString(), item["config"_L1].toString()))
            rules.push_back(std::move(rule));
    }
    return rules;
}

QJsonArray Preview(const QJsonObject& request, const RuleRegistry& registry) {
    TRenFiles files;
    for (const QJsonValue path : request["files"_L1].toArray())
        files.AddFile(path.toString());
    ApplyRules(files, RulesOf(request, registry), Settings{});

    QJsonArray names;
    for (const auto& file : files)
        names.append(file->GetNewName());
    return names;
}

QJsonObject Answer(const std::string& line, const RuleRegistry& registry) {
    try {
        return {{u"names"_s, Preview(ParseRequest(line), registry)}};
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
