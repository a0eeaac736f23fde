/*
 * Sends framed commands to the game server and hands each answer to its subscriber. Subscribe
 * passes a command to the callback form of SendCmd, which builds the frame and starts DoTheCmd as
 * a routine on the manager's own scene object. That object's Update polls the HTTP client, and the
 * routine waits until its request is done, turns the outcome into a result code and calls back.
 * The constructor also starts Begin, which sends the login through the same path. Routines and the
 * login's subscription are tied to the object, so it has to exist before any of them starts.
 */
#include "game/platform/server/WebRequestManager.h"

#include "engine/base/Http.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "game/platform/server/Fhash.h"
#include "game/platform/server/NetworkInfos.h"
#include "game/platform/server/proto/loginRequest.pb.h"
#include "game/platform/server/proto/loginResponse.pb.h"

#include <memory>
#include <utility>

namespace {
// A subscriber's callbacks, dropped when the subscription is let go.
struct CallSlot final : Disposable {
    CmdCall::OnReply onReply;
    CmdCall::OnError onError;
    // A flag of its own, since empty callbacks do not show that the slot is over: onError may be
    // empty from the start.
    bool disposed = false;
    void Dispose() override {
        disposed = true;
        onReply = nullptr;
        onError = nullptr;
    }
    bool IsDisposed() const override { return disposed; }
};

// Expects a finished request, so InProgress is never the result. Status 0 has to be tested before
// the range check, which would match it too and give ProtocolError. A 404 gives ProtocolError; a
// 200 that is not Ok() gives DataProcessingError.
CmdResultCode ResultOf(const HttpRequest& request) {
    if (request.Ok()) return CmdResultCode::Success;
    if (request.Status() == 0) return CmdResultCode::ConnectionError;
    if (request.Status() < 200 || request.Status() >= 300) return CmdResultCode::ProtocolError;
    // A 2xx answer whose body could not be taken in.
    return CmdResultCode::DataProcessingError;
}
} // namespace

// The request goes out here, and each call on the same CmdCall posts it again. The slot is shared
// by the subscription and the pending callback, so it outlives whichever lets go first, and the
// callback can still read the flag. Without a network, onError runs before this method returns.
Subscription CmdCall::Subscribe(OnReply onReply, OnError onError) const {
    auto slot = std::make_shared<CallSlot>();
    slot->onReply = std::move(onReply);
    slot->onError = std::move(onError);
    WebRequestManager::Instance().SendCmd(_url, _cmdId, _data,
                                          [slot](int code, const std::optional<std::string>& body) {
                                              if (slot->disposed) return;
                                              // Moved out first: a callback may let go of its own subscription.
                                              auto reply = std::move(slot->onReply);
                                              auto error = std::move(slot->onError);
                                              slot->Dispose();
                                              if (code == static_cast<int>(CmdResultCode::Success)) {
                                                  if (reply) reply(body.value_or(""));
                                              } else if (error) {
                                                  error(WebRequestManager::ErrorMessage(code));
                                              }
                                          });
    return Subscription(slot);
}

void WebRequestManager::Start() {
    // Checked before Instance(), because the manager's constructor already starts the login
    // routine.
    if (NetworkInfos::ServerURL().empty()) return;
    Instance();
}

WebRequestManager::WebRequestManager() {
    _object = PlatformObject::Create("WebRequestManager");
    // Requests advance here, before the routines that wait for them look again.
    _object->Update = [](float) {
        if (Http::ActiveCount() > 0) Http::Poll();
    };
    _object->GetScene().Timers().Start(Begin(), *_object);
}

// The object goes with the manager, and with it the routines that would call back into it.
WebRequestManager::~WebRequestManager() {
    if (!_object) return;
    _object->ClearHooks();
    _object->GetScene().DestroyImmediate(&_object->GetNode());
}

// Waits one frame before it reads the address and one more before the login. The empty check is
// repeated here for a manager that was brought up by Instance() and not by Start().
Routine WebRequestManager::Begin() {
    co_await Frames(1);
    const std::string url = NetworkInfos::ServerURL();
    if (url.empty()) co_return;
    Log::Info("[SERVER URL] : {}", url);
    co_await Frames(1);
    SendCmdLogin();
}

