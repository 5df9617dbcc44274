/*
 * Evaluates conditions with this manager as the parser's source of variables, and keeps the
 * throwing paths of GetVariable out of the template.
 */
#include "game/VNCore/Architecture/Manager/VariableManager.h"

#include "game/Utils/ExpressionParser.h"
#include "game/Utils/IocContainer.h"

namespace Oskelt {

bool VariableManager::EvaluateCondition(const std::string& condition) const
{
    ExpressionParser parser(condition, *this);
    return ExpressionParser::ToBool(parser.Evaluate());
}

// It never returns, which is why the cases in GetVariable can end with this call and need no
// break.
void VariableManager::ThrowCast(const std::string& name, const char* stored)
{
    throw InvalidCastError("Variable " + name + " holds a " + stored + " value of another type than the one asked for");
}

void VariableManager::ThrowUnreadable(const std::string& name, const std::string& text)
{
    throw std::runtime_error("Variable " + name + " holds text that does not read as its type: " + text);
}

}  // namespace Oskelt
