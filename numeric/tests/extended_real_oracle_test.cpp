/*
 * Runs seeded operands through the software ExtendedReal and through the x87 and reports results
 * whose bits differ. CompareWithHardware drives the four binary operators, the UnaryOperations
 * table feeds one parameterised test, and separate tests take compound assignment, ints and
 * comparisons. Mismatches go to a MismatchLog in the test's scope, whose destructor makes the
 * final check. Generators start afresh from Seed(), so a test rerun alone meets the same operands.
 * Sums, differences and products are also sorted by rounding case, and a case reached too rarely
 * fails the test.
 */
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>

#include "x87_oracle/hardware_extended.h"
#include "x87_oracle/operand_generator.h"
#include "x87_oracle/rounding_cases.h"

// Every operation of the software extended real against the x87, bit for bit,
// on a million operands or operand pairs each. TRISECANT_ORACLE_SEED replaces
// the fixed seed to try others.

namespace {

constexpr int kOperandsPerOperation = 1'000'000;
constexpr int kFailuresShown = 10;

std::uint64_t Seed()
{
    const char* text = std::getenv("TRISECANT_ORACLE_SEED");
    // Base 0 takes both 0x hexadecimal and plain decimal, so the decimal seed printed in a failure
    // can be pasted back as it is. Text that is no number gives seed 0.
    return text ? std::strtoull(text, nullptr, 0) : 0x7121'5ECA'4710'2024ull;
}

std::string Bits(ExtendedReal v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016" PRIx64, v.SignAndExponent(), v.Significand());
    return text;
}

std::string Bits(double d)
{
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    char text[32];
    std::snprintf(text, sizeof text, "%016" PRIx64, bits);
    return text;
}

// Compares the fields instead of using ==, which would call a NaN unequal to itself and -0 equal
// to +0.
bool SameBits(ExtendedReal a, ExtendedReal b)
{
    return a.SignAndExponent() == b.SignAndExponent() && a.Significand() == b.Significand();
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Counts mismatches and shows the first few with the seed that reproduces them.
class MismatchLog {
public:
    explicit MismatchLog(const char* operation) : operation_(operation) {}
    // The verdict falls when the log goes out of scope, so it must be a local of the test it
    // judges. The full count is reported here even when most mismatches were not shown.
    ~MismatchLog() { EXPECT_EQ(count_, 0) << operation_ << ": mismatches with the x87 (seed " << Seed() << ")"; }
    template <typename Describe>
    void Add(Describe describe)
    {
        // The count goes up before the test, so mismatches 1 to 10 are shown and later ones only
        // counted. describe runs just for those shown, which spares building strings when an
        // operation fails on a large share of its operands.
        if (++count_ <= kFailuresShown)
            ADD_FAILURE() << operation_ << ": " << describe() << " (seed " << Seed() << ")";
    }

private:
    const char* operation_;
    long count_ = 0;
};

using Operation = ExtendedReal (*)(ExtendedReal, ExtendedReal);
using Classifier = void (*)(ExtendedReal, ExtendedReal, ExtendedReal, RoundingCaseCounts&);

// Takes the edge pairs first, then a million random pairs from the same relation, and compares
// soft with hard on both. A classifier, if given, sorts each pair by rounding case, and the counts
// are checked at the end; with a null one the function stops after the comparison.
void CompareWithHardware(const char* name, OperandGenerator::Relation relation, Operation soft, Operation hard,
                         Classifier classify = nullptr)
{
    OperandGenerator generator(Seed());
    MismatchLog log(name);
    RoundingCaseCounts counts{};
    auto compare = [&](ExtendedReal a, ExtendedReal b) {
        const ExtendedReal expected = hard(a, b);
        const ExtendedReal actual = soft(a, b);
        if (!SameBits(actual, expected))
            log.Add([&] { return Bits(a) + ", " + Bits(b) + " gave " + Bits(actual) + ", not " + Bits(expected); });
        // The classifier is handed the hardware's result, so a wrong software result cannot
        // distort the coverage counts.
        if (classify)
            classify(a, b, expected, counts);
    };
    for (const auto& [a, b] : OperandGenerator::EdgePairs(relation))
        compare(a, b);
    for (int i = 0; i < kOperandsPerOperation; ++i) {
        const auto [a, b] = generator.NextPair(relation);
        compare(a, b);
    }
    if (!classify)
        return;
    // The operands must reach every case, or the comparison proves little.
    for (int c = 0; c < static_cast<int>(RoundingCase::Unclassified); ++c) {
        const bool onlyForSums =
            c == static_cast<int>(RoundingCase::Cancellation) || c == static_cast<int>(RoundingCase::WideExponentGap);
        // The product classifier is recognised by its function pointer. Subtraction passes a
        // lambda, which differs from it, and so must reach the two sum cases as well. Another
        // classifier for products would have to be named here too.
        if (onlyForSums && classify == CountProductCase)
            continue;
        EXPECT_GE(counts[c], 100) << name << ": too few operands in the case "
                                  << RoundingCaseName(static_cast<RoundingCase>(c));
    }
}

// The mask 0x0F00 keeps bits 8 and 9, precision control, and bits 10 and 11, rounding control;
// 0x0300 is thus 11 and 00. The other control bits, such as the exception masks, may have any
// value.
TEST(ExtendedRealOracle, TheX87RunsAtFullPrecisionAndRoundsToNearest)
{
    // Precision control 11 (64 bits) and rounding control 00 (nearest): what
    // the comparisons below take as the judge.
    EXPECT_EQ(hardware::ControlWord() & 0x0F00, 0x0300);
}

TEST(ExtendedRealOracle, Addition)
{
    CompareWithHardware(
        "+", OperandGenerator::Relation::Sum, [](ExtendedReal a, ExtendedReal b) { return a + b; }, hardware::Add,
        CountSumCase);
}

TEST(ExtendedRealOracle, Subtraction)
{
    CompareWithHardware(
        "-", OperandGenerator::Relation::Sum, [](ExtendedReal a, ExtendedReal b) { return a - b; }, hardware::Subtract,
        [](ExtendedReal a, ExtendedReal b, ExtendedReal r, RoundingCaseCounts& counts) {
            // a - b is classified as a + (-b), so cancellation is recognised by the signs the sum
            // really sees.
            CountSumCase(a, -b, r, counts);
        });
}

TEST(ExtendedRealOracle, Multiplication)
{
    CompareWithHardware(
        "*", OperandGenerator::Relation::Product, [](ExtendedReal a, ExtendedReal b) { return a * b; },
        hardware::Multiply, CountProductCase);
}

TEST(ExtendedRealOracle, Division)
{
    // No classifier is passed, so division is compared on its bits without a minimum per rounding
    // case.
    CompareWithHardware(
        "/", OperandGenerator::Relation::Quotient, [](ExtendedReal a, ExtendedReal b) { return a / b; },
        hardware::Divide);
}

TEST(ExtendedRealOracle, CompoundAssignmentsAreTheOperations)
{
    OperandGenerator generator(Seed());
    MismatchLog log("compound assignment");
    for (int i = 0; i < kOperandsPerOperation / 10; ++i) {
        const auto pair = generator.NextPair(OperandGenerator::Relation::Sum);
        const ExtendedReal a = pair.first, b = pair.second;
        // Four copies, because each compound operator overwrites its left operand and the hardware
        // must get the original a.
        ExtendedReal sum = a, difference = a, product = a, quotient = a;
        sum += b;
        difference -= b;
        product *= b;
        quotient /= b;
        // The x87 is the judge here too, not the software's a + b, so an error shared by both
        // forms still shows. A pair counts as one mismatch however many of the four results
        // differ.
        if (!SameBits(sum, hardware::Add(a, b)) || !SameBits(difference, hardware::Subtract(a, b)) ||
            !SameBits(product, hardware::Multiply(a, b)) || !SameBits(quotient, hardware::Divide(a, b)))
            log.Add([&] { return Bits(a) + ", " + Bits(b); });
    }
}

// An operation of one operand against the x87: each operand is drawn from
// the generator (the index lets a case mix its kinds of operand), and a
// mismatch is described; nothing when the bits agree.
struct UnaryOperation {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // characters googletest accepts there.
    const char* name;
    const char* operation;
    int operands;
    std::function<std::optional<std::string>(OperandGenerator&, int i)> mismatch;
};

// Googletest finds this by argument-dependent lookup when it prints a parameter; without it the
// struct would appear as raw bytes.
void PrintTo(const UnaryOperation& c, std::ostream* out) { *out << c.name; }

const UnaryOperation UnaryOperations[] = {
    {"NegationFlipsTheSignOnly", "unary -", kOperandsPerOperation,
     [](OperandGenerator& generator, int) -> std::optional<std::string> {
         const ExtendedReal a = generator.Next();
         const ExtendedReal expected = hardware::Negate(a);
         if (SameBits(-a, expected))
             return std::nullopt;
         return Bits(a) + " gave " + Bits(-a) + ", not " + Bits(expected);
     }},
    {"ConversionFromDouble", "from double", kOperandsPerOperation,
     [](OperandGenerator& generator, int) -> std::optional<std::string> {
         const double d = generator.NextDouble();
         const ExtendedReal expected = hardware::FromDouble(d);
         const ExtendedReal actual(d);
         if (SameBits(actual, expected))
             return std::nullopt;
         return Bits(d) + " gave " + Bits(actual) + ", not " + Bits(expected);
     }},
    {"RoundingToDouble", "to double", kOperandsPerOperation,
     [](OperandGenerator& generator, int i) -> std::optional<std::string> {
         // Mostly around the double's range, its subnormals and its overflow.
         const ExtendedReal a = (i % 4 == 0) ? generator.Next() : generator.NextNear(-1140, 1030);
         const double expected = hardware::ToDouble(a);
         const double actual = static_cast<double>(a);
         if (SameBits(actual, expected))
             return std::nullopt;
         return Bits(a) + " gave " + Bits(actual) + ", not " + Bits(expected);
     }},
    {"TruncationToInt32", "truncation", kOperandsPerOperation,
     [](OperandGenerator& generator, int i) -> std::optional<std::string> {
         // One operand in eight, 125,000 of the million, comes from the general Next and the other
         // 875,000 from NextNear.
         const ExtendedReal a = (i % 8 == 0) ? generator.Next() : generator.NextNear(-3, 33);
         const auto expected = hardware::TruncateToInt32(a);
         const auto actual = a.TruncateToInt32();
         // Two optionals are equal when both are empty or both hold the same number, so refusing a
         // value the hardware converts is a mismatch, as is the reverse.
         if (actual == expected)
             return std::nullopt;
         return Bits(a) + " gave " + (actual ? std::to_string(*actual) : "nothing") + ", not " +
                (expected ? std::to_string(*expected) : "nothing");
     }},
    {"ClassificationMatchesTheHardware", "IsNaN/IsInfinite/SignBit", kOperandsPerOperation / 10,
     [](OperandGenerator& generator, int) -> std::optional<std::string> {
         const ExtendedReal a = generator.Next();
         if (a.IsNaN() == hardware::IsNaN(a) && a.IsInfinite() == hardware::IsInfinite(a) &&
             a.SignBit() == hardware::SignBit(a))
             return std::nullopt;
         return Bits(a);
     }},
};

using ExtendedRealUnaryOracle = ::testing::TestWithParam<UnaryOperation>;

TEST_P(ExtendedRealUnaryOracle, GivesTheX87sBits)
{
    const UnaryOperation& operation = GetParam();
    // A new generator per table entry keeps its operands independent of which other entries run.
    OperandGenerator generator(Seed());
    MismatchLog log(operation.operation);
    for (int i = 0; i < operation.operands; ++i)
        if (const auto mismatch = operation.mismatch(generator, i))
            log.Add([&] { return *mismatch; });
}

// The entry's name completes the test's, as in
// ExtendedRealOracle/ExtendedRealUnaryOracle.GivesTheX87sBits/RoundingToDouble, which a filter can
// select.
INSTANTIATE_TEST_SUITE_P(ExtendedRealOracle, ExtendedRealUnaryOracle, ::testing::ValuesIn(UnaryOperations),
                         [](const ::testing::TestParamInfo<UnaryOperation>& info) { return info.param.name; });

TEST(ExtendedRealOracle, ConversionFromInt)
{
    MismatchLog log("from int");
    auto check = [&](int v) {
        // volatile makes the conversion to long double happen at run time; otherwise the compiler
        // could fold it for the constants below.
        volatile int x = v;
        const ExtendedReal expected = FromHardware(static_cast<long double>(x));
        if (!SameBits(ExtendedReal(v), expected))
            log.Add([&] { return std::to_string(v) + " gave " + Bits(ExtendedReal(v)); });
    };
    // The smallest int is written as -0x7FFFFFFF - 1 because 0x80000000 does not fit an int and
    // would be unsigned.
    for (int v : {0, 1, -1, 2, 3, 0x7FFFFFFF, -0x7FFFFFFF - 1, -0x7FFFFFFF, 1 << 30})
        check(v);
    std::mt19937_64 random(Seed());
    for (int i = 0; i < kOperandsPerOperation / 10; ++i)
        check(static_cast<int>(static_cast<std::uint32_t>(random() >> (random() % 33))));
}

TEST(ExtendedRealOracle, Comparisons)
{
    OperandGenerator generator(Seed());
    MismatchLog log("comparisons (== != < <= > >=)");
    for (int i = 0; i < kOperandsPerOperation; ++i) {
        const auto pair = generator.NextPair(OperandGenerator::Relation::Sum);
        ExtendedReal a = pair.first, b = pair.second;
        // Random pairs are seldom equal, so two in eight are made so: b = a, and b = -a, which for
        // a zero pairs the two signs. A NaN a stays unordered even against its own copy.
        if (i % 8 == 0)
            b = a;  // equal values, and -0 against +0
        else if (i % 8 == 1)
            b = -a;
        const unsigned expected = hardware::Compare(a, b);
        // Packs the six answers into bits 0 to 5 in the order == != < <= > >=, which
        // hardware::Compare must share. Less gives 2 + 4 + 8 = 14, equal 1 + 8 + 32 = 41, greater
        // 2 + 16 + 32 = 50, and unordered just 2 for !=.
        const unsigned actual = unsigned(a == b) | unsigned(a != b) << 1 | unsigned(a < b) << 2 |
                                unsigned(a <= b) << 3 | unsigned(a > b) << 4 | unsigned(a >= b) << 5;
        if (actual != expected)
            log.Add([&] {
                return Bits(a) + ", " + Bits(b) + " gave " + std::to_string(actual) + ", not " +
                       std::to_string(expected);
            });
    }
}

}  // namespace
