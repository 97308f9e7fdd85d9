#pragma once

// Only this folder's sources include this header: it takes many seconds to compile.

#include "support/net/WebSocket.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <optional>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using ErrorCode = boost::system::error_code;
using Tcp = asio::ip::tcp;

/// A TCP connection with or without TLS. Choosing at run time compiles each protocol once instead of twice.
/// The names in snake case are those that Asio and Beast look for.
class Stream {
public:
    using executor_type = Tcp::socket::executor_type;

    /// Plain when `security` is null.
    Stream(Tcp::socket socket, asio::ssl::context* security) : parts(std::make_unique<Parts>(std::move(socket))) {
        if (security)
            parts->tls.emplace(parts->socket, *security);
    }

    Tcp::socket& socket() { return parts->socket; }
    asio::ssl::stream<Tcp::socket&>* tls() { return parts->tls ? &*parts->tls : nullptr; }

    /// Fails whatever is under way. Harmless on a stream that was moved from.
    void close() {
        ErrorCode ignored;
        if (parts)
            socket().close(ignored);
    }

    executor_type get_executor() { return socket().get_executor(); }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        if (tls())
            tls()->async_read_some(buffers, std::forward<Handler>(handler));
        else
            socket().async_read_some(buffers, std::forward<Handler>(handler));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        if (tls())
            tls()->async_write_some(buffers, std::forward<Handler>(handler));
        else
            socket().async_write_some(buffers, std::forward<Handler>(handler));
    }

    friend void beast_close_socket(Stream& stream) { stream.close(); }

    template <class Handler>
    friend void async_teardown(beast::role_type, Stream& stream, Handler&& handler) {
        stream.close();
        asio::post(stream.get_executor(),
                   [handler = std::forward<Handler>(handler)]() mutable { handler(ErrorCode()); });
    }

private:
    /// On the heap, because the TLS layer refers to the socket.
    struct Parts {
        explicit Parts(Tcp::socket socket) : socket(std::move(socket)) {}

        Tcp::socket socket;
        std::optional<asio::ssl::stream<Tcp::socket&>> tls;
    };

    std::unique_ptr<Parts> parts;
};

/// The two sides of the WebSocket handshake.
void acceptWebSocket(Stream stream, const http::request<http::string_body>& upgrade, const WebSocket::Limits& limits,
                     WebSocket::Opened opened);
void requestWebSocket(Stream stream, const std::string& host, const std::string& target,
                      const WebSocket::Limits& limits, WebSocket::Opened opened);
