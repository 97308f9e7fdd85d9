/*
 * Gives `Browser` a recorder in place of a real opener, so the list shows which addresses pass its
 * check.
 */
#include "platform/Browser.h"

#include <gmock/gmock.h>

TEST(Browser, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    const Browser browser([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"https://a.example/b?c=1&d=%20#e", "", "https://", "file:///etc/passwd", "--help",
                            "javascript:alert('https://a')", "https://-a", "https://a b", "https://a\nb",
                            "https://a/`id`", "http://a.example:8080"})
        browser.open(url);
    // The match is exact, so an accepted address must also arrive unaltered, query and fragment
    // included.
    EXPECT_THAT(opened, testing::ElementsAre("https://a.example/b?c=1&d=%20#e", "http://a.example:8080"));
}
