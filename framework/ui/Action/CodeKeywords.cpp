/*
 * Runs the If and assignment statements as small state machines, one step for each call of
 * Execute. Conditions, branches and assigned values are blocks of the same shared script, which
 * the statement creates as procedures and advances itself. A finished statement leaves the line to
 * continue from in address and sets the state to End; an error in a block makes the statement
 * fail.
 */
#include "framework/ui/Action/CodeKeywords.h"

#include "framework/ui/Action/Action.h"

#include <algorithm>
#include <cctype>

namespace Quillon::UI::Action {

namespace {
std::string Trimmed(const std::string& text) {
    auto begin = std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    auto end = std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) { return std::isspace(c); }).base();
    // In blank text the two searches cross, begin at the end and end at the start, so the
    // comparison prevents a reversed range.
    return begin < end ? std::string(begin, end) : std::string();
}
} // namespace

int GotoKeyword(const Codes& codes, int from, const std::string& keyword) {
    int depth = 0;
    for (int i = std::max(from, 0); i < static_cast<int>(codes.size()); ++i) {
        const std::string& line = codes[static_cast<size_t>(i)];
        if (depth == 0 && line == keyword) return i;
        if (line == Action::CodeBegin) ++depth;
        if (line == Action::CodeEnd) --depth;
    }
    return -1;
}

void CodeIf::Reset() {
    CodeBase::Reset();
    _ifState = CodeIfState::CheckCondition;
    _condition.reset();
    _branch.reset();
}

bool CodeIf::ContinueAfterEndIf(const Codes& codes) {
    // Branch bodies stand in braces, so the End If of a nested If is passed over.
    const int end = GotoKeyword(codes, address, "End If");
    if (end < 0) return Fail();
    address = end + 1;
    state = CodeBaseState::End;
    return true;
}

bool CodeIf::Execute(const Codes& codes, int entry, IProcedure& proc, IProcedure& root) {
    Action& action = Action::GetInstance();
    switch (_ifState) {
    case CodeIfState::CheckCondition:
        state = CodeBaseState::Run;
        address = entry + 1;
        _condition = action.CreateProcedure("If", proc.GetSharedCodes(), address, &root);
        // The compare commands read A and B from the procedure they run in, so the condition block
        // needs its own copies.
        for (const char* name : {"A", "B"})
            _condition->SetVariable(name, proc.GetVariable(name));
        _ifState = CodeIfState::RunCheckCondition;
        return false;
    case CodeIfState::RunCheckCondition: {
        _condition->UpdateProcedure();
        if (_condition->IsError()) return Fail();
        if (!_condition->IsFinished()) return false;
        address = _condition->GetAddress() + 1;
        const std::optional<Value>& result = _condition->GetReturnObject();
        // The condition must yield a boolean. No result, a number or a string fails the statement
        // instead of counting as false.
        const bool* holds = result ? std::get_if<bool>(&*result) : nullptr;
        if (!holds) return Fail();
        const int branch = GotoKeyword(codes, address, *holds ? "Then" : "Else");
        if (branch < 0) return Fail();
        const size_t body = static_cast<size_t>(branch) + 1;
        // A Then or Else without a block directly below it runs nothing, and the script goes on
        // after End If.
        if (body < codes.size() && codes[body] == Action::CodeBegin) {
            _branch =
                action.CreateProcedure(*holds ? "Then" : "Else", proc.GetSharedCodes(), static_cast<int>(body), &root);
            _ifState = CodeIfState::DoCondition;
            return false;
        }
        return ContinueAfterEndIf(codes);
    }
    case CodeIfState::DoCondition:
        _branch->UpdateProcedure();
        if (_branch->IsError()) return Fail();
        if (!_branch->IsFinished()) return false;
        return ContinueAfterEndIf(codes);
    }
    return Fail();
}

void CodeVar::Reset() {
    CodeBase::Reset();
    _name.clear();
    _block.reset();
}

// Accepts exactly one "=" with a single word before it: "A=" and " A =" pass, "A B=" and "A=b=" do
// not. Text after the "=" is not looked at.
bool CodeVar::CheckKeyword(const std::string& code) const {
    const size_t at = code.find('=');
    if (at == std::string::npos || code.find('=', at + 1) != std::string::npos) return false;
    const std::string name = Trimmed(code.substr(0, at));
    return !name.empty() && name.find(' ') == std::string::npos;
}

bool CodeVar::Execute(const Codes& codes, int entry, IProcedure& proc, IProcedure& root) {
    if (state == CodeBaseState::Init) {
        const std::string& line = codes[static_cast<size_t>(entry)];
        _name = Trimmed(line.substr(0, line.find('=')));
        // The block starts on the line below the name. It is only created here; its first step
        // comes with the next call.
        _block = Action::GetInstance().CreateProcedure(_name + "=", proc.GetSharedCodes(), entry + 1, &root);
        state = CodeBaseState::Run;
        return false;
    }
    _block->UpdateProcedure();
    if (_block->IsError()) return Fail();
    if (!_block->IsFinished()) return false;
    // A block that ends without a result still reaches this line and hands over an empty optional.
    proc.SetVariable(_name, _block->GetReturnObject());
    address = _block->GetAddress() + 1;
    state = CodeBaseState::End;
    return true;
}

} // namespace Quillon::UI::Action
