#pragma once

#include "server/Allowance.h"
#include "server/Caller.h"
#include "server/tree/Sequencer.h"
#include "server/tree/Tree.h"

#include <set>

class WebSocket;

/// One client's socket to the tree. Its requests are carried out and answered in the order in which they came.
/// A client that overspends its allowance is cut off.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(std::shared_ptr<WebSocket> socket, Sequencer& sequencer, Listeners& listeners, Allowance allowance);

    /// The session must be kept until `onEnded`, which is called when its socket has closed and all its requests
    /// are done, with what it spent and has not earned back.
    void start(std::function<void(double shortfall)> onEnded);

    /// One message from the client.
    struct Request {
        std::int64_t id = 0;
        std::string operation;
        std::string path;
        std::string token;
        std::vector<Edit> edits;
        /// A malformed request still waits its turn, to keep the answers in order.
        std::optional<Wire::Refusal> fault;
    };

    /// Never throws: what is wrong with the message is its fault.
    static Request decode(std::string_view line);

private:
    void receive(std::string_view line);
    /// On the sequencer's thread. Returns the JSON text of the answer's value.
    std::string perform(const Request& request, Database& database, Tree& tree, Json& changes);
    /// False when the request is to go unanswered, because the socket has closed or could not pay for it.
    bool settle(std::size_t bytesRead);
    void endIfIdle();
    void succeed(const Request& request, const std::string& value);
    void refuse(const Request& request, const Wire::Refusal& refusal);
    void answer(const std::string& line);

    std::shared_ptr<WebSocket> socket;
    Sequencer& sequencer;
    Listeners& listeners;
    Allowance allowance;
    std::function<void(double)> onEnded;
    std::set<std::string> followed;
    int unanswered = 0;
    bool isClosed = false;
    Caller caller;  ///< Belongs to the sequencer's thread.
};
