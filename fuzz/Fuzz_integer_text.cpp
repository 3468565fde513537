// The integer conversion of stored texts, against a plain reference.
#include "FuzzInput.h"

#include "store/IntegerText.h"

#include <string>

using tavrin::fuzz::Check;

namespace {

int DigitValue(char16_t unit, int base)
{
    int value = 36;
    if (unit >= u'0' && unit <= u'9')
        value = unit - u'0';
    else if (unit >= u'a' && unit <= u'z')
        value = unit - u'a' + 10;
    else if (unit >= u'A' && unit <= u'Z')
        value = unit - u'A' + 10;
    return value < base ? value : -1;
}

// Spaces, a sign, "$"/"x"/"X"/"0x"/"0X" for hexadecimal, digits; the value
// taken from the digits without leading zeros, so no length overflows it.
std::optional<int> Reference(const QString &text)
{
    std::u16string s = text.toStdU16String();
    std::size_t i = s.find_first_not_of(u' ');
    if (i == std::u16string::npos)
        return std::nullopt;
    const bool negative = s[i] == u'-';
    if (s[i] == u'-' || s[i] == u'+')
        ++i;
    std::u16string rest = s.substr(i);
    int base = 10;
    if (rest.starts_with(u"0x") || rest.starts_with(u"0X")) {
        base = 16;
        rest.erase(0, 2);
    } else if (rest.starts_with(u"$") || rest.starts_with(u"x") || rest.starts_with(u"X")) {
        base = 16;
        rest.erase(0, 1);
    }
    if (rest.empty())
        return std::nullopt;
    for (char16_t unit : rest) {
        if (DigitValue(unit, base) < 0)
            return std::nullopt;
    }
    rest.erase(0, std::min(rest.find_first_not_of(u'0'), rest.size()));
    if (rest.size() > (base == 10 ? 10u : 8u))
        return std::nullopt;
    std::uint64_t value = 0;
    for (char16_t unit : rest)
        value = value * std::uint64_t(base) + std::uint64_t(DigitValue(unit, base));
    if (base == 16) {
        const std::uint32_t pattern = negative ? 0u - std::uint32_t(value) : std::uint32_t(value);
        return static_cast<std::int32_t>(pattern);
    }
    if (negative)
        return value <= 2147483648ull ? std::optional<int>(static_cast<int>(-std::int64_t(value))) : std::nullopt;
    return value <= 2147483647ull ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
}

void CheckText(const QString &text)
{
    const std::optional<int> value = tavrin::TryStrToInt(text);
    Check(value == Reference(text), "differs from the reference");
    try {
        const int converted = tavrin::StrToInt(text);
        Check(value && *value == converted, "StrToInt converted what TryStrToInt refused");
    } catch (const tavrin::IntegerConversionError &error) {
        Check(!value, "StrToInt refused what TryStrToInt converted");
        Check(error.Message().contains(text), "the message does not name the text");
    }
    if (value) {
        Check(tavrin::TryStrToInt(QString::number(*value)) == value, "decimal form does not read back");
        const QString hex = QStringLiteral("$") + QString::number(static_cast<std::uint32_t>(*value), 16);
        Check(tavrin::TryStrToInt(hex) == value, "hexadecimal form does not read back");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = tavrin::fuzz::InputBytes(data, size);
    CheckText(QString::fromUtf8(bytes));
    CheckText(QString::fromLatin1(bytes)); // every byte its own unit, even non-UTF-8 ones
    return 0;
}
