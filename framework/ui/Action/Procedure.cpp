/*
 * Runs a script as a small state machine: UpdateProcedure makes one step at a time, with Build
 * reading a line and later steps calling the command or keyword found there until it reports done.
 * A command can act back on the procedure through Goto, the return object and the variables. While
 * the state is Error or Finished, a step does nothing.
 */
#include "framework/ui/Action/Procedure.h"

#include "engine/base/Log.h"
#include "framework/ui/Action/Action.h"

namespace Quillon::UI::Action {

Procedure::Procedure(std::string name, std::shared_ptr<const Codes> codes, int entry, IProcedure* root)
    : _name(std::move(name)), _codes(std::move(codes)), _pointer(entry), _root(root ? root : this) {}

void Procedure::SetCoroutineMode(bool coroutine) {
    if (_state != TaskState::Run && _state != TaskState::RunCoroutine) return;
    _state = coroutine ? TaskState::RunCoroutine : TaskState::Run;
}

void Procedure::Goto(int address) {
    if (address < 0 || address >= static_cast<int>(_codes->size())) return;
    _pointer = address;
    _state = TaskState::Run;
}

void Procedure::SetVariable(const std::string& name, std::optional<Value> value) {
    if (value)
        _stackMemory[name] = std::move(*value);
    else
        _stackMemory.erase(name);
}

std::optional<Value> Procedure::GetVariable(const std::string& name) const {
    auto it = _stackMemory.find(name);
    if (it == _stackMemory.end()) return std::nullopt;
    return it->second;
}

void Procedure::Fail(const std::string& message) {
    _state = TaskState::Error;
    Log::Error("{}", message);
}

void Procedure::UpdateProcedure() {
    if (IsError() || IsFinished()) return;
    switch (_codeState) {
    case CodeState::Build:
        Build();
        break;
    case CodeState::RunCommand:
        // A command that is not done stays in place, and the same object is called again at the
        // next step, so it can keep its progress between calls.
        if (!_codeCommand->Execute()) return;
        if (_codeCommand->IsError()) {
            const Codes& codes = *_codes;
            const bool known = _commandLine >= 0 && _commandLine < static_cast<int>(codes.size());
            Fail("Run proc: '" + _name + "' error at: " + std::to_string(_commandLine) + "-> " +
                 (known ? codes[static_cast<size_t>(_commandLine)] : std::string()));
        }
        _codeCommand.reset();
        _codeState = CodeState::Build;
        break;
    case CodeState::RunKeyword:
        if (!_codeKeyword->Execute(*_codes, _pointer, *this, *_root)) return;
        if (_codeKeyword->IsError())
            Fail("Run keyword from '" + _name + "' error at: " + std::to_string(_codeKeyword->GetAddress()));
        // Without an error, an address outside the lines, such as CodeBase's initial -1, makes the
        // next Build finish the procedure.
        _pointer = _codeKeyword->GetAddress();
        _codeKeyword.reset();
        _codeState = CodeState::Build;
        break;
    }
}

void Procedure::Build() {
    if (_pointer < 0 || _pointer >= static_cast<int>(_codes->size())) {
        _state = TaskState::Finished;
        return;
    }
    const std::string& line = (*_codes)[static_cast<size_t>(_pointer)];
    if (line == Action::CodeBegin) {
        ++_brace;
        ++_pointer;
        return;
    }
    if (line == Action::CodeEnd) {
        // The test sees the depth before this brace is counted: of two nested blocks the inner one
        // closes at 2 and the run goes on, the outer one closes at 1 and ends it.
        if (_brace-- == 1) {
            _state = TaskState::Finished;
            return;
        }
        ++_pointer;
        return;
    }
    Action& action = Action::GetInstance();
    if (auto command = action.GetCommand(*this, line, *_root)) {
        _codeCommand = std::move(command);
        // The pointer moves on before the command runs, so that a Goto made by the command is not
        // overwritten afterwards.
        _commandLine = _pointer++;
        _codeState = CodeState::RunCommand;
        return;
    }
    if (auto keyword = action.MakeKeyword(line)) {
        _codeKeyword = std::move(keyword);
        _codeState = CodeState::RunKeyword;
        return;
    }
    Fail("Run proc: '" + _name + "' error! " + line);
}

} // namespace Quillon::UI::Action
