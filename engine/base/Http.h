#pragma once
// Requests to the outside world. They advance in Http::Poll, called once per frame, so that no frame ever waits on the
// network; completion callbacks run there too, on the frame's thread. TLS peers are always verified.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Whether the device has a network at all. True unless the game or a test says otherwise; while false, requests end
// at the next poll with an error and send nothing.
class Network {
public:
    static bool IsReachable();
    static void SetReachable(bool reachable);
};

struct HttpOptions {
    double timeoutSeconds = 30;       // the whole request; 0 waits for ever
    std::vector<std::string> headers; // "Name: value"
};

class HttpRequest {
public:
    using Callback = std::function<void(HttpRequest&)>;
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& Url() const { return _url; }
    bool Done() const { return _done; }
    // Done, with a 2xx answer.
    bool Ok() const { return _done && _error.empty(); }
    // The HTTP status; 0 when no answer came.
    int Status() const { return _status; }
    const std::string& Body() const { return _body; }
    // Why it did not succeed: a transport error, "HTTP 404", "aborted", or "network not reachable".
    const std::string& Error() const { return _error; }

    // Progress of the download; the total is -1 until the server has told it.
    int64_t BytesReceived() const { return _received; }
    int64_t BytesTotal() const { return _total; }

    // Ends the request at once. Its callback is dropped uncalled, also when it has finished but not yet been told.
    void Abort();

private:
    friend class Http;
    friend struct HttpTransfer;
    HttpRequest() = default;

    std::string _url;
    std::string _sent;
    std::string _body;
    std::string _error;
    int _status = 0;
    int64_t _received = 0;
    int64_t _total = -1;
    bool _done = false;
    Callback _onDone;
    void* _easy = nullptr;
    void* _headers = nullptr;
    char _curlError[256] = {};
};

class Http {
public:
    using Request = std::shared_ptr<HttpRequest>;

    // The request runs to its end even when the caller lets go of the handle; onDone is called once, from Poll.
    static Request Get(std::string url, HttpRequest::Callback onDone = {}, const HttpOptions& options = {});
    // The body is sent as raw bytes; a "Content-Type: ..." header in the options names it.
    static Request Post(std::string url, std::string body, HttpRequest::Callback onDone = {},
                        const HttpOptions& options = {});

    // Advances every request without blocking and calls the callbacks of those that ended.
    static void Poll();
    static size_t ActiveCount();
    // Aborts everything and frees the client, at exit and between tests.
    static void Shutdown();

private:
    static Request Start(std::string url, std::string* body, HttpRequest::Callback onDone, const HttpOptions& options);
};
