/*
 * Evaluates an expression while reading it, without building a tree. Each Parse method consumes
 * text from the shared `position` and returns a value. Evaluate enters at ParseOr, and the levels
 * call downwards from loose to tight binding: or, and, comparison, additive, term, unary, primary;
 * a parenthesis leads back to ParseOr. Values keep their own type until an operator converts them
 * through ToNumber, ToBool or ToText. Evaluate does not rewind `position`, so one parser serves
 * one evaluation. Faulty input ends in an ExpressionError.
 */
#include "game/Utils/ExpressionParser.h"

#include <cmath>
#include <type_traits>

#include "game/VNCore/Architecture/Manager/VariableManager.h"
#include "platform/Strings/Numbers.h"
#include "platform/Strings/Utf8.h"

namespace Oskelt {

namespace {

// Tolerance for == and != on numbers and for a zero divisor. 0.1 + 0.2 == 0.3 is true because the
// two sides differ by about 5.6e-17. The ordering operators do not use it.
constexpr double c_Epsilon = 1e-10;

// Bytes of the white-space character at `at` (0 when there is none): ASCII blanks and the Unicode
// spaces an author may type, the ideographic space among them.
std::size_t WhiteSpaceLength(std::string_view text, std::size_t at)
{
    // `at` must lie inside the text; the callers test this first. The unsigned type matters for
    // the 0x80 test below: as a signed char, the bytes of a multi-byte character would be negative
    // and pass for ASCII.
    const auto c = static_cast<unsigned char>(text[at]);
    if (c == ' ' || (c >= '\t' && c <= '\r'))
        return 1;
    if (c < 0x80)
        return 0;
    const Platform::Utf8CodePoint cp = Platform::DecodeUtf8(text, at);
    const char32_t v = cp.Value;
    const bool space = v == 0x85 || v == 0xA0 || v == 0x1680 || (v >= 0x2000 && v <= 0x200A) || v == 0x2028 ||
                       v == 0x2029 || v == 0x202F || v == 0x205F || v == 0x3000;
    // Returns the byte length, not 1, so the caller steps over the whole character: the
    // ideographic space takes 3 bytes. A malformed sequence is not a space and stops the skipping.
    return cp.Valid && space ? cp.Size : 0;
}

// Letters of names: ASCII letters and every other character that is no space, punctuation or
// symbol of the common blocks (so Chinese names work).
bool IsLetter(char32_t v)
{
    if (v < 0x80)
        return (v >= 'a' && v <= 'z') || (v >= 'A' && v <= 'Z');
    // Drops U+0080 to U+00BF and the signs × and ÷, while accented letters such as é (U+00E9) stay
    // usable in names.
    if (v <= 0xBF || v == 0xD7 || v == 0xF7)
        return false;
    if ((v >= 0x2000 && v <= 0x2BFF) || (v >= 0x3000 && v <= 0x303F) || v == 0xFFFD)
        return false;
    // The gaps between these ranges keep full-width digits and letters as name characters, so ２
    // can even begin a name, while a full-width parenthesis cannot be part of one.
    if ((v >= 0xFF00 && v <= 0xFF0F) || (v >= 0xFF1A && v <= 0xFF20) || (v >= 0xFF3B && v <= 0xFF40) ||
        (v >= 0xFF5B && v <= 0xFF65))
        return false;
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsComparisonChar(char c) { return c == '!' || c == '<' || c == '=' || c == '>'; }

[[noreturn]] void ThrowFormat(std::string_view text)
{
    throw ExpressionError("The input string '" + std::string(text) + "' was not in a correct format.");
}

[[noreturn]] void ThrowBoolFormat(std::string_view text)
{
    throw ExpressionError("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

// The start of a long expression for a message, cut at a character boundary.
std::string Excerpt(const std::string& text)
{
    constexpr std::size_t c_Shown = 80;
    if (text.size() <= c_Shown)
        return text;
    std::size_t end = c_Shown;
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back to its first byte. If
    // a 3-byte character fills bytes 79 to 81, `end` goes from 80 to 79 and the character is left
    // out whole.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end) + "…";
}

}  // namespace

ExpressionParser::ExpressionParser(std::string expr, const VariableManager& varManager)
    : expression(std::move(expr)), varManager(varManager)
{
}

ExpressionValue ExpressionParser::Evaluate()
{
    ExpressionValue result = ParseOr();
    // A complete expression may be followed by text no level could use, such as the second
    // parenthesis in "(1))"; it is rejected here instead of being ignored.
    if (!AtEnd())
        throw ExpressionError("无效的表达式: " + expression);
    return result;
}

// Skips white space (the skip is kept) and tells whether the text ends there. White space at the
// very end is therefore simply the end of the expression.
bool ExpressionParser::AtEnd()
{
    while (position < expression.size()) {
        const std::size_t n = WhiteSpaceLength(expression, position);
        if (n == 0)
            return false;
        position += n;
    }
    return true;
}

// Looks at the next byte after white space without consuming it, and throws where an operand is
// still expected but the text has ended, as after "1 +".
char ExpressionParser::Peek()
{
    if (AtEnd())
        throw ExpressionError("表达式意外结束");
    return expression[position];
}

// "||" or "&&": the two characters may stand apart with white space between; a single one is no
// operator and is left for the caller to report as left-over text.
bool ExpressionParser::TryConsumePair(char c)
{
    if (AtEnd() || expression[position] != c)
        return false;
    std::size_t next = position + 1;
    while (next < expression.size()) {
        const std::size_t n = WhiteSpaceLength(expression, next);
        if (n == 0)
            break;
        next += n;
    }
    if (next >= expression.size() || expression[next] != c)
        return false;
    // `position` moves past the operator only once both characters are found; on failure it still
    // points at the first.
    position = next + 1;
    return true;
}

ExpressionValue ExpressionParser::ParseOr()
{
    ExpressionValue left = ParseAnd();
    while (TryConsumePair('|')) {
        // The right side is parsed before the left is looked at, since its text must be consumed
        // in either case. An undefined variable there throws even when the left side is true. The
        // conversion below is skipped then, so true || "abc" gives true although "abc" is no
        // Boolean.
        ExpressionValue right = ParseAnd();
        const bool l = ToBool(left);
        left = l || ToBool(right);
    }
    return left;
}

// Works like ParseOr one level tighter, so a || b && c groups as a || (b && c). A single operand
// without an operator is returned with its type unchanged.
ExpressionValue ExpressionParser::ParseAnd()
{
    ExpressionValue left = ParseComparison();
    while (TryConsumePair('&')) {
        ExpressionValue right = ParseComparison();
        const bool l = ToBool(left);
        left = l && ToBool(right);
    }
    return left;
}

ExpressionValue ExpressionParser::ParseComparison()
{
    ExpressionValue left = ParseAdditive();
    // A plain operand passes through untouched. One comparison is handled per call, so in 1 < 2 <
    // 3 the second "<" is left over and Evaluate throws; parentheses are needed to compare a
    // result again.
    if (AtEnd() || !IsComparisonChar(expression[position]))
        return left;
    std::string op;
    // Takes the whole run of comparison characters, so ">=" is not split into ">" and "=", and an
    // unknown run such as "=>" is reported in full.
    while (!AtEnd() && IsComparisonChar(expression[position]))
        op += expression[position++];
    if (op != "==" && op != "!=" && op != ">" && op != "<" && op != ">=" && op != "<=")
        throw ExpressionError("无效的比较运算符: " + op);
    ExpressionValue right = ParseAdditive();

    // The order of these type tests is the conversion rule. One Boolean side makes both Boolean,
    // so true == 2 is true because 2 is not zero. Booleans can be tested for equality but not
    // ordered.
    if (std::holds_alternative<bool>(left) || std::holds_alternative<bool>(right)) {
        const bool l = ToBool(left);
        const bool r = ToBool(right);
        if (op == "==")
            return l == r;
        if (op == "!=")
            return l != r;
        throw ExpressionError("不支持布尔值的比较运算符: " + op);
    }
    // With no Boolean involved, one string side makes both sides text: an Int variable holding 5
    // equals "5". Strings have no ordering either.
    if (std::holds_alternative<std::string>(left) || std::holds_alternative<std::string>(right)) {
        const std::string l = ToText(left);
        const std::string r = ToText(right);
        if (op == "==")
            return l == r;
        if (op == "!=")
            return l != r;
        throw ExpressionError("不支持字符串的比较运算符: " + op);
    }
    const double l = ToNumber(left);
    const double r = ToNumber(right);
    if (op == "==")
        return std::fabs(l - r) < c_Epsilon;
    if (op == "!=")
        return std::fabs(l - r) >= c_Epsilon;
    if (op == ">")
        return l > r;
    if (op == "<")
        return l < r;
    if (op == ">=")
        return l >= r;
    // The operator was checked above, so "<=" is the one left here.
    return l <= r;
}

ExpressionValue ExpressionParser::ParseAdditive()
{
    ExpressionValue left = ParseTerm();
    // The loop groups from the left: 10 - 4 - 3 is (10 - 4) - 3 = 3. Both operands become numbers,
    // so "+" does not join strings: "2" + 1 gives 3, and text that is no number throws.
    while (!AtEnd() && (expression[position] == '+' || expression[position] == '-')) {
        const char op = expression[position++];
        ExpressionValue right = ParseTerm();
        const double l = ToNumber(left);
        const double r = ToNumber(right);
        left = op == '+' ? l + r : l - r;
    }
    return left;
}

ExpressionValue ExpressionParser::ParseTerm()
{
    ExpressionValue left = ParseUnary();
    while (!AtEnd() && (expression[position] == '*' || expression[position] == '/')) {
        const char op = expression[position++];
        ExpressionValue right = ParseUnary();
        // Arithmetic is done in double, also for Int variables: 7 / 2 gives 3.5, and large
        // products do not overflow an int.
        const double l = ToNumber(left);
        const double r = ToNumber(right);
        if (op == '*') {
            left = l * r;
        } else {
            // The tolerance also rejects divisors that are tiny but not zero, below 1e-10 in size.
            if (std::fabs(r) < c_Epsilon)
                throw ExpressionError("除数不能为0");
            left = l / r;
        }
    }
    return left;
}

ExpressionValue ExpressionParser::ParseUnary()
{
    // Every nesting (a parenthesis or a minus sign) passes through here: bounding it here bounds
    // the recursion of the whole parser.
    if (depth > c_MaxDepth)
        throw ExpressionError("表达式嵌套过深（超过" + Platform::FormatInt(c_MaxDepth) + "层）: " + Excerpt(expression));
    // The destructor lowers the depth on a normal return and also when an exception leaves the
    // method, so the count matches the open nesting.
    struct Level {
        int& Depth;
        explicit Level(int& d) : Depth(++d) {}
        ~Level() { --Depth; }
    } level(depth);
    if (Peek() == '-') {
        ++position;
        // Calls itself, so minus signs can be stacked (--2 gives 2), and the sign binds before
        // "*": -2 * 3 is (-2) * 3.
        return -ToNumber(ParseUnary());
    }
    return ParsePrimary();
}

ExpressionValue ExpressionParser::ParsePrimary()
{
    const char c = Peek();
    if (c == '(') {
        ++position;
        // Starts again at the loosest level, so any operator may stand inside: (1 + 2) * 3 gives
        // 9.
        ExpressionValue inner = ParseOr();
        if (AtEnd() || expression[position] != ')')
            throw ExpressionError("括号不匹配");
        ++position;
        return inner;
    }
    if (IsDigit(c))
        return ParseNumber();
    if (c == '"')
        return ParseString();
    // The whole character is decoded, not one byte, to recognise names outside ASCII and to show
    // an unusable character complete in the message.
    const Platform::Utf8CodePoint cp = Platform::DecodeUtf8(expression, position);
    if (c == '_' || (cp.Valid && IsLetter(cp.Value)))
        return ParseName();
    throw ExpressionError("无效的表达式字符: " + expression.substr(position, cp.Size));
}

ExpressionValue ExpressionParser::ParseNumber()
{
    std::string run;
    // Digits and points are gathered without counting the points; ParseDouble decides whether the
    // run is a number. Signs and exponents are not part of it, and a number must begin with a
    // digit: ".5" is refused in ParsePrimary.
    while (!AtEnd() && (IsDigit(expression[position]) || expression[position] == '.'))
        run += expression[position++];
    const std::optional<double> value = Platform::ParseDouble(run);
    if (!value)
        throw ExpressionError("无效的数字: " + run);
    return *value;
}

ExpressionValue ExpressionParser::ParseString()
{
    ++position;  // the opening quote
    std::string text;
    while (!AtEnd() && expression[position] != '"') {
        // Copies a whole character at a time. There is no escape sign, so the next double quote
        // ends the string.
        const std::size_t size = Platform::DecodeUtf8(expression, position).Size;
        text.append(expression, position, size);
        position += size;
    }
    if (position < expression.size())
        ++position;  // the closing quote
    return text;
}

ExpressionValue ExpressionParser::ParseName()
{
    std::string name;
    while (!AtEnd()) {
        const char c = expression[position];
        const Platform::Utf8CodePoint cp = Platform::DecodeUtf8(expression, position);
        // Digits are accepted here but not as the first character, because ParsePrimary sends a
        // leading digit to ParseNumber: score2 is a name, 2score is not.
        if (!(c == '_' || IsDigit(c) || (cp.Valid && IsLetter(cp.Value))))
            break;
        name.append(expression, position, cp.Size);
        position += cp.Size;
    }
    // Compared after the full name is read, so "trueish" stays a variable name. The match is
    // case-sensitive, and variables called true or false cannot be read.
    if (name == "true")
        return true;
    if (name == "false")
        return false;
    return ReadVariable(name);
}

// Variables are stored as text with a declared type. The text is converted at each read, and text
// that does not fit an Int, Float or Bool variable throws instead of falling back to a default.
ExpressionValue ExpressionParser::ReadVariable(const std::string& name) const
{
    const VariableData* variable = varManager.Variables.Find(name);
    if (variable == nullptr)
        throw ExpressionError("未定义的变量: " + name);
    const std::string& text = variable->Value.ValueOrEmpty();
    switch (variable->Type) {
    case VariableType::Int:
        if (const std::optional<int> value = Platform::ParseInt(text))
            return *value;
        // Does not return, so control cannot fall into the Float case; the same holds for the
        // cases below.
        ThrowFormat(text);
    case VariableType::Float:
        if (const std::optional<float> value = Platform::ParseFloat(text))
            return *value;
        ThrowFormat(text);
    case VariableType::Bool:
        if (const std::optional<bool> value = Platform::ParseBool(text))
            return *value;
        ThrowBoolFormat(text);
    case VariableType::String:
        return text;
    }
    // Reached when the stored type is none of the four enumerators handled above.
    throw ExpressionError("未知的变量类型: " + Platform::FormatInt(static_cast<int>(variable->Type)));
}

double ExpressionParser::ToNumber(const ExpressionValue& value)
{
    return std::visit(
        [](const auto& v) -> double {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                // Lets Booleans take part in arithmetic: true + true gives 2.
                return v ? 1.0 : 0.0;
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (const std::optional<double> number = Platform::ParseDouble(v))
                    return *number;
                ThrowFormat(v);
            } else if constexpr (std::is_same_v<T, float>) {
                // Through the float's shortest text, so a Float variable set to 0.1 equals the literal 0.1.
                return Platform::ParseDouble(Platform::FormatFloat(v)).value_or(static_cast<double>(v));
            } else {
                return static_cast<double>(v);
            }
        },
        value);
}

bool ExpressionParser::ToBool(const ExpressionValue& value)
{
    return std::visit(
        [](const auto& v) -> bool {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                return v;
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (const std::optional<bool> b = Platform::ParseBool(v))
                    return *b;
                ThrowBoolFormat(v);
            } else {
                // Compares with zero exactly, without the tolerance, so even a value below 1e-10
                // counts as true.
                return v != 0;
            }
        },
        value);
}

// Each number type is formatted as itself. Widening a Float variable of 0.1 to double first would
// give text like 0.10000000149, which would not equal the string "0.1".
std::string ExpressionParser::ToText(const ExpressionValue& value)
{
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, int>)
                return Platform::FormatInt(v);
            else if constexpr (std::is_same_v<T, float>)
                return Platform::FormatFloat(v);
            else
                return Platform::FormatDouble(v);
        },
        value);
}

}  // namespace Oskelt
