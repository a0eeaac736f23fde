#pragma once
// Makes the command of a command word; the interpreter asks its factories in order.
#include "framework/ui/Action/ICommand.h"

#include <memory>
#include <string>

namespace Quillon::UI::Action {

class ICommandFactory {
public:
    virtual ~ICommandFactory() = default;
    // None when the word is not a command of this factory.
    virtual std::shared_ptr<ICommand> GetCommand(const std::string& name) = 0;
};

} // namespace Quillon::UI::Action
