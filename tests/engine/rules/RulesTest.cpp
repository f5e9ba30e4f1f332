#include <gtest/gtest.h>

#include <QSet>

#include "engine/Prompter.h"
#include "engine/rules/RuleConfig.h"
#include "engine/rules/RuleRegistry.h"
#include "support/Printers.h"

namespace quillix {
namespace {

struct Case {
    QString config;
    QString name;
    QString expected;
};

class Rules : public testing::Test {
protected:
    // One run over files of these paths.
    QStringList Run(const QString& type, const QString& config, const QStringList& paths) {
        const auto rule = registry.CreateRule(type, config);
        rule->Prepare();
        QStringList names;
        for (const QString& path : paths) {
            names += path.section(u'/', -1);
            rule->Apply(names.back(), path);
        }
        return names;
    }

    void Check(const QString& type, const std::vector<Case>& cases) {
        for (const auto& [config, name, expected] : cases) {
            const auto rule = registry.CreateRule(type, config);
            rule->Prepare();
            QString result = name;
            rule->Apply(result, "/folder/file");
            EXPECT_EQ(result, expected) << qPrintable(config) << " on " << qPrintable(name);
        }
    }

    static QString Alphabet(const QString& lines, int direction = 1) {
        return "ALPHABET:" + URLEncode(lines) + ";DIRECTION:" + QString::number(direction);
    }

