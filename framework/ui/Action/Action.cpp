/*
 * Keeps the list of running scripts, advances them once per UpdateAction call, and turns script
 * lines into commands and statements. RunAction queues a script, and its first step comes with the
 * next UpdateAction pass. Nested blocks made by CreateProcedure stay off that list; whoever
 * created one must step it. GetCommand asks the factories in the order they were registered, and
 * MakeKeyword asks the keyword prototypes.
 */
#include "framework/ui/Action/Action.h"

#include "engine/base/Log.h"
#include "framework/ui/Action/CodeKeywords.h"
#include "framework/ui/Action/CommandFactory.h"
#include "framework/ui/Action/Procedure.h"
#include "framework/ui/UISystem.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Quillon::UI::Action {

namespace {
// Empty parts are kept, so "a;;b" gives "a", "" and "b", and an empty text gives one empty part.
// The result is therefore never empty, which lets GetCommand take front() unchecked.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// The search resumes behind the inserted text, so a replacement is not scanned again. `from` must
// not be empty.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Escapes in the order they are decoded.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kEscapes{
    {{"$VerticalBar", "|"}, {"$LBrace", "{"}, {"$RBrace", "}"}, {"$Semicolon", ";"}, {"$Comma", ","}, {"$Equal", "="}}};
} // namespace

Action::Action() {
    _listCommandFactory.push_back(std::make_shared<CommandFactory>());
    _codeKeywords.push_back(std::make_unique<CodeIf>());
    _codeKeywords.push_back(std::make_unique<CodeVar>());
    UISystem::Instance().SetAction(this);
}

Action::~Action() {
    // Cleared only while the UI system still points here, so an interpreter installed in the
    // meantime stays.
    if (UISystem::Exists() && &UISystem::Instance().GetAction() == this) UISystem::Instance().SetAction(nullptr);
}

void Action::RunAction(View*, const std::string& name, const std::vector<std::string>& codes) {
    RunAction(name, codes);
}

std::shared_ptr<IProcedure> Action::RunAction(const std::string& name, const std::vector<std::string>& codes) {
    // The lines are copied once into a shared constant list, which the nested blocks then share
    // through GetSharedCodes.
    auto proc = std::make_shared<Procedure>(name, std::make_shared<const Codes>(codes), 0, nullptr);
    _listMainProc.push_back(proc);
    return proc;
}

void Action::UpdateAction() {
    // Works on a copy, since a command may call RunAction and grow _listMainProc during the loop.
    _listRunProc = _listMainProc;
    for (const auto& proc : _listRunProc) {
        if (proc->IsError() || proc->IsFinished()) continue;
        int steps = 0;
        do {
            proc->UpdateProcedure();
            if (++steps > StepLimit) {
                proc->Kill();
                Log::Error("Proc: {} is not response", proc->GetName());
                break;
            }
        } while (proc->GetState() == TaskState::Run);
    }
    _listRunProc.clear();
    // Dropping ended scripts last lets IsRun turn false in the same pass that finishes the last
    // one.
    std::erase_if(_listMainProc, [](const auto& proc) { return proc->IsError() || proc->IsFinished(); });
}

std::unique_ptr<IProcedure> Action::CreateProcedure(const std::string& name, std::shared_ptr<const Codes> codes,
                                                    int entry, IProcedure* root) {
    return std::make_unique<Procedure>(name, std::move(codes), entry, root);
}

void Action::RegisterCommandFactory(std::shared_ptr<ICommandFactory> factory) {
    // Null and repeated factories are ignored. New ones go to the back, so the built-in factory
    // answers first and its words win.
    if (!factory ||
        std::find(_listCommandFactory.begin(), _listCommandFactory.end(), factory) != _listCommandFactory.end())
        return;
    _listCommandFactory.push_back(std::move(factory));
}

void Action::UnRegisterCommandFactory(const ICommandFactory& factory) {
    std::erase_if(_listCommandFactory, [&](const auto& f) { return f.get() == &factory; });
}

CommandFactory* Action::GetCommandFactory() const {
    for (const auto& factory : _listCommandFactory)
        if (auto* found = dynamic_cast<CommandFactory*>(factory.get())) return found;
    return nullptr;
}

std::shared_ptr<ICommand> Action::GetCommand(IProcedure& proc, const std::string& line, IProcedure& root) {
    const std::vector<std::string> pieces = Split(line, '|');
    const std::string& head = pieces.front();
    if (head.empty()) return nullptr;
    CommandInput input;
    if (pieces.size() > 1) {
        for (const std::string& item : Split(pieces[1], ';')) {
            if (item.empty()) continue;
            const std::vector<std::string> pair = Split(item, '=');
            // The item must split into exactly two parts: "view=" is kept with an empty value,
            // while "a" and "a=b=c" are dropped. A repeated name keeps its last value.
            if (pair.size() == 2) input[pair[0]] = pair[1];
        }
    }
    const std::vector<std::string> words = Split(head, ' ');
    // With a space in the head the second word is looked up, so "Run Goto" finds Goto.
    const std::string& word = words.size() >= 2 ? words[1] : head;
    // A copy: a factory may add another while we ask.
    const auto factories = _listCommandFactory;
    for (const auto& factory : factories) {
        std::shared_ptr<ICommand> command = factory->GetCommand(word);
        if (!command) continue;
        // Reset comes before the binding because a shared command may still hold the state of an
        // earlier line.
        command->Reset();
        command->SetProcedure(&proc);
        command->SetRootProcedure(&root);
        command->SetFunction(word);
        command->SetInput(std::move(input));
        return command;
    }
    return nullptr;
}

std::unique_ptr<ICodeKeyword> Action::MakeKeyword(const std::string& line) const {
    for (const auto& prototype : _codeKeywords) {
        if (!prototype->CheckKeyword(line)) continue;
        auto keyword = prototype->Create();
        keyword->Reset();
        return keyword;
    }
    return nullptr;
}

// No escape contains a character replaced by a later pass, so the passes do not disturb each
// other: "a=b;c" becomes "a$Equalb$Semicolonc".
std::string Action::EncodeString(std::string text) {
    for (const auto& [escape, plain] : kEscapes)
        text = ReplaceAll(std::move(text), plain, escape);
    return text;
}

// Decode a piece only after splitting the line, or an escaped separator would split it.
std::string Action::DecodeString(std::string text) {
    for (const auto& [escape, plain] : kEscapes)
        text = ReplaceAll(std::move(text), escape, plain);
    return text;
}

} // namespace Quillon::UI::Action
