// What the server reads from a client's socket to the tree: one JSON message a line, decoded and then carried out
// against the store, with the writes undone again. A refusal is a good answer; anything else that escapes is a fault.

#include "server/tree/Session.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/fuzz/Store.h"

namespace {

struct Undone {};

void carryOut(Database& database, const Caller& caller, const Session::Request& request) {
    if (request.operation == "auth") {
        Devices::identify(database, request.token);
    } else if (request.operation == "read" || request.operation == "listen") {
        Tree tree(database, caller);
        tree.read(request.path);
        FUZZ_REQUIRE(tree.bytesRead() <= Wire::maxReadBytes);
    } else if (request.operation == "write") {
        database.transact(Database::Lock::Tree, [&] {
            Tree(database, caller).write(request.edits);
            throw Undone();
        });
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzz::Store store;
    Database& database = store.database();
    const Session::Request request = Session::decode(store.ownedBy(Fuzz::bytes(data, size)));
    if (request.fault)
        return 0;
    try {
        carryOut(database, store.device(), request);
    } catch (const Wire::Refusal&) {
    } catch (const Undone&) {
    }
    return 0;
}
