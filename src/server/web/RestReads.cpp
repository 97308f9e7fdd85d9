/*
 * Answers GET requests on the shared tree. Without orderBy, readTree hands the path to Tree, which
 * judges the caller by the rules. With orderBy it queries the records table directly, which is
 * open to public lists alone: lookUp picks the index and the range, and query turns the rows into
 * one JSON object.
 */
#include "server/store/Database.h"
#include "server/tree/Rules.h"
#include "server/tree/Tree.h"
#include "server/web/Handlers.h"

#include <fmt/format.h>

namespace {

using Wire::Refusal;
using Wire::Status;

constexpr std::int64_t maxRows = 100;

/// A parameter's value, which is written as JSON; null when it is absent.
Json parameter(const Call& call, std::string_view name) {
    // Values arrive as JSON, so a text keeps its quotes in the URL and a number has none.
    return call.target.parameters.contains(name) ? Wire::parse(call.text(name)) : Json();
}

/// One end of the range asked for. `equalTo` is both.
Json bound(const Call& call, std::string_view name) {
    // equalTo overrides startAt and endAt: equalTo=5 asks for the range from 5 to 5.
    return parameter(call, call.target.parameters.contains("equalTo") ? "equalTo" : name);
}

std::string textBound(const Call& call, std::string_view name, const char* open) {
    const Json value = bound(call, name);
    if (value.is_null())
        return open;
    // A text with a NUL character in it is refused here, before it can reach the store.
    if (!value.is_string() || value.get<std::string>().find('\0') != std::string::npos)
        throw Refusal(Status::Malformed, "this order takes texts as its bounds");
    return value;
}

std::int64_t numberBound(const Call& call, std::string_view name, std::int64_t open) {
    const Json value = bound(call, name);
    if (!value.is_null() && !value.is_number_integer())
        throw Refusal(Status::Malformed, "this order takes whole numbers as its bounds");
    // The comparisons include their bounds, so the extremes of the 64-bit range leave no number
    // out.
    return value.is_null() ? open : value.get<std::int64_t>();
}

/// The last rows of the range, last first.
std::vector<Row> lookUp(const Call& call, const std::string& list, const Rule& rule) {
    // Without limitToLast the answer is cut to maxRows silently, while asking for more than that
    // is refused.
    const std::int64_t limit = call.target.parameters.contains("limitToLast") ? call.integer("limitToLast") : maxRows;
    if (limit < 1 || limit > maxRows)
        throw Refusal(Status::Malformed, fmt::format("limitToLast is from 1 to {}", maxRows));
    const Json order = parameter(call, "orderBy");
    // An order matches when it names the key that the list's rule indexes. U+10FFFF, the last
    // Unicode code point, stands for an open upper end.
    if (rule.textKey && order == rule.textKey)
        return call.database.query(
            "SELECT path, value FROM records WHERE list = $1 AND text_key >= $2 AND text_key <= $3 "
            "ORDER BY text_key DESC LIMIT $4",
            {list, textBound(call, "startAt", ""), textBound(call, "endAt", "\U0010ffff"), limit});
    // Equal numbers are ordered by path, so the limit cuts at a definite row.
    if (rule.numberKey && order == rule.numberKey)
        return call.database.query(
            "SELECT path, value FROM records WHERE list = $1 AND number_key >= $2 AND number_key <= $3 "
            "ORDER BY number_key DESC, path DESC LIMIT $4",
            {list, numberBound(call, "startAt", INT64_MIN), numberBound(call, "endAt", INT64_MAX), limit});
    throw Refusal(Status::Malformed, list + " has no such index");
}

HttpResponse query(const Call& call, const std::string& list, const Rule& rule) {
    const std::vector<Row> rows = lookUp(call, list, rule);
    std::vector<std::string> members;
    // The rows come last first so that LIMIT keeps the end of the range; walking backwards
    // restores rising order. Of the keys 1 to 5 with a limit of 2, the store gives 5, 4 and the
    // answer lists 4, 5. The values are JSON text already and go in unparsed.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        members.push_back(fmt::format("\"{}\":{}", JsonTree::relative(row->at(0), list), row->at(1)));
    return {200, fmt::format("{{{}}}", fmt::join(members, ","))};
}

}  // namespace

std::string Handlers::treePath(const RequestTarget& target) {
    std::string path = fmt::format("{}", fmt::join(target.segments, "/"));
    // There must be a dot to cut at, which Route::find ensures by checking for ".json". "a/b.json"
    // becomes "a/b", "a/.json" becomes "a", and ".json" alone becomes the empty path of the root.
    path.resize(path.rfind('.'));
    if (path.ends_with('/'))
        path.pop_back();
    return path;
}

HttpResponse Handlers::readTree(const Call& call) {
    const std::string path = treePath(call.target);
    // An auth parameter takes precedence over the bearer token.
    const Caller caller =
        Devices::identify(call.database, call.target.parameters.contains("auth") ? call.text("auth") : call.token());
    const Rule* rule = Rule::ofPublicList(path);
    if (path.empty())
        throw caller.refusal("read the whole tree");
    if (!call.target.parameters.contains("orderBy"))
        return {200, Tree(call.database, caller).read(path)};
    // This check stands in for the rules, because query does not go through Tree.
    if (!rule)
        throw caller.refusal("query this node");
    return query(call, path, *rule);
}
