// Calls into C functions of this file, which look at what arrives. scripts/LibraryImports.pas has
// the calls into real libraries.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <thread>

#include "TestHost.h"
#include "support/Printers.h"

namespace quillix::script::test {
namespace {

template <typename Function>
void AddNative(TestHost& host, const QByteArray& heading, Function* function,
               void* self = nullptr) {
    host.exec.RegisterHostMethod(self, reinterpret_cast<NativeAddress>(function),
                                 host.Declare(heading), CallingConvention::Register);
}

struct Tagged {
    std::int64_t first;
    std::int64_t second;
};

#pragma pack(push, 1)
struct Packed {
    std::uint8_t small;
    std::int32_t number;
    const char16_t* name;
    std::int16_t pair[2];
};
#pragma pack(pop)

TEST(NativeCall, PassesRecordsSetsVariantsAndHiddenResults) {
    TestHost host;
    host.onUses = [](TScriptCompiler& c) {
        c.AddTypeS("TPacked",
                   "record small: Byte; number: Integer; name: WideString;"
                   " pair: array[0..1] of SmallInt; end");
        c.AddTypeS("TDigit", "(d0, d1, d2, d3, d4, d5, d6, d7, d8, d9)");
        c.AddTypeS("TDigits", "set of TDigit");
    };
    int offset = 100;
    AddNative(
        host, "function Changed(R: TPacked): TPacked;",
        +[](Packed* result, const int* self, const Packed* r) {
            *result = *r;
            result->number = r->number + r->small + r->pair[1] + r->name[0] + *self;
            result->name = u"größer";
        },
        &offset);
    AddNative(
        host, "function Next(D: TDigits): TDigits;", +[](std::uint32_t d) { return d << 1; });
    AddNative(
        host, "function Half(C: Currency): Currency;", +[](std::int64_t c) { return c / 2; });
    AddNative(
        host, "procedure Measure(var V: Variant);", +[](Tagged* v) {
            EXPECT_EQ(v->first, std::int64_t(VarType::String));
            *v = {std::int64_t(VarType::Integer),
                  qint64(qstrlen(reinterpret_cast<char*>(v->second)))};
        });
    EXPECT_EQ(host.Run(R"(var r: TPacked; digits: TDigits; c: Currency; v: Variant;
        begin
          r.small := 200; r.number := 1000; r.name := 'A'; r.pair[1] := -5;
          r := Changed(r);
          CheckEqual(r.name + IntToStr(r.number) + IntToStr(r.pair[1]), 'größer1360-5', 'a record');
          digits := Next([d0, d7]);
          Check(digits = [d1, d8], 'a small set');
          c := Half(1.5);
          Check(c = 0.75, 'Currency');
          v := 'four';
          Measure(v);
          CheckEqual(v, 4, 'a var Variant');
        end.)"),
              "");
}

TEST(NativeCall, PassesOpenArraysWithTheirHighestIndex) {
    TestHost host;
    AddNative(
        host, "function RunningSum(A: array of Integer): Integer;", +[](int* a, int high) {
            std::partial_sum(a, a + high + 1, a);
            return high;
        });
    AddNative(
        host, "procedure Describe(A: array of const);",
        +[](QByteArray* log, const Tagged* entries, int high) {
            for (const Tagged& entry : std::span(entries, high + 1)) {
                const auto* address = reinterpret_cast<const char*>(entry.first);
                *log += QByteArray::number(entry.second) + ':';
                switch (entry.second) {
                case 3: *log += QByteArray::number(double(*(const long double*)address)); break;
                case 11: *log += address; break;
                case 16: *log += QByteArray::number(*(const qint64*)address); break;
                default: *log += QByteArray::number(entry.first);
                }
                *log += ' ';
            }
        },
        &host.log);
    EXPECT_EQ(host.Run(R"(var a: array of Integer;
        begin
          CheckEqual(RunningSum(a), -1, 'no elements');
          a := [1, 2, 3];
          CheckEqual(RunningSum(a), 2, 'the highest index');
          CheckEqual(a[2], 6, 'changes come back');
          Describe([-3, 'c', 'text', 2.5, 5000000000]);
        end.)"),
              "");
    EXPECT_EQ(host.log, "0:-3 2:99 11:text 3:2.5 16:5000000000 ");
}

TEST(NativeCall, CallbacksTakeAndGiveEveryKindOfValueButOnlyDuringTheCall) {
    using Callback =
        void (*)(const char** result, double x, std::int8_t small, std::int64_t* total);
    TestHost host;
    host.onUses = [](TScriptCompiler& c) {
        c.AddTypeS("TCallback", "function(X: Double; Small: ShortInt; var Total: Int64): string");
    };
    Callback kept = nullptr;
    AddNative(
        host, "procedure Use(C: TCallback);",
        +[](Callback* keep, Callback callback) {
            EXPECT_TRUE(!*keep || *keep == callback);
            *keep = callback;
            const char* text = nullptr;
            std::int64_t total = 5'000'000'000;
            std::thread([&] { callback(&text, 0, 1, &total); }).join();
            callback(&text, 1.5, -2, &total);
            EXPECT_STREQ(text, "1.5");
            EXPECT_EQ(total, 4'999'999'998);
        },
        &kept);
    EXPECT_EQ(host.Run(R"(
        function Show(X: Double; Small: ShortInt; var Total: Int64): string;
        begin Total := Total + Small; Result := FloatToStr(X); Log('called '); end;
        begin Use(@Show); Use(@Show); end.)"),
              "");
    ASSERT_NE(kept, nullptr);
    kept(nullptr, 0, 0, nullptr);
    EXPECT_EQ(host.log, "called called ");
}

// Native code may keep a callback after the program is gone, and call it as late as during exit.
// Each case runs in a child process, which must end normally.
TEST(NativeCall, ACallbackThatOutlivesItsProgramDoesNothing) {
    using Unary = int (*)(int);
    const auto exitsCleanly = [](const std::function<int()>& child) {
        EXPECT_EXIT(std::exit(child()), testing::ExitedWithCode(0), "");
    };
    exitsCleanly([] {
        TestHost host;
        host.onUses = [](TScriptCompiler& c) {
            c.AddTypeS("TExitHandler", "procedure(Status: Integer; Arg: Int64)");
        };
        const QString error = host.Run(R"(
            type TAtExit = procedure(Arg: Int64);
            function on_exit(F: TExitHandler; Arg: Int64): Integer;
              external 'on_exit@libc.so.6 cdecl';
            function AtExit(F: TAtExit; Arg, Owner: Int64): Integer;
              external '__cxa_atexit@libc.so.6 cdecl';
            procedure Late(Status: Integer; Arg: Int64); begin Log('late'); end;
            procedure Later(Arg: Int64); begin Log('later'); end;
            begin on_exit(@Late, 0); AtExit(@Later, 0, 0); end.)");
        return error.isEmpty() ? 0 : 1;
    });
    exitsCleanly([] {
        Unary kept = nullptr;
        {
            TestHost host;
            host.onUses = [](TScriptCompiler& c) {
                c.AddTypeS("TUnary", "function(N: Integer): Integer");
            };
            AddNative(
                host, "function Keep(F: TUnary): Integer;",
                +[](Unary* keep, Unary f) { return (*keep = f)(1); }, &kept);
            const QString error = host.Run(R"(
                function Next(N: Integer): Integer; begin Result := N + 1; end;
                begin if Keep(@Next) <> 2 then RaiseException(erCustomError, 'not called'); end.)");
            if (!error.isEmpty() || !kept)
                return 1;
        }
        return kept(1) == 0 ? 0 : 2;
    });
}

TEST(NativeCall, AScriptCanCallAProcedureThatNativeCodeHandsIt) {
    using Unary = int (*)(int);
    TestHost host;
    host.onUses = [](TScriptCompiler& c) {
        c.AddTypeS("TUnary", "function(N: Integer): Integer");
        c.AddTypeS("THolder", "record F: TUnary; end");
    };
    AddNative(
        host, "procedure Fill(var H: THolder);",
        +[](Unary* f) { *f = [](int n) { return n * n; }; });
    EXPECT_EQ(host.Run("var h: THolder; begin Fill(h); Log(IntToStr(h.F(7))); end."), "");
    EXPECT_EQ(host.log, "49");
}

// A library fills a string or PChar variable through the units that it is handed. A variable that
// was given a literal holds units of its own, so the fill shows in the variable, also when the
// length was set to the same beforehand, and the literal stays as it is for its later uses, in
// this run and the next. A string that another variable shares is filled for both, as any change
// to shared units would be; after SetLength it is the variable's own. A literal handed directly
// is filled in a copy.
TEST(LibraryImports, ALibraryFillsTheVariableAndNeverTheLiteral) {
    TestHost host;
    ASSERT_TRUE(host.Load(R"(
        procedure memset(s: string; c: Char; n: Int64); external 'memset@libc.so.6 cdecl';
        procedure Fill(s: PChar; c: Char; n: Int64); external 'memset@libc.so.6 cdecl';
        function sprintf(b, f: string; n: Integer): Integer; external 'sprintf@libc.so.6 cdecl';
        function Print(b, f: PChar; n: Integer): Integer; external 'sprintf@libc.so.6 cdecl';
        function Given: string; begin Result := 'wxyz'; end;
        var s, t: string; p: PChar; v: Variant; i: Integer;
        begin
          for i := 1 to 2 do begin
            s := 'abcd'; memset(s, 'x', 2); Log(s + ',');
            s := 'abcd'; SetLength(s, 4); memset(s, 'x', 2); Log(s + ',');
            s := 'abcd'; Fill(s, 'x', 2); Log(s + ',');
            s := 'abcd'; Log(s + ',');
            p := 'efgh'; Fill(p, 'x', 2); Log(p + ',');
            p := 'efgh'; memset(p, 'x', 2); Log(p + ',');
            p := 'efgh'; Log(p + ',');
            s := '        '; sprintf(s, '%d', 42); Log(Copy(s, 1, 2) + IntToStr(Length(s)) + ',');
            s := '        '; SetLength(s, 8); Print(s, '%d', 42);
            Log(Copy(s, 1, 2) + IntToStr(Pos(#0, s)) + ',');
            p := '        '; Print(p, '%d', 42); Log(p + ',');
            s := Given; t := Given; memset(s, 'x', 2); Log(s + t + ',');
            s := 'ijkl'; t := s; memset(s, 'x', 2); Log(s + t + ',');
            s := 'ijkl'; t := s; SetLength(s, 4); memset(s, 'x', 2); Log(s + t + ',');
            s := 'ijkl'; p := s; Fill(p, 'x', 2); Log(s + ',');
            v := 'qrst'; s := v; memset(s, 'x', 2); Log(s + ',');
            memset('mnop', 'x', 2); Fill('mnop', 'x', 2); Log('mnop');
          end;
          Log('|');
        end.)"));
    EXPECT_EQ(host.Run(), "");
    EXPECT_EQ(host.Run(), "");
    const QByteArray run =
        "xxcd,xxcd,xxcd,abcd,xxgh,xxgh,efgh,428,423,42,xxyzwxyz,xxklxxkl,xxklijkl,xxkl,xxst,mnop";
    EXPECT_EQ(host.log, run + run + '|' + run + run + '|');
}

TEST(LibraryImports, WhatCannotBeLoadedOrPassedIsAnError) {
    const std::pair<const char*, const char*> cases[] = {
        {"procedure F; external 'f@libquillix-missing.so'",
         "Cannot Import dll:libquillix-missing.so"},
        {"procedure F; external 'quillix_missing@libc.so.6'", "Cannot Import dll:libc.so.6"},
        {"procedure F; external 'abort@'", "Cannot Import dll:"},
        {"function F: Currency; external 'abort@libc.so.6 stdcall'", "Could not call proc"},
        {"type T = array[0..1] of Byte; function F: T; external 'abort@libc.so.6'",
         "Could not call proc"},
    };
    for (const auto& [declaration, message] : cases)
        EXPECT_EQ(TestHost().Run(QByteArray(declaration) + "; begin F; end."), message);
}

TEST(LibraryImports, KeepTheLastErrorAndLoadAgainAfterAnUnload) {
    TestHost host;
    host.Declare("function DllGetLastError: Integer;");
    host.Declare("procedure UnloadDll(const Name: string);");
    EXPECT_EQ(host.Run(R"(
        function close(Handle: Integer): Integer; external 'close@libc.so.6 cdecl';
        begin
          CheckEqual(DllGetLastError, 0, 'before any call');
          UnloadDll('libc.so.6');
          CheckEqual(close(-1), -1, 'the call fails');
          Log(IntToStr(DllGetLastError));
        end.)"),
              "");
    EXPECT_EQ(host.log.toInt(), EBADF);
}

// Offers ICounter, whose one method follows the three slots of IUnknown, and late-bound members.
class Counter : public IDispatch {
public:
    InterfacePtr QueryInterface(const Guid& id) override {
        return id.back() == 0x22 ? nullptr : shared_from_this();
    }

    NativeAddress Method(std::uint32_t slot) const override {
        const auto add = [](IUnknown* self, int n) {
            return static_cast<Counter*>(self)->count_ += n;
        };
        return slot == 3 ? reinterpret_cast<NativeAddress>(+add) : nullptr;
    }

    std::optional<int> GetIDsOfNames(const QString& name) override {
        const int member = int(QStringList{"Count", "Join", "Break"}.indexOf(name));
        return member < 0 ? std::nullopt : std::optional(member);
    }

    Variant Invoke(int member, Access access, std::span<const Variant> arguments) override {
        if (member == 2)
            throw EDispatchError("Counter", "broken");
        if (member == 1)
            return {std::get<QString>(arguments[0].data) + arguments[1].ToWideString()};
        if (access == Access::Put)
            count_ = int(arguments.back().ToInt64());
        return {count_};
    }

private:
    int count_ = 0;
};

TEST(Interfaces, MethodsCastsAndLateBoundMembers) {
    TestHost host;
    host.onUses = [](TScriptCompiler& c) {
        TScriptInterface* root = &c.FindInterface("IUnknown");
        auto& counter = c.AddInterface(root, QUuid::fromRfc4122(QByteArray(16, 0x11)), "ICounter");
        c.AddMethod(counter, "function Add(N: Integer): Integer;", CallingConvention::StdCall);
        c.AddMethod(counter, "procedure Absent;", CallingConvention::StdCall);
        c.AddInterface(root, QUuid::fromRfc4122(QByteArray(16, 0x22)), "IOther");
    };
    std::weak_ptr<IUnknown> made;
    host.Add("function NewCounter: ICounter;", [&] {
        const InterfacePtr counter = std::make_shared<Counter>();
        made = counter;
        return counter;
    });
    const QByteArray start = "var c: ICounter; o: IOther; v: Variant; begin c := NewCounter; ";
    EXPECT_EQ(host.Run(start + R"(
          c.Add(2);
          CheckEqual(c.Add(3), 5, 'a method');
          v := IDispatch(c);
          v.Count := v.Count * 2;
          CheckEqual(c.Add(0), 10, 'a property');
          CheckEqual(v.Join('ab', 1), 'ab1', 'arguments');
          v := Unassigned;
          c := nil;
          Check(c = nil, 'nil');
        end.)"),
              "");
    EXPECT_TRUE(made.expired());

    const std::pair<const char*, const char*> failures[] = {
        {"c.Absent", "Could not call proc"},
        {"c := nil; c.Add(1)", "Could not call proc"},
        {"o := IOther(c)", "Interface not supported"},
        {"v := IDispatch(c); v.Nothing", "Exception: Unknown method"},
        {"v := IDispatch(c); v.Break", "Exception: Counter: broken"},
    };
    for (const auto& [statements, message] : failures)
        EXPECT_EQ(host.Run(start + statements + "; end."), message) << statements;
}

}  // namespace
}  // namespace quillix::script::test
