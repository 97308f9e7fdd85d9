/*
 * Accepts connections and serves one request on each, or hands the connection over as a WebSocket.
 * Door keeps one accept pending and asks the handler to admit each peer. A Visit then goes through
 * TLS, head, screening and body, and ends with an answer or an upgrade. Both are kept alive by
 * their pending callbacks. The handler is held by reference and must outlive them.
 */
#include "support/Strings.h"
#include "support/net/EventLoop.h"
#include "support/net/Http.h"
#include "support/net/Stream.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

namespace {

using namespace std::chrono_literals;

constexpr auto headPatience = 15s;
constexpr auto bodyPatience = 60s;
constexpr auto acceptRetryDelay = 100ms;
constexpr std::size_t drainBytes = 16 << 10;

/// One connection: a request and its answer, or the way to a WebSocket.
class Visit : public std::enable_shared_from_this<Visit> {
public:
    // The deadline needs `this->stream`: the parameter of the same name has been moved from by
    // then and has no socket left.
    Visit(Stream stream, std::string peer, std::shared_ptr<void> admission, HttpHandler& handler,
          const WebSocket::Limits& socketLimits)
        : stream(std::move(stream)), deadline(this->stream.get_executor()), peer(std::move(peer)),
          admission(std::move(admission)), handler(handler), socketLimits(socketLimits) {
        // The handler judges the declared length, and a body without one is refused.
        parser.body_limit(std::numeric_limits<std::uint64_t>::max());
    }

    void start() {
        // These 15 seconds cover the TLS handshake and the head together, and also a refusal that
        // is sent without reading the body.
        allow(headPatience);
        if (!stream.tls())
            return readHead();
        stream.tls()->async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](ErrorCode error) {
            if (!error)
                self->readHead();
        });
    }

private:
    void allow(std::chrono::seconds time) {
        // A new expiry cancels the earlier wait, whose handler then sees an error and leaves the
        // stream open. So the body's 60 seconds replace what is left of the head's 15.
        deadline.expires_after(time);
        deadline.async_wait([weak = weak_from_this()](ErrorCode cancelled) {
            if (const auto self = weak.lock(); self && !cancelled)
                self->stream.close();
        });
    }

    void readHead() {
        http::async_read_header(stream, buffer, parser, [this, self = shared_from_this()](ErrorCode error, size_t) {
            error ? respond({400, R"({"error":"malformed request"})"}) : judgeHead();
        });
    }

    void judgeHead() {
        const auto& head = parser.get();
        request = {head.method_string(), head.target()};
        for (const auto& field : head)
            request.headers[lowerCased(field.name_string())] = field.value();
        // Checked before `screen`, which judges by the declared length and would be told 0 for a
        // chunked body.
        if (parser.chunked())
            return respond({411, R"({"error":"a body needs a Content-Length"})"});
        if (auto refusal = handler.screen(request, parser.content_length().value_or(0), peer))
            return respond(std::move(*refusal));
        beast::websocket::is_upgrade(head) ? upgrade() : readBody();
    }

    void upgrade() {
        // The admission moves along, and is given up once the handshake has failed or `adopt` has
        // returned.
        acceptWebSocket(std::move(stream), parser.get(), socketLimits,
                        [&handler = handler, peer = peer, admission = std::move(admission)](
                            std::shared_ptr<WebSocket> socket, const std::string&) mutable {
                            if (socket)
                                handler.adopt(std::move(socket), peer);
                            admission.reset();
                        });
    }

    void readBody() {
        // Not renewed later, so this time also limits the handler's work, the sending and the
        // draining.
        allow(bodyPatience);
        // The declared length is only a claim, so it reserves 16 KiB at most: 100 bytes for a body
        // of 100, but 16,384 for one of a million.
        buffer.reserve(std::min<std::size_t>(parser.content_length().value_or(0), drainBytes));
        http::async_read(stream, buffer, parser, [this, self = shared_from_this()](ErrorCode error, size_t) {
            if (error)
                return;
            request.body = std::move(parser.get().body());
            // Here, on the loop: the answer may come, and the visit end, on another thread.
            admission.reset();
            // `self` keeps the visit alive while the handler works, and the post brings the answer
            // back to the stream's executor.
            handler.handle(std::move(request), [self, executor = stream.get_executor()](HttpResponse answer) {
                asio::post(executor,
                           [self, answer = std::move(answer)]() mutable { self->respond(std::move(answer)); });
            });
        });
    }

    void respond(HttpResponse answer) {
        response.result(answer.status);
        response.set(http::field::content_type, answer.contentType);
        response.keep_alive(false);
        response.body() = std::move(answer.body);
        response.prepare_payload();
        http::async_write(stream, response, [this, self = shared_from_this()](ErrorCode error, size_t) {
            // Ends only the sending side: the visitor sees that the answer is complete, while what
            // it still sends can be read.
            stream.socket().shutdown(Tcp::socket::shutdown_send, error);
            drain();
        });
    }

    /// Closing with a refused body unread would reset the connection before the visitor has read why.
    void drain() {
        buffer.clear();
        // Reads the bare socket even under TLS, as the bytes are thrown away undecoded. The loop
        // ends when the visitor closes or the deadline does.
        stream.socket().async_read_some(buffer.prepare(drainBytes),
                                        [self = shared_from_this()](ErrorCode error, size_t) {
                                            if (!error)
                                                self->drain();
                                        });
    }

    Stream stream;
    asio::steady_timer deadline;
    std::string peer;
    std::shared_ptr<void> admission;
    HttpHandler& handler;
    WebSocket::Limits socketLimits;
    beast::flat_buffer buffer;
    http::request_parser<http::string_body> parser;
    HttpRequest request;
    http::response<http::string_body> response;
};

