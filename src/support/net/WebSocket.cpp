/*
 * Carries lines of text over a Beast WebSocket, for the accepting and the requesting side alike.
 * Outgoing lines gather in `backlog`, and `flush` moves them to `writing`, which belongs to the
 * one write under way; its completion flushes again. Incoming frames land in `received`, and
 * `deliver` cuts them into lines before it reads the next. No frame is read before `start`.
 * Pending operations keep the object alive, and `close` makes them fail.
 */
#include "support/net/Stream.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

namespace {

namespace websocket = beast::websocket;

/// Lines share a frame only up to this size, so that a backlog never makes a frame that the peer refuses.
constexpr std::size_t sharedFrameBytes = 64 << 10;

class BeastWebSocket : public WebSocket, public std::enable_shared_from_this<BeastWebSocket> {
public:
    BeastWebSocket(Stream stream, const Limits& limits) : socket(std::move(stream)), backlogBytes(limits.backlogBytes) {
        // The two times limit the handshake and the silence after it; `true` turns on the pings
        // that a live peer answers in time.
        socket.set_option(websocket::stream_base::timeout{limits.patience, limits.patience, true});
        socket.read_message_max(limits.frameBytes);
        socket.auto_fragment(false);
    }

    void start(std::function<void(std::string_view)> lineCall, std::function<void()> closedCall) override {
        onLine = std::move(lineCall);
        onClosed = std::move(closedCall);
        deliver();
    }

    void queue(std::string_view line) override {
        if (closed)
            return;
        // Tested before the line is added, so one line may pass the limit: with a limit of 100, a
        // backlog of 90 takes a line of 50 and stands at 141, and the next line closes.
        if (backlog.size() > backlogBytes)
            return close();
        backlog.append(line).push_back('\n');
    }

    void flush() override {
        if (closed || !writing.empty() || backlog.empty())
            return;
        // Cuts at the first line end at or past 65,536 bytes, so no line is split. For three lines
        // of 40,000 characters the ends lie at 40,000, 80,001 and 120,002: two lines go now and
        // the third waits.
        const std::size_t end = backlog.find('\n', sharedFrameBytes);
        if (end == std::string::npos || end + 1 == backlog.size()) {
            writing.swap(backlog);
        } else {
            writing = backlog.substr(0, end + 1);
            backlog.erase(0, end + 1);
        }
        socket.async_write(asio::buffer(writing), [this, self = shared_from_this()](ErrorCode error, std::size_t) {
            // Emptied first, because `flush` takes a filled `writing` for a write under way.
            std::string().swap(writing);
            error ? close() : flush();
        });
    }

    void setPaused(bool on) override {
        if (std::exchange(paused, on) && !on)
            asio::post(socket.get_executor(), [self = shared_from_this()] { self->deliver(); });
    }

    void close() override {
        if (std::exchange(closed, true))
            return;
        socket.next_layer().close();
        // Posted, because `close` may be called from within `onLine`, and a function must not be
        // destroyed while it runs.
        asio::post(socket.get_executor(), [this, self = shared_from_this()] {
            onLine = nullptr;
            if (const auto call = std::exchange(onClosed, nullptr))
                call();
        });
    }

    auto handshakeHandler(Opened opened) {
        return [self = shared_from_this(), opened = std::move(opened)](ErrorCode error) {
            error ? opened(nullptr, error.message()) : opened(self, "");
        };
    }

    websocket::stream<Stream, false> socket;

private:
    /// Hands over the lines of the last frame, and then waits for the next.
    void deliver() {
        if (reading)
            return;
        while (!closed && !paused && received.size() > 0) {
            const std::string_view text(static_cast<const char*>(received.data().data()), received.size());
            const std::string_view line = text.substr(0, text.find('\n'));
            onLine(line);
            // Only now, as `line` points into the buffer. A last line without a newline asks for
            // one byte too many, which `consume` tolerates.
            received.consume(line.size() + 1);
        }
        if (closed || paused)
            return;
        // The buffer is empty here, so this gives back the memory of a large frame while the
        // socket waits.
        received.shrink_to_fit();
        reading = true;
        socket.async_read(received, [this, self = shared_from_this()](ErrorCode error, std::size_t) {
            reading = false;
            error ? close() : deliver();
        });
    }

    std::function<void(std::string_view)> onLine;
    std::function<void()> onClosed;
    beast::flat_buffer received;
    std::string backlog;
    std::string writing;
    std::size_t backlogBytes;
    bool reading = false;
    bool paused = false;
    bool closed = false;
};

}  // namespace

void acceptWebSocket(Stream stream, const http::request<http::string_body>& upgrade, const WebSocket::Limits& limits,
                     WebSocket::Opened opened) {
    const auto self = std::make_shared<BeastWebSocket>(std::move(stream), limits);
    self->socket.async_accept(upgrade, self->handshakeHandler(std::move(opened)));
}

void requestWebSocket(Stream stream, const std::string& host, const std::string& target,
                      const WebSocket::Limits& limits, WebSocket::Opened opened) {
    const auto self = std::make_shared<BeastWebSocket>(std::move(stream), limits);
    self->socket.async_handshake(host, target, self->handshakeHandler(std::move(opened)));
}
