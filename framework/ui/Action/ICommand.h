#pragma once
// A command word of the language and the base of the built-in ones. A command is bound to the line that names it (its
// procedure, root, word and arguments) and executed once per step until it is done.
#include "framework/ui/Action/IProcedure.h"

#include <map>
#include <optional>
#include <string>

namespace Quillon::UI::Action {

using CommandInput = std::map<std::string, std::string, std::less<>>;

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual std::string GetCommandName() const = 0;
    // True when done; false to be called again at the next step.
    virtual bool Execute() = 0;
    virtual bool IsError() const = 0;
    virtual void Reset() = 0;
    virtual void SetProcedure(IProcedure* proc) = 0;
    virtual void SetRootProcedure(IProcedure* root) = 0;
    virtual void SetFunction(const std::string& function) = 0;
    virtual void SetInput(CommandInput input) = 0;
    virtual std::optional<Value> GetReturnValue() const = 0;
};

class CmdBase : public ICommand {
public:
    std::string GetCommandName() const override { return function; }
    bool Execute() override { return true; }
    bool IsError() const override { return isError; }
    void Reset() override { isError = false; }
    void SetProcedure(IProcedure* p) override { proc = p; }
    void SetRootProcedure(IProcedure* root) override { rootProc = root; }
    void SetFunction(const std::string& f) override { function = f; }
    void SetInput(CommandInput in) override { input = std::move(in); }
    std::optional<Value> GetReturnValue() const override { return std::nullopt; }

protected:
    // The argument as written; none (and the command in error) when the line lacks it.
    const std::string* Arg(std::string_view name);
    // The argument decoded.
    std::optional<std::string> Decoded(std::string_view name);
    // The argument as an integer; none (and the command in error) when missing or not a number.
    std::optional<int32_t> IntArg(std::string_view name);
    // Marks the error and reports the command done.
    bool Fail() {
        isError = true;
        return true;
    }
    // The result of the line, set on the procedure running it.
    void Result(Value value) {
        if (proc) proc->SetReturnObject(std::move(value));
    }

    IProcedure* proc = nullptr;
    IProcedure* rootProc = nullptr;
    std::string function;
    CommandInput input;
    bool isError = false;
};

} // namespace Quillon::UI::Action
