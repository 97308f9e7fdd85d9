/*
 * Runs outgoing connections: each resolves, connects, does TLS if the address asks for it, and
 * then exchanges one HTTP request or upgrades to a WebSocket. A Call is kept alive by its pending
 * handlers and is freed when no step is left. Success and failure compete for one outcome:
 * whichever comes first clears `failed`, and a late deadline or a cancelled step then reports
 * nothing. Client and calls share the Route, so a call under way can outlive the client.
 */
#include "support/net/EventLoop.h"
#include "support/net/Http.h"
#include "support/net/Stream.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

struct HttpClient::Route {
    asio::io_context& context;
    ServerAddress address;
    std::optional<asio::ssl::context> security{};
};

namespace {

constexpr std::size_t maxAnswerBytes = 16 << 20;
constexpr std::size_t readBytes = 16 << 10;

/// One connection on its way out. Each step holds the call alive, and the first failure or the deadline ends it.
class Call : public std::enable_shared_from_this<Call> {
public:
    using Failed = std::function<void(const std::string& reason)>;

    Call(std::shared_ptr<HttpClient::Route> way, Failed failed)
        : route(std::move(way)), stream(Tcp::socket(route->context), route->security ? &*route->security : nullptr),
          resolver(route->context), deadline(route->context), failed(std::move(failed)) {}

    void connect(std::chrono::milliseconds timeout, std::function<void(Call&)> then) {
        connected = std::move(then);
        deadline.expires_after(timeout);
        // The timer holds only a weak reference, so a finished call is freed at once and not when
        // its time is up.
        deadline.async_wait([weak = weak_from_this()](ErrorCode cancelled) {
            if (const auto self = weak.lock(); self && !cancelled)
                self->fail(asio::error::timed_out);
        });
        resolver.async_resolve(route->address.host, route->address.port, step([this](const auto& endpoints) {
                                   asio::async_connect(stream.socket(), endpoints, step([this](auto) { secure(); }));
                               }));
    }

    void exchange(HttpRequest outgoing, const Respond& respond) {
        request.method_string(outgoing.method);
        request.target(outgoing.target);
        // Set before the caller's headers, and `set` replaces: a Host among them wins over this
        // one.
        request.set(http::field::host, route->address.authority());
        for (const auto& [name, value] : outgoing.headers)
            request.set(name, value);
        request.body() = std::move(outgoing.body);
        // Needs the body in place, because it derives Content-Length from it.
        request.prepare_payload();
        parser.body_limit(maxAnswerBytes);
        buffer.reserve(readBytes);
        http::async_write(stream, request, step([this, respond](size_t) { readAnswer(respond); }));
    }

    void upgrade(const std::string& target, const WebSocket::Limits& limits, WebSocket::Opened opened) {
        // From here on `opened` reports the outcome, so the deadline must no longer report one.
        failed = nullptr;
        requestWebSocket(std::move(stream), route->address.authority(), target, limits, std::move(opened));
    }

private:
    template <class Next>
    struct Step {
        std::shared_ptr<Call> call;
        Next next;

        // A resolver's answer can still arrive after the deadline has closed the stream. Going on
        // would open the socket again, so a success is dropped once `failed` is null.
        template <class... Results>
        void operator()(ErrorCode error, const Results&... results) {
            if (error)
                call->fail(error);
            else if (call->failed)
                next(results...);
        }
    };

    template <class Next>
    Step<Next> step(Next next) {
        return {shared_from_this(), std::move(next)};
    }

    void secure() {
        ErrorCode ignored;
        stream.socket().set_option(Tcp::no_delay(true), ignored);
        if (!stream.tls())
            return connected(*this);
        // Both settings must precede the handshake. The first tells the server which host is
        // wanted, so that it can choose a certificate; the second demands that the certificate
        // names this host, and not just that it has a valid chain.
        SSL_set_tlsext_host_name(stream.tls()->native_handle(), route->address.host.c_str());
        stream.tls()->set_verify_callback(asio::ssl::host_name_verification(route->address.host));
        stream.tls()->async_handshake(asio::ssl::stream_base::client, step([this] { connected(*this); }));
    }

    void readAnswer(const Respond& respond) {
        http::async_read(stream, buffer, parser, step([this, respond](size_t) {
                             // Cleared before `respond`, so that one fetch gives one answer.
                             failed = nullptr;
                             respond({static_cast<int>(parser.get().result_int()), std::move(parser.get().body())});
                         }));
    }

    // Closing makes the pending operations fail, and they come back here. The callback is taken
    // out before it is called, so only the first error is told.
    void fail(ErrorCode error) {
        stream.close();
        if (const Failed call = std::exchange(failed, nullptr))
            call(error.message());
    }

    std::shared_ptr<HttpClient::Route> route;
    Stream stream;
    Tcp::resolver resolver;
    asio::steady_timer deadline;
    Failed failed;  ///< Null once the call has ended.
    std::function<void(Call&)> connected;
    http::request<http::string_body> request;
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
};

}  // namespace

HttpClient::HttpClient(EventLoop& loop, ServerAddress address)
    : route(std::make_shared<Route>(Route{loop.context(), std::move(address)})) {
    if (!route->address.usesTls)
        return;
    asio::ssl::context& security = route->security.emplace(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(security.native_handle(), TLS1_2_VERSION);
    security.set_verify_mode(asio::ssl::verify_peer);
    if (route->address.trustedCertificates.empty())
        security.set_default_verify_paths();
    else
        security.load_verify_file(route->address.trustedCertificates);
}

// A failure arrives through `respond` as well, with status 0 and the reason as the body.
void HttpClient::fetch(HttpRequest request, std::chrono::milliseconds timeout, const Respond& respond) const {
    const auto call = std::make_shared<Call>(route, [respond](const std::string& reason) { respond({0, reason}); });
    call->connect(timeout, [request = std::move(request), respond](Call& open) mutable {
        open.exchange(std::move(request), respond);
    });
}

void HttpClient::openWebSocket(const std::string& target, const WebSocket::Limits& limits,
                               const WebSocket::Opened& opened) const {
    const auto call = std::make_shared<Call>(route, [opened](const std::string& reason) { opened(nullptr, reason); });
    // `patience` covers resolving, connecting and TLS here, and applies anew to the WebSocket
    // handshake.
    call->connect(limits.patience, [=](Call& open) { open.upgrade(target, limits, opened); });
}
