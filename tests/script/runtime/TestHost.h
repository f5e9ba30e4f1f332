#pragma once

#include <functional>
#include <utility>

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include "script/compiler/ScriptCompiler.h"
#include "script/runtime/ScriptExec.h"

namespace quillix::script::test {

// A compiler and an executor, set up as a host would. Scripts see the date library, library
// imports, FileName, FilePath, TStringsArray and these, of which the checks fail the running test:
//   procedure Check(Ok: Boolean; const What: string);
//   procedure CheckEqual(const Actual, Expected: Variant; const What: string);
//   procedure Log(const Text: string);
class TestHost {
public:
    TestHost();

    // Declares a routine by its heading and binds it.
    template <typename Callable>
    void Add(const QByteArray& heading, Callable routine) {
        exec.RegisterHostFunction(Declare(heading), std::move(routine));
    }

    // Declares it only, and gives its name.
    QByteArray Declare(const QByteArray& heading);

    // A script that does not compile fails the test.
    bool Load(const QByteArray& source);

    // These give the text of the error that ends the load or the run; it is empty for none.
    QString Run();
    QString Run(const QByteArray& source);

    int CheckCount() const { return checkCount_; }

    TScriptExec exec;
    QByteArray log;
    // Further declarations, made before those of the routines.
    std::function<void(TScriptCompiler&)> onUses;

private:
    QByteArrayList headings_;
    int checkCount_ = 0;
};

}  // namespace quillix::script::test
