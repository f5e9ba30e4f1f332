// `d := a op b` over all integer types, against the exact result cut to the type of d.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "TestHost.h"
#include "support/Sandbox.h"

namespace quillix::script::test {
namespace {

struct IntegerType {
    const char* name;
    std::int64_t (*cut)(std::int64_t);
};

template <typename T>
std::int64_t Cut(std::int64_t value) {
    return static_cast<T>(value);
}

constexpr auto kTypes = std::to_array<IntegerType>({
    {"Byte", Cut<std::uint8_t>},
    {"ShortInt", Cut<std::int8_t>},
    {"Word", Cut<std::uint16_t>},
    {"SmallInt", Cut<std::int16_t>},
    {"LongWord", Cut<std::uint32_t>},
    {"LongInt", Cut<std::int32_t>},
    {"Int64", Cut<std::int64_t>},
});

// None is cut to zero, and each sets the sign bit of some types and not of others.
constexpr auto kValues = std::to_array<std::int64_t>({7, -3, 0x80'81, 0x1'8000'0105});

constexpr char kOperations[] =
    "d := a + b; Got(d); d := a - b; Got(d); d := a * b; Got(d); d := a div b; Got(d);"
    "d := a mod b; Got(d); d := a and b; Got(d); d := a xor b; Got(d); d := -a; Got(d);";

std::vector<std::int64_t> ExactResults(std::int64_t a, std::int64_t b) {
    const auto product = static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * b);
    return {a + b, a - b, product, a / b, a % b, a & b, a ^ b, -a};
}

void CheckTypes(const IntegerType& d, const IntegerType& a, const IntegerType& b) {
    const QByteArray variables =
        QByteArray("var d: ") + d.name + "; a: " + a.name + "; b: " + b.name + ";";
    QByteArray source = variables + "procedure Calculate; begin " + kOperations + " end; begin ";
    std::vector<std::int64_t> expected;
    for (const std::int64_t left : kValues) {
        for (const std::int64_t right : kValues) {
            source += "a := " + QByteArray::number(left) + "; b := " + QByteArray::number(right) +
                      "; Calculate;";
            for (const std::int64_t exact : ExactResults(a.cut(left), b.cut(right)))
                expected.push_back(d.cut(exact));
        }
    }

    std::vector<std::int64_t> results;
    TestHost host;
    host.Add("procedure Got(n: Int64);", [&results](std::int64_t n) { results.push_back(n); });
    ASSERT_EQ(host.Run(source + "end."), "");
    EXPECT_EQ(results, expected) << variables.toStdString();
}

TEST(IntegerTypes, OnlyTheDestinationCutsAResult) {
    for (const IntegerType& d : kTypes) {
        for (const IntegerType& a : kTypes) {
            for (const IntegerType& b : kTypes)
                CheckTypes(d, a, b);
        }
    }
}

}  // namespace
}  // namespace quillix::script::test
