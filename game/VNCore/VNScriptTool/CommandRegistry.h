#pragma once
// The closed registry of the command classes that scripts name: the text format's class name
// ("Oskelt.Gameplay.Command." + class name, or the bare class name for the classes the format
// lists so), how to make one, and its field table in text-format order (own fields in
// declaration order, then the bases', Index last).

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Oskelt {

class CommandBase;
enum class ScriptFieldKind;

/// One command class as the script text format sees it.
struct CommandClassInfo {
    /// The class's name in script text ("Oskelt.Gameplay.Command.Wait", "ModifyBackGround").
    std::string_view TypeName;
    /// The bare class name ("Wait").
    std::string_view ClassName;
    /// The C++ class.
    std::type_index Type;
    /// Public field names in text-format order, `Index` last.
    std::vector<std::string_view> FieldNames;
    /// The field types as error messages name them ("string", "float", "float?", "VariableType").
    std::vector<std::string> FieldTypes;
    /// How generated code writes each field (same order).
    std::vector<ScriptFieldKind> FieldKinds;
    /// A new command with its constructor's defaults (`Index` -1, tokens drawn).
    std::shared_ptr<CommandBase> (*Create)();
    /// Sets field `index` of `command` (which must be of this class) from non-empty `text`;
    /// throws std::invalid_argument when the text does not read as the field's type.
    void (*SetField)(CommandBase& command, std::size_t index, std::string_view text);
    /// The default text of every field of `command` (which must be of this class), in field
    /// order; none for a null string or an absent optional number.
    std::vector<std::optional<std::string>> (*FieldTexts)(const CommandBase& command);
};

class CommandRegistry {
public:
    /// The class named `typeName` in script text (exact, case-sensitive), or null.
    static const CommandClassInfo* Find(std::string_view typeName);
    /// The registered class `type` (the dynamic type of a command), or null.
    static const CommandClassInfo* Find(const std::type_info& type);
    /// Every registered class, in vocabulary order.
    static const std::vector<CommandClassInfo>& All();
};

}  // namespace Oskelt
