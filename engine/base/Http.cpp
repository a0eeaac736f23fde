#include "engine/base/Http.h"

#include <curl/curl.h>

#include <algorithm>

namespace {
bool g_reachable = true;

struct Client {
    CURLM* multi = nullptr;
    std::vector<Http::Request> running;
    // Requests that end at the next poll without being sent, their error already set.
    std::vector<Http::Request> ending;
};
Client* g_client = nullptr;

Client& TheClient() {
    if (!g_client) {
        static bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        (void)initialised;
        g_client = new Client;
        g_client->multi = curl_multi_init();
    }
    return *g_client;
}

void Forget(std::vector<Http::Request>& list, const HttpRequest* request) {
    std::erase_if(list, [&](const Http::Request& item) { return item.get() == request; });
}
} // namespace

bool Network::IsReachable() { return g_reachable; }
void Network::SetReachable(bool reachable) { g_reachable = reachable; }

// What libcurl calls back into, and the handling of a transfer's end.
struct HttpTransfer {
    static size_t Write(char* data, size_t size, size_t count, void* user) {
        static_cast<HttpRequest*>(user)->_body.append(data, size * count);
        return size * count;
    }

    static int Progress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
        auto* request = static_cast<HttpRequest*>(user);
        request->_received = received;
        if (total > 0) request->_total = total;
        return 0;
    }

    static void Release(HttpRequest& request) {
        if (request._easy) {
            if (g_client) curl_multi_remove_handle(g_client->multi, request._easy);
            curl_easy_cleanup(request._easy);
        }
        curl_slist_free_all(static_cast<curl_slist*>(request._headers));
        request._easy = nullptr;
        request._headers = nullptr;
    }

    static void Finish(HttpRequest& request, CURLcode code) {
        long status = 0;
        curl_off_t received = 0;
        curl_off_t total = -1;
        curl_easy_getinfo(request._easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(request._easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
        curl_easy_getinfo(request._easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        request._status = static_cast<int>(status);
        request._received = received;
        if (total >= 0) request._total = total;
        if (code != CURLE_OK)
            request._error = request._curlError[0] ? request._curlError : curl_easy_strerror(code);
        else if (status < 200 || status >= 300)
            request._error = "HTTP " + std::to_string(status);
        Release(request);
        request._done = true;
    }

    static void Abort(HttpRequest& request) {
        request._onDone = nullptr;
        if (request._done) return;
        Release(request);
        request._done = true;
        request._error = "aborted";
        if (!g_client) return;
        Forget(g_client->running, &request);
        Forget(g_client->ending, &request);
    }

    static bool Configure(HttpRequest& request, const HttpOptions& options, bool post) {
        CURL* easy = curl_easy_init();
        if (!easy) return false;
        request._easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, request._url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request._curlError);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Sunpress/" SUNPRESS_VERSION);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::Write);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::Progress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &request);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_slist* headers = nullptr;
        for (const std::string& header : options.headers)
            headers = curl_slist_append(headers, header.c_str());
        request._headers = headers;
        if (headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        if (post) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request._sent.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request._sent.size()));
        }
        return true;
    }
};

HttpRequest::~HttpRequest() { HttpTransfer::Release(*this); }

void HttpRequest::Abort() { HttpTransfer::Abort(*this); }

Http::Request Http::Get(std::string url, HttpRequest::Callback onDone, const HttpOptions& options) {
    return Start(std::move(url), nullptr, std::move(onDone), options);
}

Http::Request Http::Post(std::string url, std::string body, HttpRequest::Callback onDone, const HttpOptions& options) {
    return Start(std::move(url), &body, std::move(onDone), options);
}

Http::Request Http::Start(std::string url, std::string* body, HttpRequest::Callback onDone,
                          const HttpOptions& options) {
    Request request(new HttpRequest);
    request->_url = std::move(url);
    request->_onDone = std::move(onDone);
    if (body) request->_sent = std::move(*body);
    Client& client = TheClient();
    if (!Network::IsReachable()) {
        request->_error = "network not reachable";
        client.ending.push_back(request);
        return request;
    }
    if (!HttpTransfer::Configure(*request, options, body != nullptr) ||
        curl_multi_add_handle(client.multi, request->_easy) != CURLM_OK) {
        HttpTransfer::Release(*request);
        request->_error = "cannot start the request";
        client.ending.push_back(request);
        return request;
    }
    client.running.push_back(request);
    return request;
}

void Http::Poll() {
    if (!g_client) return;
    Client& client = *g_client;
    std::vector<Request> ended = std::move(client.ending);
    client.ending.clear();
    for (const Request& request : ended)
        request->_done = true;
    if (!client.running.empty()) {
        int stillRunning = 0;
        curl_multi_perform(client.multi, &stillRunning);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(client.multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(client.running.begin(), client.running.end(),
                                   [&](const Request& r) { return r->_easy == message->easy_handle; });
            if (it == client.running.end()) continue;
            Request request = *it;
            client.running.erase(it);
            HttpTransfer::Finish(*request, message->data.result);
            ended.push_back(std::move(request));
        }
    }
    // Moved out before the call: a callback may abort another request, start a new one or poll again.
    for (const Request& request : ended) {
        HttpRequest::Callback onDone = std::move(request->_onDone);
        request->_onDone = nullptr;
        if (onDone) onDone(*request);
    }
}

size_t Http::ActiveCount() { return g_client ? g_client->running.size() + g_client->ending.size() : 0; }

void Http::Shutdown() {
    if (!g_client) return;
    std::vector<Request> all = std::move(g_client->running);
    all.insert(all.end(), g_client->ending.begin(), g_client->ending.end());
    g_client->ending.clear();
    for (const Request& request : all)
        HttpTransfer::Abort(*request);
    curl_multi_cleanup(g_client->multi);
    delete g_client;
    g_client = nullptr;
}
