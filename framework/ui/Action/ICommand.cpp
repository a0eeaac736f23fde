/*
 * Looks up a command's arguments by name and records a failure in the command's error flag, which
 * the procedure checks once Execute reports the command done.
 */
#include "framework/ui/Action/ICommand.h"

#include "framework/ui/Action/Action.h"

namespace Quillon::UI::Action {

const std::string* CmdBase::Arg(std::string_view name) {
    auto it = input.find(name);
    if (it != input.end()) return &it->second;
    isError = true;
    return nullptr;
}

std::optional<std::string> CmdBase::Decoded(std::string_view name) {
    const std::string* text = Arg(name);
    if (!text) return std::nullopt;
    return Action::DecodeString(*text);
}

std::optional<int32_t> CmdBase::IntArg(std::string_view name) {
    const std::string* text = Arg(name);
    if (!text) return std::nullopt;
    std::optional<int32_t> number = ParseInt(*text);
    // The text is parsed as written, not decoded, so "2" gives 2 and "2x" gives none.
    if (!number) isError = true;
    return number;
}

} // namespace Quillon::UI::Action
