#pragma once
// The game's own server, reached over a small binary command channel: one POST per command whose body is the command
// id and the payload's hash (8 bytes, big-endian) followed by the serialised request; the answer is the bare response
// message. The only command sent is the login, once, a frame after the manager starts; its answer is only logged.
//
//     WebRequestManager::Instance().SendCmd(url, CmdId::LOGIN, request).Subscribe(onReply, onError).AddTo(owner);
#include "engine/base/Signal.h"
#include "engine/scene/Routine.h"
#include "framework/core/Lifetime.h"
#include "game/platform/PlatformObject.h"
#include "game/platform/server/proto/cmdId.pb.h"

#include <google/protobuf/message_lite.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

// The result code of a command: the HTTP client's, or NoNetwork when nothing was sent.
enum class CmdResultCode {
    NoNetwork = -1,
    InProgress = 0,
    Success = 1,
    ConnectionError = 2,
    ProtocolError = 3,
    DataProcessingError = 4
};

// The answer of one command, sent when subscribed to. The reply body comes once, or the error message does; letting
// go of the subscription drops the callbacks, while the request itself runs to its end.
class CmdCall {
public:
    using OnReply = std::function<void(const std::string& body)>;
    using OnError = std::function<void(const std::string& message)>;

    [[nodiscard]] Subscription Subscribe(OnReply onReply, OnError onError = {}) const;

private:
    friend class WebRequestManager;
    std::string _url;
    CmdId _cmdId = CmdId::LOGIN;
    std::optional<std::string> _data;
};

class WebRequestManager : public Quillon::Single<WebRequestManager> {
public:
    static constexpr int SERVER_TIMEOUT = 5;
    using Callback = std::function<void(int code, const std::optional<std::string>& body)>;

    // Brings the manager up when the build names a server; with none, nothing is sent and nothing is logged.
    static void Start();

    // One framed command. The callback runs once, on a later frame (at once without a network), with the result
    // code and, on success only, the reply body.
    void SendCmd(const std::string& url, CmdId cmdId, const std::optional<std::string>& data, Callback callback);
    CmdCall SendCmd(const std::string& url, CmdId cmdId, std::optional<std::string> data) const;
    CmdCall SendCmd(const std::string& url, CmdId cmdId, const google::protobuf::MessageLite& message) const;
    void SendCmdLogin();

    // The frame of a command, as it is posted.
    static std::string Frame(CmdId cmdId, const std::optional<std::string>& data);
    static std::array<char, 4> IntToBytes(int32_t value);
    // The message of a failed command's error.
    static std::string ErrorMessage(int code);

private:
    friend class Quillon::Single<WebRequestManager>;
    WebRequestManager();
    ~WebRequestManager();

    Routine Begin();
    Routine DoTheCmd(std::string url, std::string frame, Callback callback);

    Ref<PlatformObject> _object;
};
