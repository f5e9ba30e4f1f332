#include "engine/rules/RuleSerialize.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include <QDeadlineTimer>

#include "engine/rules/RuleConfig.h"
#include "engine/rules/RuleText.h"
#include "unicode/runtime/WidePaths.h"
#include "utilities/RandomGenerator.h"

namespace quillix {

using namespace Qt::StringLiterals;

namespace {

constexpr std::tuple kKeys{
    ConfigKey{u"Type", &SerializeParameters::Type},
    ConfigKey{u"Where", &SerializeParameters::Where},
    ConfigKey{u"Position", &SerializeParameters::Position},
    ConfigKey{u"Index", &SerializeParameters::Index},
    ConfigKey{u"Step", &SerializeParameters::Step},
    ConfigKey{u"ResetIfFolderChanges", &SerializeParameters::ResetIfFolderChanges},
    ConfigKey{u"Length", &SerializeParameters::Length},
    ConfigKey{u"Unique", &SerializeParameters::Unique},
    ConfigKey{u"PadToLength", &SerializeParameters::PadToLength},
    ConfigKey{u"PadToLengthValue", &SerializeParameters::PadToLengthValue},
};

constexpr int kRadix = 10;
// No path can be longer, and a damaged preset must not ask for gigabytes of digits.
constexpr int kMaxDigits = 4096;
constexpr std::chrono::milliseconds kSearchForUnusedNumber{500};

QString TypeStatement(const SerializeParameters& parameters) {
    QString statement;
    if (parameters.Type == SerializeType::Incremental) {
        statement =
            u"Serialize Incremental from %1 step %2"_s.arg(parameters.Index).arg(parameters.Step);
        if (parameters.ResetIfFolderChanges)
            statement += u" (reset index if folder changes)"_s;
    } else if (parameters.Type == SerializeType::Random) {
        statement = u"Serialize Random with length %1"_s.arg(parameters.Length);
        if (parameters.Unique)
            statement += u" (try unique)"_s;
    }
    return statement;
}

QString WhereStatement(const SerializeParameters& parameters) {
    switch (parameters.Where) {
    case SerializeWhere::Prefix: return u" as prefix"_s;
    case SerializeWhere::SuffixAfterExtension: return u" as suffix (after extension)"_s;
    case SerializeWhere::SuffixBeforeExtension: return u" as suffix (before extension)"_s;
    case SerializeWhere::Position: return u" at position %1"_s.arg(parameters.Position);
    case SerializeWhere::None: break;
    }
    return {};
}

}  // namespace

TRuleSerialize::TRuleSerialize(RandomGenerator& random)
    : TRule(u"Serialize"_s,
            u"Use this rule to serialize the filenames (add incremented numbers)."_s),
      random_(random) {}

std::unique_ptr<TRule> TRuleSerialize::Create() const {
    return std::make_unique<TRuleSerialize>(random_);
}

QString TRuleSerialize::GetConfig() const {
    return WriteConfig(Parameters, kKeys);
}

void TRuleSerialize::SetConfig(const QString& config) {
    ReadConfig(config, Parameters, kKeys);
}

QString TRuleSerialize::GetStatement() {
    QString statement = TypeStatement(Parameters);
    if (Parameters.PadToLength)
        statement += u" and pad to length %1"_s.arg(Parameters.PadToLengthValue);
    return statement + WhereStatement(Parameters);
}

bool TRuleSerialize::Prepare() {
    Parameters.Length = std::clamp(Parameters.Length, 1, kMaxDigits);
    counter_ = Parameters.Index;
    lastFolder_.clear();
    used_.clear();
    random_.Randomize();
    return true;
}

void TRuleSerialize::Apply(QString& fileName, const QString& filePath) {
    if (Parameters.Type == SerializeType::Incremental)
        Place(Padded(NextCount(filePath)), fileName);
    else if (Parameters.Type == SerializeType::Random)
        Place(Padded(Parameters.Unique ? DrawUnused() : Draw()), fileName);
}

QString TRuleSerialize::NextCount(const QString& filePath) {
    if (Parameters.ResetIfFolderChanges) {
        QString folder = WideExtractFileDir(filePath);
        if (!lastFolder_.isEmpty() && folder != lastFolder_)
            counter_ = Parameters.Index;
        lastFolder_ = std::move(folder);
    }
    return QString::number(std::exchange(counter_, counter_ + Parameters.Step));
}

QString TRuleSerialize::Draw() {
    QString digits(Parameters.Length, u'0');
    for (QChar& digit : digits)
        digit = QChar(u'0' + random_.Random(kRadix));
    return digits;
}

// Gives up on uniqueness for good when the search takes too long or the numbers have run out.
QString TRuleSerialize::DrawUnused() {
    const QDeadlineTimer deadline(kSearchForUnusedNumber);
    QString digits = Draw();
    while (used_.contains(digits)) {
        if (deadline.hasExpired()) {
            Parameters.Unique = false;
            return digits;
        }
        digits = Draw();
    }
    used_.insert(digits);
    Parameters.Unique = std::pow(kRadix, Parameters.Length) > static_cast<double>(used_.size());
    return digits;
}

QString TRuleSerialize::Padded(QString number) const {
    if (!Parameters.PadToLength)
        return number;
    const qsizetype signLength = number.startsWith(u'-') ? 1 : 0;
    const qsizetype zeros = std::min(Parameters.PadToLengthValue, kMaxDigits) - number.size();
    if (zeros > 0)
        number.insert(signLength, QString(zeros, u'0'));
    return number;
}

void TRuleSerialize::Place(const QString& number, QString& fileName) const {
    switch (Parameters.Where) {
    case SerializeWhere::Prefix: fileName.prepend(number); break;
    case SerializeWhere::SuffixAfterExtension: fileName.append(number); break;
    case SerializeWhere::SuffixBeforeExtension: InsertBeforeExtension(fileName, number); break;
    case SerializeWhere::Position: InsertAtPosition(fileName, Parameters.Position, number); break;
    case SerializeWhere::None: break;
    }
}

}  // namespace quillix
