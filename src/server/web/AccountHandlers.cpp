/*
 * Creates accounts, signs them in and out, and finds the account behind a bearer token.
 * createAccount and signInAccount both check the body through Credentials and end in admit, which
 * issues a token. The store keeps the token's hash, so accountOf and signOutAccount hash the token
 * they are given before they look for it.
 */
#include "server/Caller.h"
#include "server/Clock.h"
#include "server/store/Database.h"
#include "server/web/Handlers.h"
#include "support/Strings.h"

#include <nlohmann/json.hpp>
#include <sodium.h>

namespace {

using Wire::Refusal;
using Wire::Status;

constexpr std::int64_t maxAttempts = 5;
// The refusal in signInAccount spells this length out in words, so the two must change together.
constexpr std::int64_t attemptWindow = millis(std::chrono::minutes(5));

struct Credentials {
    explicit Credentials(const Call& call) {
        const Json body = Wire::parse(call.request.body);
        name = Wire::textField(body, "name");
        password = Wire::textField(body, "password");
        // The lower-cased name is the key, so Red_Fox and red_fox are one account, while `name`
        // keeps the spelling for display.
        account = lowerCased(name);
        if (!Wire::isValidName(name))
            throw Refusal(Status::Malformed, "a name has 4 to 19 letters, digits and underscores");
        if (password.size() < Wire::minPasswordBytes || password.size() > Wire::maxPasswordBytes)
            throw Refusal(Status::Malformed, "a password has 8 to 128 characters");
    }

    std::string name;
    std::string password;
    std::string account;
};

// The text that libsodium returns carries its own salt and cost settings, so verifying needs no
// other column.
std::string hashPassword(const std::string& password) {
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(), crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("there is no memory left to hash a password");
    return hash;
}

// The plain token leaves in this answer and is not stored, so it cannot be read back later.
HttpResponse admit(Database& database, const std::string& account, const std::string& name) {
    const std::string token = Tokens::create();
    database.query("INSERT INTO account_tokens VALUES ($1, $2)", {Tokens::hash(token), account});
    return jsonAnswer({{"name", name}, {"token", token}});
}

}  // namespace

HttpResponse Handlers::createAccount(const Call& call) {
    const Credentials given(call);
    // One statement both tests and claims the name: a conflict returns no row, so two requests
    // racing for a name cannot both succeed.
    const auto made =
        call.database.query("INSERT INTO accounts VALUES ($1, $2, $3, 0, 0) ON CONFLICT DO NOTHING RETURNING name",
                            {given.account, given.name, hashPassword(given.password)});
    if (made.empty())
        throw Refusal(Status::Conflict, "that name is taken");
    return admit(call.database, given.account, given.name);
}

HttpResponse Handlers::signInAccount(const Call& call) {
    const Credentials given(call);
    // Counted in the store and before the check, so that neither racing nor changing servers gains an attempt.
    const std::int64_t now = unixMillis();
    // Both CASEs see the row's old attempts_since. If it is six minutes old, the count restarts at
    // 1 and the window at now; if two minutes old with 5 attempts, the count becomes 6 and is
    // refused below.
    const auto found = call.database.query(
        "UPDATE accounts SET attempts = CASE WHEN attempts_since < $3 THEN 1 ELSE attempts + 1 END, "
        "attempts_since = CASE WHEN attempts_since < $3 THEN $2 ELSE attempts_since END "
        "WHERE account = $1 RETURNING name, password_hash, attempts",
        {given.account, now, now - attemptWindow});
    if (!found.empty() && found[0].integer(2) > maxAttempts)
        throw Refusal(Status::TooOften, "too many attempts; wait five minutes");
    if (found.empty() ||
        crypto_pwhash_str_verify(found[0][1].c_str(), given.password.data(), given.password.size()) != 0)
        throw Refusal(Status::Forbidden, "the name or the password is wrong");
    // The window's start stays as it is, so the next attempt within it counts as 1.
    call.database.query("UPDATE accounts SET attempts = 0 WHERE account = $1", {given.account});
    return admit(call.database, given.account, found[0][0]);
}

HttpResponse Handlers::signOutAccount(const Call& call) {
    // Called for its Refusal: the DELETE alone would accept an unknown token without a word.
    accountOf(call);
    call.database.query("DELETE FROM account_tokens WHERE token_hash = $1", {Tokens::hash(call.token())});
    return jsonAnswer(nullptr);
}

std::string Handlers::accountOf(const Call& call) {
    const auto rows =
        call.database.query("SELECT account FROM account_tokens WHERE token_hash = $1", {Tokens::hash(call.token())});
    if (rows.empty())
        throw Refusal(Status::NotSignedIn, "sign in to an account first");
    return rows[0][0];
}