    SilentPrompter prompter;
    RuleRegistry registry{prompter};
};

TEST_F(Rules, DefaultsAreStoredUnderTheirKeysInOrder) {
    const char* const defaults[][2] = {
        {"Insert", "TEXT:;WHERE:1;POSITION:1;INSERTAFTERTEXT:;INSERTBEFORETEXT:"},
        {"Delete",
         "FROM:1;UNTIL:1;FROMPOSITION:1;UNTILCOUNT:1;FROMDELIMITER:;UNTILDELIMITER:;"
         "RIGHTTOLEFT:0;SKIPEXTENSION:1"},
        {"Remove", "TEXT:;WHICH:3;SKIPEXTENSION:1;CASESENSITIVE:0"},
        {"Replace", "TEXTWHAT:;TEXTWITH:;WHICH:3;SKIPEXTENSION:1;CASESENSITIVE:0"},
        {"Extension", "EXTENSION:;APPEND:0"},
        {"Strip",
         "CHECKDIGITS:0;CHECKSYMBOLS:0;CHECKBRACKETS:0;CHECKUSERDEFINED:0;"
         "TEXTUSERDEFINED:;SKIPEXTENSION:1"},
        {"Case", "WHAT:3;SKIPEXTENSION:1;EXTENSIONALWAYSLOWERCASE:0;FORCECASE:0;FRAGMENTSTEXT:"},
        {"Serialize",
         "TYPE:1;WHERE:1;POSITION:1;INDEX:1;STEP:1;RESETIFFOLDERCHANGES:0;LENGTH:1;"
         "UNIQUE:1;PADTOLENGTH:0;PADTOLENGTHVALUE:1"},
        {"CleanUp",
         "BRACKETSROUND:0;BRACKETSSQUARE:0;BRACKETSCURVY:0;SPACESDOT:0;SPACESCOMMA:0;"
         "SPACESUNDERSCORE:0;SPACESPLUS:0;SPACESWEB:0;SPACESSKIPVERSIONS:0;SPACESFIX:1;"
         "SKIPEXTENSION:1"},
        {"Translit", "ALPHABET:;DIRECTION:1;SKIPEXTENSION:1"},
        {"Script", "SOURCE:begin%0D%0A++%2F%2F+Add+your+code+here%0D%0Aend%2E"},
        {"UserInput", "INPUT:;LEAVEORIGINALEXTENSION:0"},
    };
    auto next = registry.RulePrototypes().begin();
    for (const auto& [name, config] : defaults) {
        const TRule* prototype = FindRuleByName(registry.RulePrototypes(), QString(name).toUpper());
        next = std::find_if(next, registry.RulePrototypes().end(),
                            [&](const auto& rule) { return rule.get() == prototype; });
        ASSERT_NE(next, registry.RulePrototypes().end()) << name;
        EXPECT_EQ(prototype->GetConfig(), config);

        // No parameter is lost on the way through a clone.
        const QString changed = QString(config)
                                    .replace(":;", ":x;")
                                    .replace(":1", ":#")
                                    .replace(":0", ":1")
                                    .replace(":#", ":0");
        EXPECT_EQ(CloneRule(*registry.CreateRule(name, changed))->GetConfig(), changed);
    }
    EXPECT_EQ(registry.CreateRule("", ""), nullptr);
    EXPECT_EQ(registry.CreateRule("Inser", ""), nullptr);
}

TEST_F(Rules, TheRegistryOffersEachTypeOnceInTheOrderOfTheAddRuleDialog) {
    const char* const types[][2] = {
        {"Insert", "Use this rule to insert text into the filenames."},
        {"Delete", "Use this rule to delete text from the filenames."},
        {"Remove", "Use this rule to remove text from the filenames."},
        {"Replace", "Use this rule to replace text in the filenames."},
        {"Extension", "Use this rule to change extension of the filenames."},
        {"Strip", "Use this rule to strip sets of charachters from the filenames."},
        {"Case", "Use this rule to change the case of the filenames."},
        {"Serialize", "Use this rule to serialize the filenames (add incremented numbers)."},
        {"CleanUp", "Use this rule to clean up the filenames."},
        {"Translit",
         "Use this rule to transliterate letters in the filenames from one language into "
         "another."},
        {"RegEx", nullptr},
        {"Script", nullptr},
        {"UserInput", "Use this rule to assign names of files to the lines of text."},
    };
    const TRules& prototypes = registry.RulePrototypes();
    ASSERT_EQ(prototypes.size(), std::size(types));
    for (std::size_t i = 0; i < prototypes.size(); ++i) {
        EXPECT_EQ(prototypes[i]->Name(), types[i][0]);
        if (types[i][1]) {
            EXPECT_EQ(prototypes[i]->Description(), types[i][1]);
        }
        EXPECT_EQ(FindRuleByName(prototypes, prototypes[i]->Name().toLower()), prototypes[i].get());
    }
}

TEST_F(Rules, Statements) {
    const QString cases[][3] = {
        {"Insert", "TEXT:%251", R"(Insert "%1")"},
        {"Insert", "TEXT:x;WHERE:1", R"(Insert "x" as Prefix)"},
        {"Insert", "TEXT:x;WHERE:2", R"-(Insert "x" as Suffix (after extension))-"},
        {"Insert", "TEXT:x;WHERE:3", R"-(Insert "x" as Suffix (before extension))-"},
        {"Insert", "TEXT:%251;WHERE:4;POSITION:7", R"(Insert "%1" at Position 7)"},
        {"Insert", "TEXT:x;WHERE:5;INSERTAFTERTEXT:a", R"(Insert "x" after "a")"},
        {"Insert", "TEXT:x;WHERE:6;INSERTBEFORETEXT:b", R"(Insert "x" before "b")"},
        {"Delete", "FROM:1;UNTIL:1;FROMPOSITION:2;UNTILCOUNT:3;SKIPEXTENSION:1",
         "Delete from Position 2 until Count reached 3 (skip extension)"},
        {"Delete", "FROM:2;UNTIL:3;FROMDELIMITER:a;UNTILDELIMITER:b;RIGHTTOLEFT:1",
         R"(Delete from Delimiter "a" until Delimiter "b")"
         " (right-to-left) (do not skip extension)"},
        {"Delete", "UNTIL:2", "Delete until the End (do not skip extension)"},
        {"Remove", "TEXT:a*|*b;WHICH:1;SKIPEXTENSION:1;CASESENSITIVE:1",
         R"-(Remove first "a*|*b" (skip extension) (case sensitive))-"},
        {"Replace", "TEXTWHAT:a;TEXTWITH:b;WHICH:2", R"(Replace last "a" with "b")"},
        {"Extension", "EXTENSION:txt", R"(Change extension to "txt")"},
        {"Extension", "APPEND:1", R"(Append new extension "")"},
        {"Extension", "", "Remove extension"},
        {"Strip",
         "CHECKDIGITS:1;CHECKSYMBOLS:1;CHECKBRACKETS:1;CHECKUSERDEFINED:1;TEXTUSERDEFINED:x",
         R"(Strip characters "1234567890!?@#$%^&~`_+-=.,(){}[]x")"},
        {"Case", "WHAT:3;SKIPEXTENSION:1;EXTENSIONALWAYSLOWERCASE:1;FORCECASE:1;FRAGMENTSTEXT:+A+b",
         R"(Capitalize every word (skip extension), Extension lower case, Force case fragments "A" "b")"},
        {"Case", "SKIPEXTENSION:1;EXTENSIONALWAYSLOWERCASE:1", "Extension lower case"},
        {"Serialize", "TYPE:1;WHERE:4;POSITION:2;INDEX:5;STEP:-1;RESETIFFOLDERCHANGES:1",
         "Serialize Incremental from 5 step -1 (reset index if folder changes) at position 2"},
        {"Serialize", "TYPE:2;WHERE:3;LENGTH:2;UNIQUE:1;PADTOLENGTH:1;PADTOLENGTHVALUE:4",
         "Serialize Random with length 2 (try unique) and pad to length 4 as suffix (before "
         "extension)"},
        {"CleanUp",
         "BRACKETSROUND:1;BRACKETSCURVY:1;SPACESDOT:1;SPACESWEB:1;SPACESSKIPVERSIONS:1;SPACESFIX:1",
         R"(Strip out contents of brackets (..)  {..} , Replace with spaces  "."  "%20" )"
         " (skip versions), Fix spaces"},
        {"CleanUp", "SPACESSKIPVERSIONS:1;SKIPEXTENSION:1", " (skip extension)"},
        {"Translit", Alphabet("a=b\r\n=c"), "Transliterate a->b,  (1 parts)"},
        {"Translit", Alphabet("a=b\r\nc=d", 2), "Transliterate b->a,  d->c (2 parts)"},
        {"UserInput", "", R"(Set names of 1 file(s) to: "")"},
        {"UserInput", "INPUT:a%0Db%0Dc%0Dd%0De%0Df;LEAVEORIGINALEXTENSION:1",
         R"-(Set names of 6 file(s) to: "a", "b", "c", "d", "e", ... (leave original extension))-"},
    };
    for (const auto& [type, config, statement] : cases)
        EXPECT_EQ(registry.CreateRule(type, config)->GetStatement(), statement);

    EXPECT_EQ(FindRuleByName(registry.RulePrototypes(), "UserInput")->GetStatement(),
              "(new names are not defined)");

    const auto replace = registry.CreateRule("Replace", "TEXTWHAT:a*|*b;TEXTWITH:1;WHICH:3");
    replace->Prepare();
    EXPECT_EQ(replace->GetStatement(), R"(Replace all "a" with "1", "b" with "")");

    const auto blankFragments = registry.CreateRule("Case", "FORCECASE:1;FRAGMENTSTEXT:++");
    EXPECT_EQ(blankFragments->GetStatement(), "");
    EXPECT_TRUE(blankFragments->GetConfig().endsWith("FORCECASE:0;FRAGMENTSTEXT:"));
}

TEST_F(Rules, Insert) {
    Check("Insert", {
                        {"TEXT:x", "a.b", "a.b"},
                        {"TEXT:x;WHERE:1", "a.b", "xa.b"},
                        {"TEXT:x;WHERE:2", "a.b", "a.bx"},
                        {"TEXT:x;WHERE:3", "d.e/a.b", "d.e/ax.b"},
                        {"TEXT:x;WHERE:3", "d.e/README", "d.e/READMEx"},
                        {"TEXT:x;WHERE:4;POSITION:2", "abc", "axbc"},
                        {"TEXT:x;WHERE:4;POSITION:100", "abc", "abcx"},
                        {"TEXT:x;WHERE:4;POSITION:0", "abc", "abc"},
                        {"TEXT:-;WHERE:5;INSERTAFTERTEXT:ab", "xAbyab", "xAb-yab-"},
                        {"TEXT:aa;WHERE:6;INSERTBEFORETEXT:AA", "aaa", "aaaaa"},
                        {"TEXT:-;WHERE:5", "abc", "abc"},
                    });
}

TEST_F(Rules, Delete) {
    const QString three = "FROM:1;UNTIL:1;UNTILCOUNT:3;SKIPEXTENSION:1;FROMPOSITION:";
    const QString between = "FROM:2;UNTIL:3;FROMDELIMITER:";
    Check("Delete", {
                        {three + "2", "abcdef.txt", "aef.txt"},
                        {three + "2;RIGHTTOLEFT:1", "abcdef.txt", "abf.txt"},
                        {three + "6", "abcdef.txt", "abcde.txt"},
                        {three + "7", "abcdef.txt", "abcdef.txt"},
                        {three + "0", "abcdef.txt", "abcdef.txt"},
                        {"FROM:1;UNTIL:2;FROMPOSITION:3", "abcdef.txt", "ab"},
                        {"FROM:0;UNTIL:2", "abc", "abc"},
                        {between + "[[;UNTILDELIMITER:]]", "a[[b]]c", "a]c"},
                        {between + "x;UNTILDELIMITER:x", "aXbXc", "ac"},
                        {between + "ba;UNTILDELIMITER:1;RIGHTTOLEFT:1", "012ab3", "03"},
                        {between + "(;UNTILDELIMITER:)", "a)b(c", "a)b(c"},
                        {between + "(;SKIPEXTENSION:1", "d/a(b", "d/a(b"},
                    });
}

TEST_F(Rules, RemoveAndReplace) {
    Check("Remove", {
                        {"TEXT:A;WHICH:3;SKIPEXTENSION:1", "Banana.tar", "Bnn.tar"},
                        {"TEXT:a;WHICH:1", "Banana.tar", "Bnana.tar"},
                        {"TEXT:a;WHICH:2", "Banana.tar", "Banana.tr"},
                        {"TEXT:a;WHICH:0", "Banana", "Banana"},
                        {"TEXT:é;WHICH:3;CASESENSITIVE:1", "éÉ", "É"},
                        {"TEXT:é*|**|*b;WHICH:3", "éÉbc", "c"},
                        {"TEXT:ab;WHICH:3", "aabb", ""},
                    });
    Check("Replace", {
                         {"TEXTWHAT:aa;TEXTWITH:a;WHICH:3", "aaa", "a"},
                         {"TEXTWHAT:a;TEXTWITH:aa;WHICH:3", "aba", "aabaa"},
                         {"TEXTWHAT:x*|*y;TEXTWITH:1;WHICH:3", "xyz", "1z"},
                         {"TEXTWHAT:x*|*y;TEXTWITH:y*|*2*|*3;WHICH:3", "xyz", "22z"},
                         {"TEXTWHAT:a;TEXTWITH:b*|*c;WHICH:3", "a", "b*|*c"},
                         {"TEXTWHAT:ß;TEXTWITH:-;WHICH:3", "ssß", "ss-"},
                     });
}

TEST_F(Rules, StripAndExtension) {
    Check("Strip", {
                       {"CHECKDIGITS:1;SKIPEXTENSION:1", "Track 01.mp3", "Track .mp3"},
                       {"CHECKSYMBOLS:1;CHECKBRACKETS:1", "(Track) 01.mp3", "Track 01mp3"},
                       {"CHECKUSERDEFINED:1;TEXTUSERDEFINED:aЖ", "aAbжЖ", "b"},
                       {"TEXTUSERDEFINED:a", "a", "a"},
                   });
    Check("Extension", {
                           {"EXTENSION:txt", "notes", "notes.txt"},
                           {"EXTENSION:txt", "archive.tar.gz", "archive.tar.txt"},
                           {"EXTENSION:.txt", "sub/a.doc", "a..txt"},
                           {"EXTENSION:txt;APPEND:1", "sub/a.doc", "sub/a.doc.txt"},
                           {"", "a.b", "a"},
                           {"APPEND:1", "a.b", "a.b"},
                       });
}

TEST_F(Rules, Case) {
    Check("Case",
          {
              {"WHAT:1", "ÀB.TXT", "àb.txt"},
              {"WHAT:2;SKIPEXTENSION:1", "sub/straße.txt", "STRAßE.txt"},
              {"WHAT:3;SKIPEXTENSION:1", "hello wORLD-foo_bar.TXT", "Hello World-Foo_Bar.TXT"},
              {"WHAT:3", "'tis rock'n'roll 2ND a''b", "'Tis Rock'n'roll 2nd A''B"},
              {"WHAT:4", "aBc1", "AbC1"},
              {"WHAT:5", "123 aBC dEF", "123 Abc def"},
              {"EXTENSIONALWAYSLOWERCASE:1", "A.B/C.TXT", "A.B/C.txt"},
              {"WHAT:3;FORCECASE:1;FRAGMENTSTEXT:MP3++DJ", "dj adjust mp3", "DJ ADJust MP3"},
              {"WHAT:1;FRAGMENTSTEXT:DJ", "Dj", "dj"},
          });
}

TEST_F(Rules, CleanUp) {
    Check("CleanUp",
          {
              {"BRACKETSROUND:1;BRACKETSSQUARE:1;SPACESUNDERSCORE:1;SPACESFIX:1;SKIPEXTENSION:1",
               "My_Song_[Remix]_(2004).mp3", "My Song.mp3"},
              {"BRACKETSROUND:1;BRACKETSCURVY:1", "a(b(c)d)e{}{f}(g", "ad)e(g"},
              {"BRACKETSROUND:1;BRACKETSSQUARE:1", "a(b[c)d]e", "a(be"},
              {"SPACESDOT:1;SPACESUNDERSCORE:1;SPACESSKIPVERSIONS:1", ".V_1.2.3_x.", " V 1.2.3 x "},
              {"SPACESDOT:1;SPACESCOMMA:1;SPACESPLUS:1", "1.2,3+4_5", "1 2 3 4_5"},
              {"SPACESWEB:1;SPACESSKIPVERSIONS:1", "a%20%20b1%202", "a  b1%202"},
              {"SPACESFIX:1", " \t a   b  ", "a b"},
          });
}

TEST_F(Rules, Translit) {
    const QString cyrillic = Alphabet("ж=ZH\r\nу=u\nк=k") + ";SKIPEXTENSION:1";
    Check("Translit", {
                          {cyrillic, "жук.ж", "zhuk.ж"},
                          {cyrillic, "Жук ЖУК Ж", "Zhuk ZHUK Zh"},
                          {Alphabet("ж=zh", 2), "zh Zh", "ж Ж"},
                          {Alphabet("x"), "xaXXb", "ab"},
                          {Alphabet("a=1\r\n\r\nb=2"), "ab", "1b"},
                          {Alphabet("a=b\r\nb=c"), "ab", "bc"},
                          {Alphabet("a=aa"), "aa", "aaaa"},
                          {Alphabet("sh=x\r\nx=y"), "ash", "ay"},
                          {Alphabet("щ=shch", 2), "shchshch", "щщ"},
                          {Alphabet("abc=\r\nd=abcabc"), "abcd", "abcabc"},
                          {Alphabet("a=b", 3), "a", "a"},
                      });
}

TEST_F(Rules, SerializeCounts) {
    const QStringList files{"/A/a.x", "/A/b.x", "/a/c.x"};
    const QString padded = "PADTOLENGTH:1;PADTOLENGTHVALUE:3;TYPE:1;INDEX:1;";
    const std::pair<QString, QStringList> cases[] = {
        {padded + "STEP:1;WHERE:3", {"a001.x", "b002.x", "c003.x"}},
        {padded + "STEP:-1;WHERE:1", {"001a.x", "000b.x", "-01c.x"}},
        {"TYPE:1;INDEX:5;STEP:2;WHERE:2;RESETIFFOLDERCHANGES:1", {"a.x5", "b.x7", "c.x5"}},
        {"TYPE:1;WHERE:4;POSITION:-3", {"0a.x", "0b.x", "0c.x"}},
        {"TYPE:1;INDEX:2147483647;STEP:2147483647;WHERE:4;POSITION:9",
         {"a.x2147483647", "b.x4294967294", "c.x6442450941"}},
        {"TYPE:0;WHERE:1", {"a.x", "b.x", "c.x"}},
    };
    for (const auto& [config, names] : cases)
        EXPECT_EQ(Run("Serialize", config, files), names);
}

TEST_F(Rules, SerializeDrawsEachNumberOnceUntilTheyRunOut) {
    const QStringList names =
        Run("Serialize", "TYPE:2;WHERE:1;LENGTH:0;UNIQUE:1;PADTOLENGTH:1;PADTOLENGTHVALUE:2",
            QStringList(30, ""));
    const QSet<QString> all{"00", "01", "02", "03", "04", "05", "06", "07", "08", "09"};
    EXPECT_EQ(QSet<QString>(names.begin(), names.begin() + 10), all);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), all);

    const QString huge =
        "TYPE:2;WHERE:1;LENGTH:2000000000;PADTOLENGTH:1;PADTOLENGTHVALUE:2000000000";
    EXPECT_LT(Run("Serialize", huge, {""}).front().size(), 10000);
}

TEST_F(Rules, UserInputHandsOutItsLinesInOrder) {
    const QStringList files{"a.jpg", "b.jpg", "c.jpg", "d.jpg"};
    EXPECT_EQ(Run("UserInput", "INPUT:x%0D%0Dz.png", files),
              (QStringList{"x", "", "z.png", "d.jpg"}));
    EXPECT_EQ(Run("UserInput", "INPUT:x%0Dz.png;LEAVEORIGINALEXTENSION:1", files),
              (QStringList{"x.jpg", "z.png.jpg", "c.jpg", "d.jpg"}));
}

}  // namespace
}  // namespace quillix
