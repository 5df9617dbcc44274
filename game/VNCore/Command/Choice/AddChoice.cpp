/*
 * Copies the command's fields into a Choice and appends it to the shared list that ShowChoice
 * presents; every target field is copied, whatever Option is.
 */
#include "game/VNCore/Command/Choice/AddChoice.h"

#include "game/VNCore/Architecture/Model/ChoiceDataModel.h"

namespace Oskelt {

void AddChoice::Execute()
{
    Choice choice;
    choice.Content = ChoiceText;
    choice.Option = Option;
    choice.TargetIndex = TargetIndex;
    choice.TargetLabel = TargetLabel;
    choice.TargetVariable = TargetVariable;
    choice.VariableType = VariableType;
    choice.VariableValue = VariableValue;
    Get<ChoiceDataModel>().Data.push_back(std::move(choice));
}

}  // namespace Oskelt
