/*
 * Moves values between scripts, the session and the user context, and computes with the script
 * variables A and B. Each command finishes in a single call: it checks its arguments, does its
 * work and passes any value on through Result. Missing arguments fail the command, while several
 * commands accept an empty one and do nothing. Values read or written as text are cast to the type
 * named in the arguments.
 */
#include "framework/ui/Action/DataCommands.h"

#include "engine/base/Log.h"
#include "framework/core/UserContext.h"
#include "framework/ui/Action/Action.h"
#include "framework/ui/Session.h"

#include <algorithm>
#include <compare>
#include <vector>

namespace Quillon::UI::Action {

bool CmdReadSession::Execute() {
    const std::string* name = Arg("sessionName");
    const std::string* castType = Arg("castType");
    if (!name || !castType) return Fail();
    // An empty name completes without a result, but a name the session does not hold fails.
    if (name->empty()) return true;
    Session& session = Session::GetInstance();
    if (!session.HaveSession(*name)) return Fail();
    const std::optional<std::string> text = AnyToText(session.GetSession(*name));
    if (!text) return Fail();
    // The stored value passes through text, so it can be read as another type than it was written
    // with. A value that has no text form has already failed above.
    Result(CastText(*text, ParseValueType(*castType)));
    return true;
}

bool CmdWriteSession::Execute() {
    const std::optional<std::string> name = Decoded("sessionName");
    const std::optional<std::string> value = Decoded("sessionValue");
    const std::string* valueType = Arg("valueType");
    if (!name || !value || !valueType) return Fail();
    // Empty arguments leave the session as it is, so this command cannot store an empty string.
    if (name->empty() || value->empty() || valueType->empty()) return true;
    Session::GetInstance().SetSession(*name, ToAny(CastText(*value, ParseValueType(*valueType))));
    return true;
}

bool CmdWriteSessionValue::Execute() {
    const std::optional<std::string> name = Decoded("sessionName");
    const std::optional<std::string> variable = Decoded("sessionValue");
    if (!name || !variable) return Fail();
    // Here sessionValue is the name of a script variable, not the value itself. The variable keeps
    // its own type, and one that is not set leaves the session unchanged.
    if (std::optional<Value> value = proc->GetVariable(*variable))
        Session::GetInstance().SetSession(*name, ToAny(*value));
    return true;
}

bool CmdHaveSession::Execute() {
    const std::optional<std::string> name = Decoded("sessionName");
    if (!name) return Fail();
    Result(Session::GetInstance().HaveSession(*name));
    return true;
}

bool CmdClearSession::Execute() {
    const std::optional<std::string> name = Decoded("sessionName");
    if (!name) return Fail();
    Session::GetInstance().ClearSession(*name);
    return true;
}

bool CmdReadUserContext::Execute() {
    const std::string* key = Arg("contextName");
    const std::string* castType = Arg("castType");
    if (!key || !castType) return Fail();
    if (key->empty()) return true;
    const std::optional<std::string> text = UserContext::Instance().Item(*key);
    // A context item that does not exist fails the command, unlike an empty name.
    if (!text) return Fail();
    Result(CastText(*text, ParseValueType(*castType)));
    return true;
}

bool CmdSaveTutorial::Execute() {
    const std::optional<std::string> key = Decoded("Key");
    const std::optional<std::string> step = Decoded("Step");
    if (!key || !step) return Fail();
    using Steps = std::shared_ptr<std::vector<std::string>>;
    // The property holds a shared pointer to the list, and a key used for the first time gets an
    // empty one.
    Property* property = UserContext::Instance().GetOrCreate<Steps>(*key, std::make_shared<std::vector<std::string>>());
    if (!property) return Fail();
    Steps steps = property->Get<Steps>();
    if (!steps) return Fail();
    // A step already recorded returns before Raise, so repeating it adds no entry and raises
    // nothing.
    if (std::find(steps->begin(), steps->end(), *step) != steps->end()) return true;
    steps->push_back(*step);
    // The list was changed in place through the shared pointer, without setting the property, so
    // the change has to be raised by hand.
    property->Raise();
    Log::Info("{} [ {} ] ", *key, *step);
    return true;
}

bool CmdCompare::Execute() {
    const std::optional<Value> a = proc->GetVariable("A");
    const std::optional<Value> b = proc->GetVariable("B");
    // A missing variable gives false for every comparison, ANotEqualB included.
    if (!a || !b) {
        Result(false);
        return true;
    }
    // Values of different kinds are not converted: the number 5 and the string "5" give false for
    // both AEqualB and ANotEqualB.
    if (a->index() != b->index()) {
        Log::Warn("Compare Error: {} and {} are not of one kind", ToText(*a), ToText(*b));
        Result(false);
        return true;
    }
    // Both sides hold the same kind here, so the held values decide. Strings compare character by
    // character, which puts "10" before "9".
    const auto order = *a <=> *b;
    bool result = false;
    if (function == "AEqualB")
        result = std::is_eq(order);
    else if (function == "ANotEqualB")
        result = std::is_neq(order);
    else if (function == "ALessB")
        result = std::is_lt(order);
    else if (function == "ALessEqualB")
        result = std::is_lteq(order);
    else if (function == "AGreaterB")
        result = std::is_gt(order);
    else if (function == "AGreaterEqualB")
        result = std::is_gteq(order);
    Result(result);
    return true;
}

bool CmdOperator::Execute() {
    const std::string* castType = Arg("castType");
    if (!castType) return Fail();
    const std::optional<Value> a = proc->GetVariable("A");
    const std::optional<Value> b = proc->GetVariable("B");
    // Without both operands the command completes but gives no result.
    if (!a || !b) return true;
    // Wrapping arithmetic, done unsigned so that overflow is defined.
    const auto x = static_cast<uint32_t>(ParseInt(ToText(*a)).value_or(0));
    // Text that is not an integer counts as 0. As an example of the wrapping, 2147483647 plus 1
    // gives -2147483648.
    const auto y = static_cast<uint32_t>(ParseInt(ToText(*b)).value_or(0));
    uint32_t value = 0;
    if (function == "Add")
        value = x + y;
    else if (function == "Mul")
        value = x * y;
    else if (function == "Sub")
        value = x - y;
    else if (function == "Div") {
        // Division needs the signed values: -7 / 2 gives -3, which the unsigned forms would not.
        const auto dividend = static_cast<int32_t>(x);
        const auto divisor = static_cast<int32_t>(y);
        // Dividing the smallest int32_t by -1 would overflow, so -1 is handled as a wrapping
        // negation. A divisor of 0 leaves the result at 0.
        if (divisor == -1)
            value = 0u - x;
        else if (divisor != 0)
            value = static_cast<uint32_t>(dividend / divisor);
    }
    Result(CastText(std::to_string(static_cast<int32_t>(value)), ParseValueType(*castType)));
    return true;
}

bool CmdReturn::Execute() {
    // The whole literal arrives as the function word: "(number)5;" splits after index 7 into
    // "(number)" and "5;". The factory picks this command only for words that begin with a closed
    // type prefix.
    const size_t close = function.find(')');
    std::string text = function.substr(close + 1);
    // Plain semicolons go before decoding, so an escaped one survives: "(string)a$Semicolon;"
    // gives "a;".
    std::erase(text, ';');
    text = Action::DecodeString(std::move(text));
    std::string kind = function.substr(0, close + 1);
    // Only the prefix is lower-cased, to match the factory's test; the text keeps its case.
    std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return std::tolower(c); });
    ConstValueType type = ConstValueType::String;
    if (kind == "(number)") type = ConstValueType::Number;
    if (kind == "(boolean)") type = ConstValueType::Boolean;
    Result(CastText(text, type));
    return true;
}

} // namespace Quillon::UI::Action
