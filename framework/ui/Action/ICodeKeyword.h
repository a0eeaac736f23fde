#pragma once
// A statement that spans several lines (If, assignment). The procedure keeps its pointer on the keyword's line while
// it runs, then continues at the keyword's address.
#include "framework/ui/Action/IProcedure.h"

#include <memory>
#include <string>

namespace Quillon::UI::Action {

class ICodeKeyword {
public:
    virtual ~ICodeKeyword() = default;
    virtual void Reset() = 0;
    virtual bool CheckKeyword(const std::string& code) const = 0;
    // True when done.
    virtual bool Execute(const Codes& codes, int entry, IProcedure& proc, IProcedure& root) = 0;
    virtual bool IsError() const = 0;
    // Where the procedure continues.
    virtual int GetAddress() const = 0;
    // A fresh statement of the same kind, for a line this prototype accepted.
    virtual std::unique_ptr<ICodeKeyword> Create() const = 0;
};

enum class CodeBaseState { Init = 0, Run = 1, End = 2 };

class CodeBase : public ICodeKeyword {
public:
    void Reset() override {
        state = CodeBaseState::Init;
        isError = false;
        address = -1;
    }
    bool CheckKeyword(const std::string&) const override { return false; }
    bool IsError() const override { return isError; }
    int GetAddress() const override { return address; }

protected:
    bool Fail() {
        isError = true;
        state = CodeBaseState::End;
        return true;
    }

    CodeBaseState state = CodeBaseState::Init;
    bool isError = false;
    int address = -1;
};

} // namespace Quillon::UI::Action
