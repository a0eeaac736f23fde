#pragma once
// One running script or block: reads a line per step, runs the command or keyword it names, and ends past its last
// line or at the brace that closes the block it began with.
#include "framework/ui/Action/ICodeKeyword.h"
#include "framework/ui/Action/ICommand.h"
#include "framework/ui/Action/IProcedure.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quillon::UI::Action {

enum class CodeState { Build = 0, RunCommand = 1, RunKeyword = 2 };

class Procedure final : public IProcedure {
public:
    // With no root the procedure is its own.
    Procedure(std::string name, std::shared_ptr<const Codes> codes, int entry, IProcedure* root);

    void SetCoroutineMode(bool coroutine) override;
    void Goto(int address) override;
    int GetAddress() const override { return _pointer; }
    void UpdateProcedure() override;
    bool IsFinished() const override { return _state == TaskState::Finished; }
    bool IsError() const override { return _state == TaskState::Error; }
    TaskState GetState() const override { return _state; }
    const Codes& GetCodes() const override { return *_codes; }
    std::shared_ptr<const Codes> GetSharedCodes() const override { return _codes; }
    const std::optional<Value>& GetReturnObject() const override { return _returnObject; }
    void SetReturnObject(std::optional<Value> value) override { _returnObject = std::move(value); }
    void SetVariable(const std::string& name, std::optional<Value> value) override;
    std::optional<Value> GetVariable(const std::string& name) const override;
    const std::string& GetName() const override { return _name; }
    void Kill() override { _state = TaskState::Error; }

private:
    void Build();
    void Fail(const std::string& message);

    std::string _name;
    std::shared_ptr<const Codes> _codes;
    int _pointer = 0;
    int _brace = 0;
    // The line of the command being run, for its error.
    int _commandLine = -1;
    TaskState _state = TaskState::Run;
    CodeState _codeState = CodeState::Build;
    std::shared_ptr<ICommand> _codeCommand;
    std::unique_ptr<ICodeKeyword> _codeKeyword;
    IProcedure* _root;
    std::map<std::string, Value, std::less<>> _stackMemory;
    std::optional<Value> _returnObject;
};

} // namespace Quillon::UI::Action