class Door : public std::enable_shared_from_this<Door> {
public:
    // Resolves, binds and listens at once, and throws when one of these fails. Of several
    // addresses only the first is used.
    Door(EventLoop& loop, const ListenOptions& options, HttpHandler& handler)
        : loop(loop), handler(handler), socketLimits(options.socketLimits),
          acceptor(loop.context(), *Tcp::resolver(loop.context()).resolve(options.host, options.port).begin()) {
        if (options.certificateFile.empty())
            return;
        security.emplace(asio::ssl::context::tls_server);
        SSL_CTX_set_min_proto_version(security->native_handle(), TLS1_2_VERSION);
        security->use_certificate_chain_file(options.certificateFile);
        security->use_private_key_file(options.keyFile, asio::ssl::context::pem);
    }

    // Asked of the socket, because for port 0 the system picks the number.
    int port() const { return acceptor.local_endpoint().port(); }

    void accept() {
        // The pending accept writes to `visitor`, so that has to be a member. With one accept at a
        // time it can be used again.
        acceptor.async_accept(visitor, [this, self = shared_from_this()](ErrorCode error, Tcp::socket socket) {
            // Out of file descriptors, most likely: trying again at once would spin.
            if (error)
                return loop.after(acceptRetryDelay, [self] { self->accept(); });
            std::string peer = visitor.address().to_string();
            // Without an admission the socket goes out of scope, which closes it.
            if (std::shared_ptr<void> admission = handler.admit(peer)) {
                socket.set_option(Tcp::no_delay(true), error);
                Stream stream(std::move(socket), security ? &*security : nullptr);
                std::make_shared<Visit>(std::move(stream), std::move(peer), std::move(admission), handler, socketLimits)
                    ->start();
            }
            accept();
        });
    }

private:
    EventLoop& loop;
    HttpHandler& handler;
    WebSocket::Limits socketLimits;
    Tcp::acceptor acceptor;
    Tcp::endpoint visitor;
    std::optional<asio::ssl::context> security;
};

}  // namespace

int serveHttp(EventLoop& loop, const ListenOptions& options, HttpHandler& handler) {
    const auto door = std::make_shared<Door>(loop, options, handler);
    door->accept();
    return door->port();
}
