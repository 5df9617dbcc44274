/*
 * Checks how expressions written as text are evaluated against a fixed set of variables, which the
 * fixture stores as a type plus text. Most tests are tables whose rows each go through a new
 * parser, either for the resulting value or, through ErrorOf, for the message of the error thrown.
 * The nesting test builds its expressions around the parser's own depth limit. The last test goes
 * through the variable manager instead, which turns the result into a bool.
 */
#include "game/Utils/ExpressionParser.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "game/VNCore/Architecture/Manager/VariableManager.h"

namespace Oskelt {
namespace {

class ExpressionParserTest : public testing::Test {
protected:
    ExpressionParserTest()
    {
        m_Variables.SetVariable("withvadek", {VariableType::Bool, "True"});
        m_Variables.SetVariable("n", {VariableType::Int, "3"});
        m_Variables.SetVariable("x", {VariableType::String, "abc"});
        m_Variables.SetVariable("s3", {VariableType::String, "3"});
        m_Variables.SetVariable("f", {VariableType::Float, "0.1"});
        m_Variables.SetVariable("_好感度", {VariableType::Int, "10"});
        // Storing text that does not fit its type must not throw, as this constructor runs before
        // every test. The error comes only when an expression reads the variable.
        m_Variables.SetVariable("badInt", {VariableType::Int, "abc"});
        m_Variables.SetVariable("badBool", {VariableType::Bool, "yes"});
        m_Variables.SetVariable("odd", {static_cast<VariableType>(7), "1"});
    }

    ExpressionValue Evaluate(const std::string& expression) { return ExpressionParser(expression, m_Variables).Evaluate(); }

    // Catches only ExpressionError, so any other exception fails the test. The text returned when
    // nothing is thrown matches no expected message.
    std::string ErrorOf(const std::string& expression)
    {
        try {
            Evaluate(expression);
        } catch (const ExpressionError& error) {
            return error.what();
        }
        return "(no error)";
    }