void WebRequestManager::SendCmdLogin() {
    LoginRequest request;
    request.set_platform(NetworkInfos::Platform());
    // The protocol's version, not the app's.
    request.set_buildversion("1.0");
    Subscription call = SendCmd(NetworkInfos::ServerURL(), CmdId::LOGIN, request)
                            .Subscribe(
                                [](const std::string& body) {
                                    LoginResponse response;
                                    if (!response.ParseFromString(body)) {
                                        Log::Error("Login error: the reply is not a login response");
                                        return;
                                    }
                                    // Any other return code ends quietly; only transport errors
                                    // and unreadable replies are logged as login errors.
                                    if (response.retcode() != CmdResult::SUCCESS) return;
                                    Log::Info("Server UTC Time: {}", response.servertime());
                                },
                                [](const std::string& message) { Log::Error("Login error: {}", message); });
    // Hands the subscription to the object. Held by the local variable alone, it would end with
    // this function and the reply would find its callbacks dropped.
    if (_object) call.AddTo(*_object);
}

// The frame is built before the routine starts, and DoTheCmd takes its arguments by value, because
// the caller's references may be gone when the routine resumes in a later frame.
void WebRequestManager::SendCmd(const std::string& url, CmdId cmdId, const std::optional<std::string>& data,
                                Callback callback) {
    if (!NetworkInfos::HasInternet()) {
        if (callback) callback(static_cast<int>(CmdResultCode::NoNetwork), std::nullopt);
        return;
    }
    std::string frame = Frame(cmdId, data);
    if (!_object) return;
    _object->GetScene().Timers().Start(DoTheCmd(url, std::move(frame), std::move(callback)), *_object);
}

// Only packs up the command; nothing is sent until Subscribe is called on the result.
CmdCall WebRequestManager::SendCmd(const std::string& url, CmdId cmdId, std::optional<std::string> data) const {
    CmdCall call;
    call._url = url;
    call._cmdId = cmdId;
    call._data = std::move(data);
    return call;
}

CmdCall WebRequestManager::SendCmd(const std::string& url, CmdId cmdId,
                                   const google::protobuf::MessageLite& message) const {
    return SendCmd(url, cmdId, message.SerializeAsString());
}

Routine WebRequestManager::DoTheCmd(std::string url, std::string frame, Callback callback) {
    HttpOptions options;
    options.timeoutSeconds = SERVER_TIMEOUT;
    // The server reads the body as it is, whatever this says.
    options.headers = {"Content-Type: application/x-www-form-urlencoded"};
    Http::Request request = Http::Post(std::move(url), std::move(frame), {}, options);
    // Captures its own copy of the request handle. Done() can turn true because the object's
    // Update keeps polling while requests are active.
    auto done = [request] { return request->Done(); };
    co_await Until(done);
    const CmdResultCode code = ResultOf(*request);
    std::optional<std::string> body;
    if (code == CmdResultCode::Success) body = request->Body();
    if (callback) callback(static_cast<int>(code), body);
}

// Bytes 0 to 3 hold the command id, 4 to 7 the hash, and the payload follows. A missing and an
// empty payload both give 8 bytes, but the missing one has 0 as its hash, while the empty one has
// the hash of no bytes.
std::string WebRequestManager::Frame(CmdId cmdId, const std::optional<std::string>& data) {
    std::string frame;
    const auto id = IntToBytes(static_cast<int32_t>(cmdId));
    frame.append(id.begin(), id.end());
    const auto hash = IntToBytes(data ? Fhash::Hash(*data) : 0);
    frame.append(hash.begin(), hash.end());
    if (data) frame += *data;
    return frame;
}

// Shifts the unsigned value, highest byte first, so the machine's byte order plays no part: 258
// gives 0, 0, 1, 2, and -1 gives four 0xFF bytes.
std::array<char, 4> WebRequestManager::IntToBytes(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    return {static_cast<char>(bits >> 24), static_cast<char>(bits >> 16), static_cast<char>(bits >> 8),
            static_cast<char>(bits)};
}

std::string WebRequestManager::ErrorMessage(int code) {
    return "HttpRequest failed, ErrorCode: " + std::to_string(code);
}
