// What the server reads from an HTTP request: its path and query, and the body, carried out against the store. The
// first line is who asks ("-", "device" or "account"), the method and the target; the body follows it.
// A refusal is a good answer; anything else that escapes is a fault.

#include "server/web/Routes.h"
#include "support/Strings.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/fuzz/Store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzz::Store store;
    Database& database = store.database();
    const std::string input = store.ownedBy(Fuzz::bytes(data, size));
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    const std::vector<std::string_view> words = split(std::string_view(input).substr(0, lineEnd), ' ');
    if (words.size() != 3)
        return 0;
    HttpRequest request{std::string(words[1]), std::string(words[2]),
                        input.substr(std::min(lineEnd + 1, input.size()))};
    if (words[0] == "device" || words[0] == "account")
        request.headers["authorization"] =
            "Bearer " + (words[0] == "device" ? store.deviceToken() : store.accountToken());
    if (words[0] == "account")
        request.headers[Wire::deviceHeader] = store.deviceToken();

    const std::optional<RequestTarget> target = RequestTarget::parse(request.target);
    const Route* route = target ? Route::find(request.method, *target) : nullptr;
    // Hashing a password takes a tenth of a second on purpose; its body is read as any other.
    if (!route || request.body.size() > route->maxBodyBytes || route->lane == Route::Lane::Passwords)
        return 0;
    try {
        const HttpResponse response = route->handler({database, request, *target});
        FUZZ_REQUIRE(response.status == 200);
    } catch (const Wire::Refusal&) {
    }
    return 0;
}
