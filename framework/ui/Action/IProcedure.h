#pragma once
// One running script or block of a script. Blocks share their script's lines and its top-level procedure (the root),
// which waiting commands switch into coroutine mode so that the script makes one step per frame.
#include "framework/ui/Action/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillon::UI::Action {

using Codes = std::vector<std::string>;

enum class TaskState { Run = 0, RunCoroutine = 1, Error = 2, Finished = 3 };

class IProcedure {
public:
    virtual ~IProcedure() = default;
    // Only while running: true for one step per frame, false for as many as the frame allows.
    virtual void SetCoroutineMode(bool coroutine) = 0;
    // A line index of the script, else ignored; back to Run.
    virtual void Goto(int address) = 0;
    // The next line.
    virtual int GetAddress() const = 0;
    virtual void UpdateProcedure() = 0;
    virtual bool IsFinished() const = 0;
    virtual bool IsError() const = 0;
    virtual TaskState GetState() const = 0;
    virtual const Codes& GetCodes() const = 0;
    virtual std::shared_ptr<const Codes> GetSharedCodes() const = 0;
    virtual const std::optional<Value>& GetReturnObject() const = 0;
    virtual void SetReturnObject(std::optional<Value> value) = 0;
    // None removes the variable.
    virtual void SetVariable(const std::string& name, std::optional<Value> value) = 0;
    virtual std::optional<Value> GetVariable(const std::string& name) const = 0;
    virtual const std::string& GetName() const = 0;
    virtual void Kill() = 0;
};

} // namespace Quillon::UI::Action
