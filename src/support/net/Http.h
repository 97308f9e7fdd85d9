#pragma once

#include "support/net/Url.h"
#include "support/net/WebSocket.h"

#include <optional>

class EventLoop;

struct HttpRequest {
    std::string method;
    std::string target;
    std::string body{};
    std::map<std::string, std::string, std::less<>> headers{};  ///< Names are in lower case.

    std::string_view header(std::string_view name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? std::string_view() : found->second;
    }
};

struct HttpResponse {
    int status = 200;  ///< 0 when no answer came; the body then says why.
    std::string body{};
    std::string contentType = "application/json";
};

using Respond = std::function<void(HttpResponse)>;

/// Calls one server, on a connection for each call. Over TLS it verifies the certificate and the name in it.
class HttpClient {
public:
    /// Throws when the address names a file of certificates that cannot be read.
    HttpClient(EventLoop& loop, ServerAddress address);

    /// Always answers, at the latest after `timeout`.
    void fetch(HttpRequest request, std::chrono::milliseconds timeout, const Respond& respond) const;
    void openWebSocket(const std::string& target, const WebSocket::Limits& limits,
                       const WebSocket::Opened& opened) const;

    struct Route;

private:
    std::shared_ptr<Route> route;
};

/// What a server does with its visitors. `peer` is the visitor's network address.
class HttpHandler {
public:
    virtual ~HttpHandler() = default;

    /// Sees every connection as it opens. Null closes it; otherwise the connection holds what it gets until its
    /// request is handled or its socket adopted, or until it ends without either.
    virtual std::shared_ptr<void> admit(const std::string& peer) = 0;
    /// Sees every request before its body is read, and may answer it there and then with a refusal.
    virtual std::optional<HttpResponse> screen(const HttpRequest& head, std::size_t bodyBytes,
                                               const std::string& peer) = 0;
    /// `respond` may be called from any thread.
    virtual void handle(HttpRequest request, Respond respond) = 0;
    virtual void adopt(std::shared_ptr<WebSocket> socket, const std::string& peer) = 0;
};

struct ListenOptions {
    std::string host;
    std::string port;  ///< "0" takes any free one.
    std::string certificateFile{};
    std::string keyFile{};
    WebSocket::Limits socketLimits{};
};

/// Accepts visitors for as long as the loop runs, and returns the port. Throws when it cannot listen.
int serveHttp(EventLoop& loop, const ListenOptions& options, HttpHandler& handler);
