#include <vector>

#include "engine/StartupRequest.h"
#include "unicode/runtime/WideCommandLine.h"
#include "unicode/runtime/WidePaths.h"

namespace quillix {
namespace {

using Kind = StartupRequest::Kind;

// From the words that the program was started with, as the process receives them.
StartupRequest RequestOf(std::vector<const char*> words) {
    words.insert(words.begin(), "quillix");
    const WideCommandLine commandLine(static_cast<int>(words.size()), words.data());
    return StartupRequest::FromParameters(commandLine.Parameters());
}

TEST(StartupRequest, EveryArgumentKeepsItsPlaceEvenWhenEmpty) {
    const QString here = WideExpandFileName("a").chopped(1);
    const struct {
        std::vector<const char*> words;
        Kind kind;
        QStringList paths;
    } cases[] = {
        {{}, Kind::AddPaths, {}},
        {{"a", "/x/../b"}, Kind::AddPaths, {here + "a", "/b"}},
        {{"", "a"}, Kind::AddPaths, {"", here + "a"}},
        {{"/LOAD", "x"}, Kind::AddPaths, {"/LOAD", here + "x"}},
        {{"/load", "/p.qlp", "ignored"}, Kind::LoadPreset, {"/p.qlp"}},
        // An empty preset path loads nothing; the next argument is not taken in its place.
        {{"/load", "", "/p.qlp"}, Kind::LoadPreset, {""}},
        {{"/load"}, Kind::LoadPreset, {}},
        {{"/enqueue", "a", "", "/b"}, Kind::Enqueue, {here + "a", "", "/b"}},
        {{"/uninstall", "a"}, Kind::Uninstall, {}},
        {{"", "/uninstall"}, Kind::AddPaths, {"", "/uninstall"}},
    };
    for (const auto& [words, kind, paths] : cases) {
        const StartupRequest request = RequestOf(words);
        EXPECT_EQ(request.kind, kind) << words.size();
        EXPECT_EQ(request.paths, paths) << words.size();
    }
}

}  // namespace
}  // namespace quillix
