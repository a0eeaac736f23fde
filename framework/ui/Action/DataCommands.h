#pragma once
// The commands that read and write values: the UI session, the user context, the variables A and B, and constants.
//
//     WriteSession|sessionName=Choice;sessionValue=2;valueType=Number
//     ReadSession|sessionName=Choice;castType=Number
//     Add|castType=Number        (A + B)
//     (string)hello$Commaworld
#include "framework/ui/Action/ICommand.h"

namespace Quillon::UI::Action {

// ReadSession|sessionName=name;castType=kind: the result is the session value, cast; a name the session lacks is an
// error.
class CmdReadSession final : public CmdBase {
public:
    bool Execute() override;
};

// WriteSession|sessionName=name;sessionValue=v;valueType=kind
class CmdWriteSession final : public CmdBase {
public:
    bool Execute() override;
};

// WriteSessionValue|sessionName=name;sessionValue=variable: the session takes the variable's value.
class CmdWriteSessionValue final : public CmdBase {
public:
    bool Execute() override;
};

// HaveSession|sessionName=name: the result is whether the session has it.
class CmdHaveSession final : public CmdBase {
public:
    bool Execute() override;
};

// ClearSession|sessionName=name
class CmdClearSession final : public CmdBase {
public:
    bool Execute() override;
};

// ReadUserContext|contextName=key;castType=kind: the result is the key's saved text, cast; a missing key is an error.
class CmdReadUserContext final : public CmdBase {
public:
    bool Execute() override;
};

// SaveTutorial|Key=key;Step=step: adds the step, once, to the list of texts under the key, and announces the change.
class CmdSaveTutorial final : public CmdBase {
public:
    bool Execute() override;
};

// AEqualB, ANotEqualB, ALessB, ALessEqualB, AGreaterB, AGreaterEqualB: the result is A compared with B; false when
// either is missing or they are of different kinds.
class CmdCompare final : public CmdBase {
public:
    bool Execute() override;
};

// Add, Mul, Sub, Div|castType=kind: the texts of A and B as 32-bit integers (0 when not numbers), combined with
// wrapping arithmetic; division truncates and gives 0 for a zero divisor. No result when A or B is missing.
class CmdOperator final : public CmdBase {
public:
    bool Execute() override;
};

// (string)text, (number)5, (boolean)true: the result is the constant, with ";" removed and escapes decoded.
class CmdReturn final : public CmdBase {
public:
    bool Execute() override;
};

} // namespace Quillon::UI::Action
