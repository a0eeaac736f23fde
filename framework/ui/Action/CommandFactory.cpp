/*
 * Maps command words to command objects for the interpreter. A word is looked for first among
 * those that need a fresh object, then in the table, and last as a typed literal such as
 * "(number)5". An unknown word gives null, so that the interpreter can ask its next factory.
 */
#include "framework/ui/Action/CommandFactory.h"

#include "framework/ui/Action/Commands.h"
#include "framework/ui/Action/DataCommands.h"

#include <algorithm>
#include <cctype>

namespace Quillon::UI::Action {

CommandFactory::CommandFactory()
    : _retCommand(std::make_shared<CmdReturn>()), _compareCommand(std::make_shared<CmdCompare>()),
      _operatorCommand(std::make_shared<CmdOperator>()) {
    AddCommand("Goto", std::make_shared<CmdGoto>());
    AddCommand("ViewAction", std::make_shared<CmdViewAction>());
    AddCommand("BindData", std::make_shared<CmdBindData>());
    AddCommand("QuestionAction", std::make_shared<QuestionAction>());
    AddCommand("MessageAction", std::make_shared<MessageAction>());
    AddCommand("PostEvent", std::make_shared<CmdPostEvent>());
    AddCommand("ReadSession", std::make_shared<CmdReadSession>());
    AddCommand("WriteSession", std::make_shared<CmdWriteSession>());
    AddCommand("WriteSessionValue", std::make_shared<CmdWriteSessionValue>());
    AddCommand("HaveSession", std::make_shared<CmdHaveSession>());
    AddCommand("ClearSession", std::make_shared<CmdClearSession>());
    AddCommand("ReadUserContext", std::make_shared<CmdReadUserContext>());
    AddCommand("SaveTutorial", std::make_shared<CmdSaveTutorial>());
    // One object serves all six words. It tells them apart by the word the interpreter passes to
    // SetFunction, so a name added here also needs its case in CmdCompare::Execute.
    for (const char* name : {"AEqualB", "ANotEqualB", "ALessB", "ALessEqualB", "AGreaterB", "AGreaterEqualB"})
        AddCommand(name, _compareCommand);
    for (const char* name : {"Add", "Mul", "Sub", "Div"})
        AddCommand(name, _operatorCommand);
}

void CommandFactory::AddCommand(const std::string& name, std::shared_ptr<CmdBase> command) {
    _codeToCommand[name] = std::move(command);
}

std::shared_ptr<ICommand> CommandFactory::GetCommand(const std::string& name) {
    // These two are tested before the table, so an entry added under either name would not be
    // reached. Sharing one Call object would let a nested Call reset the block of the outer one.
    if (name == "Call") return std::make_shared<CmdCall>();
    if (name == "WaitEvent") return std::make_shared<CmdWaitEvent>();
    if (auto it = _codeToCommand.find(name); it != _codeToCommand.end()) return it->second;
    // Only the literal prefixes ignore case: "(Number)5" matches, while "goto" does not find Goto.
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* prefix : {"(string)", "(number)", "(boolean)"})
        if (lower.starts_with(prefix)) return _retCommand;
    return nullptr;
}

} // namespace Quillon::UI::Action
