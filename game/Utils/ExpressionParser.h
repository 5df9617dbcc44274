#pragma once
// The expression language of script conditions (`If`) and values (`SetVariable`): numbers,
// + - * /, unary minus, one comparison (== != < > <= >=), && and ||, parentheses, string and
// boolean literals and script variables by name. One parser reads and evaluates one expression
// in a single recursive-descent pass.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace Oskelt {

class VariableManager;

/// A value met while evaluating: number literals and arithmetic give double; Int, Float and
/// String variables give int, float and string; comparisons, logic and true/false give bool.
using ExpressionValue = std::variant<double, int, float, std::string, bool>;

/// A failure of the expression language, carrying the game's message text.
class ExpressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ExpressionParser {
public:
    /// Deepest nesting of parentheses and unary minus signs an expression may have: far beyond
    /// any script's, and shallow enough that hostile text cannot exhaust the stack.
    static constexpr int c_MaxDepth = 256;

    /// A parser for one evaluation of `expr` over the variables of `varManager`.
    ExpressionParser(std::string expr, const VariableManager& varManager);

    /// Parses and evaluates the whole text; throws ExpressionError on any failure.
    ExpressionValue Evaluate();

    /// The value as a number: bool true 1, false 0; a string read as a decimal number.
    static double ToNumber(const ExpressionValue& value);
    /// The value as a bool: a number is true when not 0; a string must read "true" or "false".
    static bool ToBool(const ExpressionValue& value);
    /// The value as text: a string itself, a number in its shortest decimal text.
    static std::string ToText(const ExpressionValue& value);

private:
    bool AtEnd();
    char Peek();
    bool TryConsumePair(char c);

    ExpressionValue ParseOr();
    ExpressionValue ParseAnd();
    ExpressionValue ParseComparison();
    ExpressionValue ParseAdditive();
    ExpressionValue ParseTerm();
    ExpressionValue ParseUnary();
    ExpressionValue ParsePrimary();
    ExpressionValue ParseNumber();
    ExpressionValue ParseString();
    ExpressionValue ParseName();
    ExpressionValue ReadVariable(const std::string& name) const;

    std::string expression;
    std::size_t position = 0;
    int depth = 0;  // levels of ParseUnary under way: the outermost and one per enclosing "(" or "-"
    const VariableManager& varManager;
};

}  // namespace Oskelt
