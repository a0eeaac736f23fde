#pragma once
// The interpreter of the flow graph's scripts. Each script runs as a procedure; every frame each running procedure
// takes as many steps as it needs, up to a budget that stops a runaway script, or one step while it waits in a dialog
// or for an event. There is one interpreter; making it installs it in the UI system.
//
//     Action::GetInstance().RunAction("OnInit", {"PostEvent|eventName=Ready;eventParam="});
#include "framework/core/Lifetime.h"
#include "framework/ui/Action/IAction.h"
#include "framework/ui/Action/ICodeKeyword.h"
#include "framework/ui/Action/ICommandFactory.h"
#include "framework/ui/Action/IProcedure.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillon::UI::Action {

class CommandFactory;
class Procedure;

class Action final : public IAction, public Single<Action> {
public:
    static Action& GetInstance() { return Instance(); }

    static inline std::string CodeBegin = "{";
    static inline std::string CodeEnd = "}";
    // Steps a procedure may take in one frame.
    static constexpr int StepLimit = 2000;

    void RunAction(View* view, const std::string& name, const std::vector<std::string>& codes) override;
    // Shared, so that whoever waits on it may keep it after the frame loop has dropped it.
    std::shared_ptr<IProcedure> RunAction(const std::string& name, const std::vector<std::string>& codes);
    void UpdateAction() override;
    bool IsRun() const override { return !_listMainProc.empty(); }
    void BlockEvent(bool block) override { _isBlockEvent = block; }
    bool IsBlockEvent() const override { return _isBlockEvent; }

    // A block owned and advanced by its caller, never by the frame loop.
    std::unique_ptr<IProcedure> CreateProcedure(const std::string& name, std::shared_ptr<const Codes> codes, int entry,
                                                IProcedure* root);
    void RegisterCommandFactory(std::shared_ptr<ICommandFactory> factory);
    void UnRegisterCommandFactory(const ICommandFactory& factory);
    CommandFactory* GetCommandFactory() const;

    // The command a line names, reset and bound to the procedure; none when no factory knows its word.
    std::shared_ptr<ICommand> GetCommand(IProcedure& proc, const std::string& line, IProcedure& root);
    // A fresh statement for a line a keyword accepts; none otherwise.
    std::unique_ptr<ICodeKeyword> MakeKeyword(const std::string& line) const;

    // Arguments are written with the language's own characters escaped.
    static std::string EncodeString(std::string text);
    static std::string DecodeString(std::string text);

private:
    friend class Single<Action>;
    Action();
    ~Action() override;

    std::vector<std::shared_ptr<ICommandFactory>> _listCommandFactory;
    std::vector<std::unique_ptr<ICodeKeyword>> _codeKeywords;
    std::vector<std::shared_ptr<Procedure>> _listMainProc;
    std::vector<std::shared_ptr<Procedure>> _listRunProc;
    bool _isBlockEvent = true;
};

} // namespace Quillon::UI::Action
