#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// An open WebSocket that carries lines of text, in order. Lines that queue up behind a slow write travel together in
/// one frame. When it has closed it lets go of its callbacks.
class WebSocket {
public:
    struct Limits {
        std::size_t frameBytes;         ///< The largest frame that is accepted.
        std::size_t backlogBytes;       ///< A peer that leaves more than this unread is cut off.
        std::chrono::seconds patience;  ///< So is one that is silent this long, although it was pinged.
    };

    /// Gets the socket, or null and the reason.
    using Opened = std::function<void(std::shared_ptr<WebSocket>, const std::string& error)>;

    virtual ~WebSocket() = default;

    /// `onClosed` is called once, and never from inside another call on this socket.
    virtual void start(std::function<void(std::string_view line)> onLine, std::function<void()> onClosed) = 0;

    /// Holds a line until the next `flush`.
    virtual void queue(std::string_view line) = 0;
    virtual void flush() = 0;
    void send(std::string_view line) {
        queue(line);
        flush();
    }

    /// While paused no line is delivered, and the peer is slowed by the network's own flow control.
    virtual void setPaused(bool on) = 0;
    virtual void close() = 0;
};
