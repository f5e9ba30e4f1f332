// On the syntax that the two share, every match and group must equal QRegularExpression's. Each
// pattern also runs with its states remembered from the first step, which short subjects would
// otherwise never reach.

#include <gtest/gtest.h>

#include <random>

#include <QRegularExpression>

#include "Matches.h"
#include "regex/Compiler.h"

namespace quillix::test {
namespace {

using regex::Registers;
using Spans = std::vector<std::pair<int, int>>;  // start and end of each group; empty for no match

Spans OurSpans(regex::Matcher& matcher, const QString& subject, int from, int groups) {
    std::int64_t steps = 0;
    Spans spans;
    if (matcher.Search(subject, from, steps)) {
        const Registers& captures = matcher.Captures();
        for (int group = 0; group <= groups; ++group)
            spans.emplace_back(captures[Registers::Start(group)], captures[Registers::End(group)]);
    }
    return spans;
}

Spans ReferenceSpans(const QRegularExpressionMatch& match, int groups) {
    Spans spans;
    for (int group = 0; match.hasMatch() && group <= groups; ++group)
        spans.emplace_back(match.capturedStart(group), match.capturedEnd(group));
    return spans;
}

// Compares unless one of the two refuses the pattern, and tells whether it did so.
bool Compare(const QString& pattern, const QStringList& subjects) {
    regex::Program program;
    if (ErrorFrom([&] { program = regex::Compile(pattern, {}); }))
        return false;
    // Its shortcuts overestimate the shortest match of a group that refers to itself, as (ab|\1*).
    const QRegularExpression reference("(*NO_START_OPT)" + pattern);
    if (!reference.isValid())
        return false;

    regex::Matcher plain(program, std::nullopt);
    regex::Matcher remembering(program, std::nullopt, 0);
    for (const QString& subject : subjects) {
        for (int from = 0; from <= std::min<qsizetype>(subject.size(), 1); ++from) {
            const QRegularExpressionMatch match = reference.match(subject, from);
            if (!match.isValid())
                return false;  // it gave up
            const Spans expected = ReferenceSpans(match, reference.captureCount());
            for (regex::Matcher* matcher : {&plain, &remembering}) {
                EXPECT_EQ(OurSpans(*matcher, subject, from, reference.captureCount()), expected)
                    << pattern.toStdString() << " on '" << subject.toStdString() << "' from "
                    << from << (matcher == &plain ? "" : ", remembering");
                if (testing::Test::HasFailure())
                    return true;
            }
        }
    }
    return true;
}

// Every sequence of up to `length` tokens.
QStringList Sequences(const QStringList& tokens, int length) {
    QStringList all{""};
    for (qsizetype done = 0; length > 0; --length) {
        for (const qsizetype end = all.size(); done < end; ++done) {
            for (const QString& token : tokens)
                all += all[done] + token;
        }
    }
    return all;
}

class Generator {
public:
    explicit Generator(unsigned seed) : random_(seed) {}

    QString Pattern() {
        groups_ = 0;
        const QString modifiers = Pick({"", "", "(?i)", "(?-s)"});
        return modifiers + Alternatives(3);
    }

    QString Subject() {
        QString subject;
        for (int length = Below(10); length > 0; --length)
            subject += Pick({"a", "a", "a", "b", "b", "ab", "A", "B", "1", " ", "é"});
        return subject;
    }

private:
    QString Alternatives(int depth) {
        QString text = Branch(depth);
        while (Below(4) == 0)
            text += "|" + Branch(depth);
        return text;
    }

    QString Branch(int depth) {
        QString text;
        for (int pieces = Below(12) == 0 ? 0 : 1 + Below(3); pieces > 0; --pieces) {
            if (Below(10) == 0) {
                text += Pick({"^", "$", "\\b", "\\B", "\\A", "\\Z", "(?i)", "(?-i)", "(?#c)"});
                continue;
            }
            text += Atom(depth);
            if (Below(2) == 0) {
                text += Pick({"*", "+", "?", "{2}", "{0,2}", "{1,3}", "{0,}", "{2,}"});
                text += Pick({"", "", "?"});
            }
        }
        return text;
    }

    QString Atom(int depth) {
        if (depth > 0 && Below(3) == 0) {
            ++groups_;
            return "(" + Alternatives(depth - 1) + ")";
        }
        if (groups_ > 0 && Below(6) == 0)
            return "\\" + QString::number(1 + Below(std::min(groups_, 9)));
        return Pick({"a", "a", "a", "b", "b", "ab", "A", ".", "é", "[ab]", "[^a]", "[A-Z\\d]",
                     "\\w", "\\W", "\\d", "\\D", "\\s", "\\S", "\\x61"});
    }

    int Below(int limit) { return static_cast<int>(random_() % limit); }
    QString Pick(std::initializer_list<const char*> choices) {
        return choices.begin()[Below(static_cast<int>(choices.size()))];
    }

    std::mt19937 random_;
    int groups_ = 0;
};

TEST(RegexDifferential, EveryShortPattern) {
    const QStringList subjects = Sequences({"a", "b"}, 4);
    int compared = 0;
    for (const QString& pattern :
         Sequences({"a", "b", "(", ")", "|", "*", "+", "?", "{0,2}", "$", "\\1"}, 5)) {
        compared += Compare(pattern, subjects) ? 1 : 0;
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_GT(compared, 5'000);
}

TEST(RegexDifferential, EveryNestingOfThreeQuantifiers) {
    const QStringList subjects = Sequences({"a", "b"}, 5) << "aabaabaabaab";
    const QStringList quantifiers = {"",      "*",      "+?",  "?",    "??",
                                     "{0,2}", "{1,2}?", "{2}", "{2,}", "{0,}?"};
    int compared = 0;
    for (const QString shape : {"((a%1)%2b)%3$", "((a%1|b)%2)%3", "(a%1b?)%2\\1%3$"}) {
        for (const QString& inner : quantifiers) {
            for (const QString& middle : quantifiers) {
                for (const QString& outer : quantifiers) {
                    compared += Compare(shape.arg(inner, middle, outer), subjects) ? 1 : 0;
                    ASSERT_FALSE(HasFailure());
                }
            }
        }
    }
    EXPECT_GT(compared, 1'500);
}

TEST(RegexDifferential, RandomPatterns) {
    Generator generator(1);
    int compared = 0;
    for (int round = 0; round < 20'000; ++round) {
        QStringList subjects;
        while (subjects.size() < 8)
            subjects += generator.Subject();
        compared += Compare(generator.Pattern(), subjects) ? 1 : 0;
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_GT(compared, 10'000);
}

}  // namespace
}  // namespace quillix::test
