#pragma once
// The built-in command words. Most commands are single shared objects, reset and re-bound each time a line names them;
// Call and WaitEvent get a new object for every line, since each owns a block or a receiver of its own.
#include "framework/ui/Action/ICommandFactory.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Quillon::UI::Action {

class CommandFactory final : public ICommandFactory {
public:
    CommandFactory();

    std::shared_ptr<ICommand> GetCommand(const std::string& name) override;
    // Adds or replaces the shared command of a word.
    void AddCommand(const std::string& name, std::shared_ptr<CmdBase> command);

private:
    std::map<std::string, std::shared_ptr<CmdBase>, std::less<>> _codeToCommand;
    std::shared_ptr<CmdBase> _retCommand;
    std::shared_ptr<CmdBase> _compareCommand;
    std::shared_ptr<CmdBase> _operatorCommand;
};

} // namespace Quillon::UI::Action
