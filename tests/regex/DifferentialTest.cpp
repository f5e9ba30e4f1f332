// On the syntax that the two share, every match and group must equal QRegularExpression's. Each
// pattern also runs with its states remembered from the first step, which short subjects would
// otherwise never reach.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

#include <QRegularExpression>

#include "Matches.h"
#include "regex/Compiler.h"

namespace quillix::test {
namespace {

using regex::Registers;
using Spans = std::vector<std::pair<int, int>>;  // start and end of each group; empty for no match

// None when the search exceeds the step limit, as a pattern full of back references can.
std::optional<Spans> OurSpans(regex::Matcher& matcher, const QString& subject, int from,
                              int groups) {
    std::int64_t steps = 0;
    Spans spans;
    bool found = false;
    if (ErrorFrom([&] { found = matcher.Search(subject, from, steps); }))
        return std::nullopt;
    if (found) {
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

// Whether a back reference stands inside the group that it refers to. Ours then sees the text of
// the round under way, where the reference sees the previous round's; the matcher tests show what
// such patterns give.
bool RefersToItsOwnGroup(QStringView pattern) {
    std::vector<int> open;
    int groups = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'\\' && i + 1 < pattern.size()) {
            const int group = pattern[++i].digitValue();
            if (group > 0 && std::ranges::count(open, group) > 0)
                return true;
        } else if (c == u'[') {
            i += pattern.sliced(i + 1).startsWith(u'^') ? 2 : 1;  // a "]" first is a member
            if (i < pattern.size() && pattern[i] == u'\\')
                ++i;
            while (i + 1 < pattern.size() && pattern[i + 1] != u']')
                i += pattern[i + 1] == u'\\' ? 2 : 1;
            ++i;
        } else if (c == u'(' && pattern.sliced(i + 1).startsWith(u'?')) {
            i = pattern.indexOf(u')', i);  // a comment or modifiers, which nest nothing
            if (i < 0)
                return false;
        } else if (c == u'(') {
            open.push_back(++groups);
        } else if (c == u')' && !open.empty()) {
            open.pop_back();
        }
    }
    return false;
}

// Compares unless one of the two refuses the pattern, and tells whether it did so. The reference
// may be written differently where the notations differ. A pattern that refers to a group from
// inside it is only compared between our two ways of searching.
bool Compare(const QString& pattern, const QStringList& subjects,
             const QString& referencePattern = {}) {
    regex::Program program;
    if (ErrorFrom([&] { program = regex::Compile(pattern, {}); }))
        return false;
    std::optional<QRegularExpression> reference;
    if (!RefersToItsOwnGroup(pattern)) {
        reference.emplace(referencePattern.isEmpty() ? pattern : referencePattern);
        if (!reference->isValid())
            return false;
    }
    const int groups = reference ? reference->captureCount() : regex::kGroupCount - 1;

    regex::Matcher plain(program, regex::SeparatorPair());
    regex::Matcher remembering(program, regex::SeparatorPair(), 0);
    for (const QString& subject : subjects) {
        for (int from = 0; from <= std::min<qsizetype>(subject.size(), 1); ++from) {
            std::optional<Spans> expected;
            if (reference) {
                const QRegularExpressionMatch match = reference->match(subject, from);
                if (!match.isValid())
                    return false;  // it gave up
                expected = ReferenceSpans(match, groups);
            }
            for (regex::Matcher* matcher : {&plain, &remembering}) {
                const std::optional<Spans> ours = OurSpans(*matcher, subject, from, groups);
                if (!ours)
                    return false;  // we gave up
                if (!expected)
                    expected = ours;
                EXPECT_EQ(*ours, *expected)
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

// Patterns about lines, with the reference spelt out: its "^" and "$" do not know our line breaks,
// and its "$" also matches before a final one.
class LineGenerator {
public:
    explicit LineGenerator(unsigned seed) : random_(seed) {}

    // Ours and the reference's.
    std::pair<QString, QString> Pattern() {
        multiLine_ = Below(2) == 0;
        dotAll_ = Below(2) == 0;
        std::pair<QString, QString> pattern{
            QString(multiLine_ ? "(?m)" : "") + (dotAll_ ? "" : "(?-s)"), ""};
        Append(pattern, Alternatives(2));
        return pattern;
    }

    QString Subject() {
        QString subject;
        for (int length = Below(8); length > 0; --length)
            subject += Pick({"a", "a", "b", "\n", "\r", "\r\n", "\v", "\f", "\u2028", "\u2029",
                             "\u0085", "(", ")", "\u2026", " "});
        return subject;
    }

private:
    using Both = std::pair<QString, QString>;

    inline static const QString kBreak = "[\\n\\r\\x0b\\x0c\\x{85}\\x{2028}\\x{2029}]";
    inline static const QString kNoBreak = "[^" + kBreak.sliced(1);
    inline static const QString kNotInPair = "(?<!\\r(?=\\n))";  // between CR and LF

    static void Append(Both& to, const Both& what) {
        to.first += what.first;
        to.second += what.second;
    }

    Both Alternatives(int depth) {
        Both text = Branch(depth);
        while (Below(4) == 0) {
            Append(text, {"|", "|"});
            Append(text, Branch(depth));
        }
        return text;
    }

    Both Branch(int depth) {
        Both text;
        for (int pieces = 1 + Below(4); pieces > 0; --pieces) {
            if (Below(4) == 0) {
                Append(text, Position());
                continue;
            }
            Append(text, Atom(depth));
            if (Below(2) == 0) {
                const QString quantifier = Pick({"*", "+", "?", "{1,2}", "*?", "+?"});
                Append(text, {quantifier, quantifier});
            }
        }
        return text;
    }

    Both Position() {
        switch (Below(4)) {
        case 0: return {"^", multiLine_ ? "(?<!" + kNoBreak + ")" + kNotInPair : "\\A"};
        case 1: return {"$", multiLine_ ? "(?=" + kBreak + "|\\z)" + kNotInPair : "\\z"};
        case 2: return {"\\A", "\\A"};
        default: return {"\\Z", "\\z"};
        }
    }

    Both Atom(int depth) {
        if (depth > 0 && Below(4) == 0) {
            Both group{"(", "("};
            Append(group, Alternatives(depth - 1));
            Append(group, {")", ")"});
            return group;
        }
        switch (Below(8)) {
        case 0: return {".", dotAll_ ? "(?s:.)" : kNoBreak};
        case 1: return {"\\s", "[ \\t\\n\\r\\f]"};
        case 2: return {"\\S", "[^ \\t\\n\\r\\f]"};
        default: {
            const QString same = Pick({"a", "b", "\\n", "\\r", "[\\r\\n]", "[^a]", "\\(", "\\W"});
            return {same, same};
        }
        }
    }

    int Below(int limit) { return static_cast<int>(random_() % limit); }
    QString Pick(std::initializer_list<const char*> choices) {
        return QString(choices.begin()[Below(static_cast<int>(choices.size()))]);
    }

    std::mt19937 random_;
    bool multiLine_ = false;
    bool dotAll_ = true;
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

TEST(RegexDifferential, RandomPatternsAboutLines) {
    LineGenerator generator(2);
    int compared = 0;
    for (int round = 0; round < 5'000; ++round) {
        QStringList subjects;
        while (subjects.size() < 8)
            subjects += generator.Subject();
        const auto [ours, reference] = generator.Pattern();
        compared += Compare(ours, subjects, reference) ? 1 : 0;
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_GT(compared, 4'000);
}

}  // namespace
}  // namespace quillix::test
