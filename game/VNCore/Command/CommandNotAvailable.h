#pragma once
// The failure of a command whose behaviour is not built yet: its fields and capabilities exist so
// scripts can name and read it, but running it must not pretend to work.

#include <stdexcept>
#include <string>
#include <string_view>

namespace Oskelt {

class CommandNotAvailableError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Throws CommandNotAvailableError "命令 <commandName> 暂不可用：它驱动的视图或舞台对象尚未实现".
[[noreturn]] void ThrowCommandNotAvailable(std::string_view commandName);

}  // namespace Oskelt
