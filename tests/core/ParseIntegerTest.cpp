/*
 * Checks ParseInteger, which turns text into a 32-bit integer or throws ConversionError, in four
 * ways. A named table pairs inputs with expected values, and one test checks the exact refusal
 * message for texts holding any bytes. Two more tests compare it with ReferenceParse, a second
 * reading of the rule built on a regular expression and std::from_chars, over every short text of
 * a small alphabet and over random long numbers near the limits. TryParse folds the exception into
 * an empty optional, so both readings compare with one EXPECT_EQ or ASSERT_EQ.
 */
#include "core/ParseInteger.h"
#include "core/ConversionError.h"

#include "tests/core/CaseName.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <random>
#include <regex>
#include <string>

namespace tarvell {
namespace {

using namespace std::string_literals;

// Any ConversionError becomes nullopt; any other exception is not caught and reaches GoogleTest.
std::optional<std::int32_t> TryParse(const std::string& text)
{
    try {
        return ParseInteger(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

struct ParseCase {
    const char* name;
    std::string text;
    std::optional<std::int32_t> expected; // nullopt: the conversion fails
};

class ParseIntegerTable : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseIntegerTable, GivesValueOrFails)
{
    const ParseCase& c = GetParam();
    EXPECT_EQ(TryParse(c.text), c.expected) << "text '" << c.text << "'";
}

// Hex texts keep the 32-bit pattern rather than the signed range, so "$FFFFFFFF" reads as -1, and
// a minus negates that pattern: "-$FFFFFFFF" gives 1, while "-$80000000" stays INT32_MIN because
// its negation wraps. Decimal texts are held to the signed range.
const ParseCase kParseCases[] = {
    {"Plain", "1428", 1428},
    {"LeadingBlanks", "  1428", 1428},
    {"TrailingBlank", "1428 ", std::nullopt},
    {"Empty", "", std::nullopt},
    {"BlanksOnly", "   ", std::nullopt},
    {"LeadingZero", "05", 5},
    {"ManyLeadingZeros", "0000000000002147483647", 2147483647},
    {"Minus", "-5", -5},
    {"Plus", "+5", 5},
    {"MinusZero", "-0", 0},
    {"BlankAfterSign", "- 5", std::nullopt},
    {"TwoSigns", "+-5", std::nullopt},
    {"SignOnly", "-", std::nullopt},
    {"BlanksThenSign", "  -7", -7},
    {"TabIsNotBlank", "\t5", std::nullopt},
    {"DollarHex", "$594", 1428},
    {"LowerXHex", "x594", 1428},
    {"UpperXHex", "X594", 1428},
    {"ZeroLowerXHex", "0x594", 1428},
    {"ZeroUpperXHex", "0X594", 1428},
    {"MixedCaseHexDigits", "$aBcDeF", 0xABCDEF},
    {"HexAllOnes", "$FFFFFFFF", -1},
    {"MinusHexOne", "-$1", -1},
    {"MinusHexAllOnes", "-$FFFFFFFF", 1},
    {"HexSignBit", "$80000000", INT32_MIN},
    {"MinusHexSignBit", "-$80000000", INT32_MIN},
    {"HexLeadingZerosThenEightDigits", "$0000000012345678", 0x12345678},
    {"HexNineDigits", "$100000000", std::nullopt},
    {"HexPrefixOnly", "$", std::nullopt},
    {"ZeroXPrefixOnly", "0x", std::nullopt},
    {"HexBadDigit", "$12G", std::nullopt},
    {"HexSignAfterPrefix", "$-5", std::nullopt},
    {"DoublePrefix", "0x$5", std::nullopt},
    {"ZeroAloneIsDecimal", "0", 0},
    {"HexTrailingBlank", "$5 ", std::nullopt},
    {"Largest", "2147483647", 2147483647},
    {"LargestPlusOne", "2147483648", std::nullopt},
    {"Smallest", "-2147483648", INT32_MIN},
    {"SmallestMinusOne", "-2147483649", std::nullopt},
    {"ElevenDigits", "21474836470", std::nullopt},
    {"FarTooLong", "99999999999999999999999", std::nullopt},
    {"DecimalComma", "14,28", std::nullopt},
    {"DecimalPoint", "14.28", std::nullopt},
    {"Colon", "12:", std::nullopt},
    {"HighByteDigitLookalike", "1\xb2", std::nullopt}, // superscript two in Latin-1
    {"NonBreakingSpaceIsNotBlank",
     "\xc2\xa0"
     "5",
     std::nullopt},
    {"ZeroByte", "5\0"s, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases,
                         ParseIntegerTable,
                         testing::ValuesIn(kParseCases),
                         testing_support::CaseName());

TEST(ParseInteger, ErrorMessageQuotesTheWholeTextWhateverItsBytes)
{
    // Each text fails to parse: empty, blanks around digits, high bytes, an embedded zero byte and
    // a thousand nines. The s suffix keeps the zero byte inside the string.
    const std::string texts[] = {""s, "  12 "s, "\xff\x80\xc3\xa9"s, "a\0b"s, std::string(1000, '9')};
    for (const std::string& text : texts) {
        try {
            ParseInteger(text);
            ADD_FAILURE() << "no failure for '" << text << "'";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
            // what() is the same message up to the first zero byte.
            EXPECT_EQ(std::string(error.what()), error.Message().substr(0, error.Message().find('\0')));
        }
    }
}

// An independent reading of the rule: a regular expression for the form, then
// the value from std::from_chars with the limits applied to the whole number
// (equivalent to the digit-by-digit checks).
std::optional<std::int32_t> ReferenceParse(const std::string& text)
{
    // Group 1 is the sign, group 2 the hex digits after "$", "x", "X", "0x" or "0X", and group 3
    // the decimal digits. Only spaces may lead and nothing may follow, so tabs, trailing blanks
    // and a sign after the prefix all fail to match.
    static const std::regex form("^ *([+-]?)(?:(?:\\$|0?[xX])([0-9A-Fa-f]+)|([0-9]+))$");
    std::smatch match;
    if (!std::regex_match(text, match, form)) {
        return std::nullopt;
    }
    const bool negative = match[1] == "-";
    const bool hex = match[2].matched;
    std::string digits = hex ? match[2].str() : match[3].str();
    // Drops leading zeros but keeps at least one digit. For "0000", find_first_not_of gives npos
    // and the minimum with size()-1 leaves "0"; for "0012" it erases two, leaving "12".
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // With the zeros gone, more than 8 hex or 10 decimal digits cannot fit. What remains fits in
    // 64 bits for from_chars, though ten decimal digits can still be too large and are checked by
    // value below.
    if (digits.size() > (hex ? 8u : 10u)) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    if (hex) {
        // Negation is done in 64-bit unsigned arithmetic and only the low 32 bits are kept: for
        // "-$1", 0 - 1 gives all ones, which reads as -1.
        const auto pattern = static_cast<std::uint32_t>(negative ? 0u - value : value);
        return static_cast<std::int32_t>(pattern);
    }
    // A minus allows one more than a plus, so -2147483648 passes and 2147483648 does not.
    if (value > (negative ? 2147483648u : 2147483647u)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(value)
                                              : static_cast<std::int64_t>(value));
}

TEST(ParseInteger, AgreesWithReferenceOnEveryShortTextOfATroublesomeAlphabet)
{
    // Seventeen characters, with the zero byte appended separately. Lengths 0 to 4 give 1 + 17 +
    // 289 + 4913 + 83521 = 88741 texts.
    const std::string alphabet = " +-$xX019aFg\t.\x80\xff"s + '\0';
    std::string text;
    std::vector<std::size_t> index;
    for (std::size_t length = 0; length <= 4; ++length) {
        index.assign(length, 0);
        for (;;) {
            text.resize(length);
            for (std::size_t i = 0; i < length; ++i) {
                text[i] = alphabet[index[i]];
            }
            // ASSERT stops the test at the first disagreement.
            ASSERT_EQ(TryParse(text), ReferenceParse(text)) << "text '" << text << "'";
            // index counts like an odometer with index[0] as the lowest digit. Each position that
            // reaches the alphabet size resets to 0 and carries, and a carry past the last
            // position means every combination was seen. For length 0 the loop ends after the
            // empty text.
            std::size_t pos = 0;
            while (pos < length && ++index[pos] == alphabet.size()) {
                index[pos++] = 0;
            }
            if (pos == length) {
                break;
            }
        }
    }
}

// Long numbers near the limits, built from parts so that most are well formed.
TEST(ParseInteger, AgreesWithReferenceOnRandomNumbersNearTheLimits)
{
    // A fixed seed makes every run build the same texts.
    std::mt19937 random(20240611);
    const char* const blanks[] = {"", " ", "   "};
    const char* const signs[] = {"", "-", "+"};
    // Three empty entries out of eight make decimal texts likelier; any non-empty prefix makes the
    // digits hex.
    const char* const prefixes[] = {"", "", "", "$", "x", "X", "0x", "0X"};
    const char* const tails[] = {"", "", "", "", " ", "g", ","};
    const std::string hexDigits = "0123456789abcdefABCDEF";
    for (int i = 0; i < 20000; ++i) {
        const std::string prefix = prefixes[random() % std::size(prefixes)];
        const bool hex = !prefix.empty();
        std::string digits;
        // Half the texts start right at a limit, either "FFFFFFFF" or 214748364 plus one random
        // digit, so the extra digits push them just past it or far past it.
        if (random() % 2 == 0) {
            digits = hex ? "FFFFFFFF" : "214748364";
            digits += hex ? "" : std::to_string(random() % 10);
        }
        // Zero to eleven more digits. With no start and a count of zero the digits stay empty,
        // which tests a bare prefix or sign.
        const auto count = random() % 12;
        for (unsigned j = 0; j < count; ++j) {
            digits += hex ? hexDigits[random() % hexDigits.size()] : static_cast<char>('0' + random() % 10);
        }
        // A third of the texts get up to four leading zeros, which must not count toward the digit
        // limits.
        if (random() % 3 == 0) {
            digits.insert(0, random() % 5, '0');
        }
        // Tail first, then sign, then blanks: one fixed order of draws, so every
        // compiler builds the same texts.
        const char* const tail = tails[random() % std::size(tails)];
        const char* const sign = signs[random() % std::size(signs)];
        std::string text = blanks[random() % std::size(blanks)];
        text.append(sign).append(prefix).append(digits).append(tail);
        ASSERT_EQ(TryParse(text), ReferenceParse(text)) << "text '" << text << "'";
    }
}

} // namespace
} // namespace tarvell
