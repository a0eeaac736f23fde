#pragma once
// The statements of the language.
//
// If, a condition block, Then and a block, optionally Else and a block, and End If:
//     If / { / AGreaterB / } / Then / { ... } / Else / { ... } / End If
// A condition that is false with no Else of its own takes the next Else at the same depth further down.
//
// Assignment, a name and "=" on a line followed by a block whose result the variable takes:
//     A= / { / (number)5 / }
#include "framework/ui/Action/ICodeKeyword.h"

#include <memory>
#include <string>

namespace Quillon::UI::Action {

// The first line from `from` equal to the keyword outside any block opened after `from`; -1 when there is none.
int GotoKeyword(const Codes& codes, int from, const std::string& keyword);

enum class CodeIfState { CheckCondition = 0, RunCheckCondition = 1, DoCondition = 2 };

class CodeIf final : public CodeBase {
public:
    void Reset() override;
    bool CheckKeyword(const std::string& code) const override { return code == "If"; }
    bool Execute(const Codes& codes, int entry, IProcedure& proc, IProcedure& root) override;
    std::unique_ptr<ICodeKeyword> Create() const override { return std::make_unique<CodeIf>(); }

private:
    // Sets the address after "End If", searching from the line after the condition block.
    bool ContinueAfterEndIf(const Codes& codes);

    CodeIfState _ifState = CodeIfState::CheckCondition;
    std::unique_ptr<IProcedure> _condition;
    std::unique_ptr<IProcedure> _branch;
};

class CodeVar final : public CodeBase {
public:
    void Reset() override;
    bool CheckKeyword(const std::string& code) const override;
    bool Execute(const Codes& codes, int entry, IProcedure& proc, IProcedure& root) override;
    std::unique_ptr<ICodeKeyword> Create() const override { return std::make_unique<CodeVar>(); }

private:
    std::string _name;
    std::unique_ptr<IProcedure> _block;
};

} // namespace Quillon::UI::Action