    VariableManager m_Variables;
};

struct ValueCase {
    const char* Expression;
    ExpressionValue Expected;
};

TEST_F(ExpressionParserTest, EvaluatesExpressionsToTheirValueAndKind)
{
    // The kind matters as much as the value. Arithmetic gives a double even for whole results, so
    // "-n" is -3.0, while n read alone or in brackets stays the int 3. Blanks are dropped before
    // reading: "1 2 + 3" is 12 + 3 = 15, and "0 | | 0" is an or. Numbers only 1e-11 apart count as
    // equal.
    const ValueCase cases[] = {
        {"withvadek", true},
        {"withvadek==false", false},
        {"withvadek == true", true},
        {"7/2", 3.5},
        {"\"3\"+1", 4.0},
        {"1+2==3", true},
        {"(1<2)==true", true},
        {"1 2 + 3", 15.0},
        {"-n", -3.0},
        {"n", 3},
        {"(n)", 3},
        {"n == 3", true},
        {"f", 0.1f},
        {"f == 0.1", true},
        {"x == \"abc\"", true},
        {"x == \"ab c\"", true},  // blanks are dropped inside a literal too
        {"\"a b\"", std::string("ab")},
        {"\"unclosed", std::string("unclosed")},
        {"s3 == 3", true},
        {"2*3-4/2", 4.0},
        {"-(1+2)*2", -6.0},
        {"1 < 2 && 2 < 3", true},
        {"false || 1", true},
        {"0 | | 0", false},
        {"true&&false||true", true},
        {"3 >= 3", true},
        {"2 <= 1", false},
        {"1.5 > 1", true},
        {"1 == 1.00000000001", true},
        {"_好感度 > 5", true},
        {"  n", 3},
        {"n == 3   ", true},
        {"n\t==\u30003 ", true},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.Expression);
        const ExpressionValue value = Evaluate(c.Expression);
        // Compared on its own so that a wrong kind, such as a double where an int was due, is
        // reported as such.
        EXPECT_EQ(value.index(), c.Expected.index());
        EXPECT_EQ(value, c.Expected);
    }
}

struct ErrorCase {
    const char* Expression;
    std::string Message;
};

TEST_F(ExpressionParserTest, FailuresCarryTheGameMessages)
{
    // Some rows fix less obvious rules. Comparisons do not chain, so "1 < 2 < 3" is refused as a
    // whole. The right side of && is evaluated even after false, so the unknown y is still
    // reported. A divisor of 1e-11 counts as zero. A character of several bytes is named whole.
    const ErrorCase cases[] = {
        {"", "表达式意外结束"},
        {"1 +", "表达式意外结束"},
        {"n | n", "无效的表达式: n | n"},
        {"n = 1", "无效的比较运算符: ="},
        {"n =! 1", "无效的比较运算符: =!"},
        {"1 < 2 < 3", "无效的表达式: 1 < 2 < 3"},
        {"x > 1", "不支持字符串的比较运算符: >"},
        {"true > false", "不支持布尔值的比较运算符: >"},
        {"1/0", "除数不能为0"},
        {"1/0.00000000001", "除数不能为0"},
        {"false && y", "未定义的变量: y"},
        {"(1 + 2", "括号不匹配"},
        {"(1 + 2 ]", "括号不匹配"},
        {"#", "无效的表达式字符: #"},
        {"，", "无效的表达式字符: ，"},
        {"1.2.3", "无效的数字: 1.2.3"},
        {"odd", "未知的变量类型: 7"},
        {"1 )", "无效的表达式: 1 )"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.Expression);
        EXPECT_EQ(ErrorOf(c.Expression), c.Message);
    }
}

TEST_F(ExpressionParserTest, NestingPastTheDepthLimitFailsNamingTheExpressionInsteadOfOverflowingTheStack)
{
    const auto parentheses = [](int depth) {
        return std::string(static_cast<size_t>(depth), '(') + "1" + std::string(static_cast<size_t>(depth), ')');
    };
    const auto minuses = [](int depth) { return std::string(static_cast<size_t>(depth), '-') + "1"; };
    // Taken from the parser so the depths follow it, but the expected message below spells out 256
    // and must be changed along with the limit.
    const int limit = ExpressionParser::c_MaxDepth;
    struct DepthCase {
        std::string Expression;
        bool Evaluates;
    };
    const DepthCase cases[] = {
        {parentheses(limit), true},
        {parentheses(limit + 1), false},
        {parentheses(10'000), false},
        {minuses(limit), true},
        {minuses(limit + 1), false},
        {minuses(100'000), false},
        // Both kinds count towards one limit.
        {std::string(limit / 2, '-') + parentheses(limit / 2), true},
        {std::string(limit / 2 + 1, '-') + parentheses(limit / 2), false},
    };
    for (const DepthCase& c : cases) {
        // Shortened because the longest expression runs to 100,001 bytes.
        SCOPED_TRACE(c.Expression.substr(0, 20) + "... (" + std::to_string(c.Expression.size()) + " bytes)");
        if (c.Evaluates) {
            EXPECT_EQ(ExpressionParser::ToNumber(Evaluate(c.Expression)), 1.0);  // an even number of minus signs
            continue;
        }
        const std::string message = ErrorOf(c.Expression);
        // Searching backwards from position 0 can only match at the very start, so this checks
        // that the message begins with the given text, including the first 40 bytes of the
        // expression.
        EXPECT_EQ(message.rfind("表达式嵌套过深（超过256层）: " + c.Expression.substr(0, 40), 0), 0u) << message;
        EXPECT_LT(message.size(), 200u) << "a huge expression is named by its start, not copied whole";
    }
}

TEST_F(ExpressionParserTest, TextThatDoesNotReadAsItsTypeIsAFormatError)
{
    // These checks look only for the offending text inside the message and leave its wording open.
    EXPECT_NE(ErrorOf("badInt").find("abc"), std::string::npos);
    EXPECT_NE(ErrorOf("badBool").find("yes"), std::string::npos);
    EXPECT_NE(ErrorOf("x + 1").find("abc"), std::string::npos);
    EXPECT_NE(ErrorOf("x && true").find("abc"), std::string::npos);
}

TEST_F(ExpressionParserTest, ConditionsConvertTheirResultToBool)
{
    EXPECT_TRUE(m_Variables.EvaluateCondition("withvadek"));
    EXPECT_FALSE(m_Variables.EvaluateCondition("withvadek==false"));
    EXPECT_TRUE(m_Variables.EvaluateCondition("n"));
    // 3 - 3 gives 0, which converts to false.
    EXPECT_FALSE(m_Variables.EvaluateCondition("n - 3"));
    // Text converts too: the blank is dropped and case does not matter. The text "abc" below reads
    // as no bool and throws.
    EXPECT_TRUE(m_Variables.EvaluateCondition("\" TRUE\""));
    EXPECT_THROW(m_Variables.EvaluateCondition("x"), ExpressionError);
}

}  // namespace
}  // namespace Oskelt
