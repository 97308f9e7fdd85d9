/*
 * Each message is decoded, paid for and counted in `unanswered`, then submitted as a job that runs
 * `perform` on the sequencer's thread. The job's sequel comes back on the loop, where `settle`
 * takes it off the count and charges for what was read before the answer is sent. Only `caller` is
 * used on the sequencer's thread; the count, the allowance and the followed paths stay with the
 * socket's callbacks and the sequels. The session ends when the socket has closed and the count is
 * back at zero, in whichever order that happens.
 */
#include "server/tree/Session.h"

#include "server/tree/Listeners.h"
#include "server/tree/Rules.h"
#include "server/tree/Tree.h"
#include "support/net/WebSocket.h"

#include <fmt/core.h>

namespace {

using Wire::Refusal;
using Wire::Status;

/// One client's share of a batch. Beyond it the socket is not read, so a burst delays nobody else.
constexpr int maxUnanswered = 16;
constexpr std::size_t maxFollowedPaths = 512;
constexpr double bytesPerCost = 1024;
constexpr double readBytesPerCost = 16 << 10;
constexpr double wholeListCost = 100;

std::vector<Edit> decodeEdits(const Json& message) {
    const Json& list = JsonTree::at(message, "edits");
    if (!list.is_array())
        throw Refusal(Status::Malformed, "\"edits\" must be a list");
    std::vector<Edit> edits;
    for (const Json& edit : list) {
        edits.push_back({Wire::textField(edit, "path"), JsonTree::at(edit, "value")});
        // A `was` of null expects that nothing is there, while a missing `was` asks for no
        // comparison at all.
        if (edit.contains("was"))
            edits.back().expected.emplace(edit["was"]);
    }
    return edits;
}

}  // namespace

Session::Session(std::shared_ptr<WebSocket> socket, Sequencer& sequencer, Listeners& listeners, Allowance allowance)
    : socket(std::move(socket)), sequencer(sequencer), listeners(listeners), allowance(allowance) {}

void Session::start(std::function<void(double)> endedCall) {
    onEnded = std::move(endedCall);
    const auto end = [this] {
        // Set first, because `settle` then holds back the sequels still under way. A `listen`
        // among them can no longer add a listener after the removals below.
        isClosed = true;
        for (const std::string& path : followed)
            listeners.remove(path, socket);
        endIfIdle();
    };
    socket->start([this](std::string_view line) { receive(line); }, end);
}

Session::Request Session::decode(std::string_view line) {
    Request request;
    try {
        const Json message = Wire::parse(line);
        // The id is read before anything else is checked, so that a refusal can carry it. It stays
        // 0 when the message has no usable id.
        request.id = Wire::integerField(message, "id");
        if (line.size() > Wire::maxMessageBytes)
            throw Refusal(Status::TooLarge, "the message is too large");
        const std::string& operation = request.operation = Wire::textField(message, "op");
        if (operation == "auth")
            request.token = Wire::textField(message, "token");
        else if (operation == "write")
            request.edits = decodeEdits(message);
        else if (operation == "read" || operation == "listen" || operation == "unlisten")
            request.path = Wire::textField(message, "path");
        else if (operation != "sync")
            throw Refusal(Status::Malformed, "there is no such operation");
    } catch (const Refusal& refusal) {
        request.fault = refusal;
    }
    return request;
}

void Session::receive(std::string_view line) {
    const auto request = std::make_shared<const Request>(decode(line));
    const bool readsList = request->operation != "unlisten" && Rule::ofPublicList(request->path);
    // A message of 2048 bytes costs 1 + 2 = 3, or 103 when it asks for a whole list. What it reads
    // is charged later, in `settle`, when the amount is known.
    if (!allowance.spend(1 + line.size() / bytesPerCost + (readsList ? wholeListCost : 0)))
        return socket->close();
    // The 16th unanswered request pauses the socket, and a whole list does so at once. `answer`
    // decides anew each time whether to go on reading.
    socket->setPaused(++unanswered >= maxUnanswered || readsList);

    // The job and its sequels hold the session, so it outlives the call to `onEnded`.
    const auto self = shared_from_this();
    const auto run = [self, request](Database& database, Json& changes) -> Sequencer::Sequel {
        // Each request gets a new tree, since a tree keeps the records it has loaded and would
        // miss what later requests write.
        Tree tree(database, self->caller);
        Sequencer::Sequel reply;
        // A refusal concerns this request alone. Any other exception leaves the job and undoes the
        // whole batch.
        try {
            reply = [self, request, value = self->perform(*request, database, tree, changes)] {
                self->succeed(*request, value);
            };
        } catch (const Refusal& refusal) {
            reply = [self, request, refusal] { self->refuse(*request, refusal); };
        }
        // `settle` comes before the reply, so that `answer` sees the lowered count when it decides
        // about the pause.
        return [self, reply = std::move(reply), bytesRead = tree.bytesRead()] {
            if (self->settle(bytesRead))
                reply();
        };
    };
    // The client reconnects and asks again, which also mends the listeners and the sign-in that the batch held.
    const auto fail = [self] {
        self->socket->close();
        self->settle(0);
    };
    sequencer.submit({run, fail});
}

std::string Session::perform(const Request& request, Database& database, Tree& tree, Json& changes) {
    if (request.fault)
        throw *request.fault;
    if (request.operation == "auth") {
        // Cleared first, so that a failed sign-in leaves the client signed out and not signed in
        // as before.
        caller = {};
        caller = Devices::identify(database, request.token);
        return Wire::print(caller.uids);
    }
    if (request.operation == "read" || request.operation == "listen")
        return tree.read(request.path);
    if (request.operation == "write")
        changes = tree.write(request.edits);
    // A `sync` does nothing but take its turn: its answer shows that all earlier requests of this
    // client are done.
    return "null";
}

bool Session::settle(std::size_t bytesRead) {
    --unanswered;
    // Reading 160 KiB costs 10. The charge can overdraw the allowance, and then the socket is
    // closed and the answer withheld.
    allowance.charge(bytesRead / readBytesPerCost);
    if (allowance.isOverdrawn())
        socket->close();
    endIfIdle();
    return !isClosed && !allowance.isOverdrawn();
}

void Session::endIfIdle() {
    // Last, and from a copy: the call lets go of this session.
    if (isClosed && unanswered == 0)
        std::exchange(onEnded, nullptr)(allowance.shortfall());
}

void Session::succeed(const Request& request, const std::string& value) {
    // The listener is added on the loop, in turn with the announcements, so it hears of exactly
    // the changes made after the value it is sent.
    if (request.operation == "listen") {
        if (followed.size() >= maxFollowedPaths)
            return refuse(request, {Status::TooOften, "too many paths are followed"});
        followed.insert(request.path);
        listeners.add(request.path, socket);
    } else if (request.operation == "unlisten") {
        followed.erase(request.path);
        listeners.remove(request.path, socket);
    }
    // `value` is JSON text already and goes in without being parsed. The doubled braces are single
    // ones in the output, as in {"id":7,"status":200,"value":null}.
    answer(fmt::format(R"({{"id":{},"status":200,"value":{}}})", request.id, value));
}

void Session::refuse(const Request& request, const Refusal& refusal) {
    answer(Wire::print({{"id", request.id}, {"status", refusal.status}, {"error", refusal.what()}}));
}

void Session::answer(const std::string& line) {
    socket->send(line);
    socket->setPaused(unanswered >= maxUnanswered);
}
