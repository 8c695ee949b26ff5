/*
 * Checks how the soft-info answer is fetched and read. ReadSoftInfo splits a text into lines,
 * skips the first as a header and fills the six fields from the following lines by position;
 * GetSoftInfo sends the pid as the query of a URL, then reads the body it gets back. Fetch returns
 * that body, or the word "error" when the request fails. Every case starts with all fields set to
 * "x", so the expected empties also show that fields the answer does not fill are cleared.
 */
#include "service/ok.h"

#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

namespace {

using testsupport::LoopbackServer;
using testsupport::Reply;

// Builds a SOFT_INFO by brace initialisation, so the arguments land in the order the struct
// declares its fields.
SOFT_INFO Info(std::string spare1, std::string spare2, std::string url, std::string package, std::string spare3,
               std::string version)
{
    return {std::move(spare1), std::move(spare2), std::move(url), std::move(package), std::move(spare3),
            std::move(version)};
}

// Compares all six fields and tags each failure with the case name.
void ExpectSame(const SOFT_INFO& got, const SOFT_INFO& want, const std::string& what)
{
    EXPECT_EQ(got.Spare1, want.Spare1) << what;
    EXPECT_EQ(got.Spare2, want.Spare2) << what;
    EXPECT_EQ(got.DownloadUrl, want.DownloadUrl) << what;
    EXPECT_EQ(got.PackageName, want.PackageName) << what;
    EXPECT_EQ(got.Spare3, want.Spare3) << what;
    EXPECT_EQ(got.Version, want.Version) << what;
}

TEST(SoftInfo, LineRules)
{
    const SOFT_INFO full = Info("b", "f", "http://x/u.zip", "qy", "a", "20100805");
    struct Case {
        const char* name;
        std::string text;
        SOFT_INFO want;
    };
    // Breaks may be CR, LF, CRLF or LFCR, blank lines are skipped and lines past the seventh are
    // ignored. A value is everything after the first '=', blanks and later '=' kept, and a line
    // with no '=' is taken whole. A quote opening a value carries it, quotes and breaks included,
    // to the closing quote or to the end of the text.
    const Case cases[] = {
        {"cr", "head\rk1=a\rk2=b\rk3=qy\rver=20100805\rurl=http://x/u.zip\rk6=f", full},
        {"lf", "head\nk1=a\nk2=b\nk3=qy\nver=20100805\nurl=http://x/u.zip\nk6=f\n", full},
        {"crlf", "head\r\nk1=a\r\nk2=b\r\nk3=qy\r\nver=20100805\r\nurl=http://x/u.zip\r\nk6=f\r\n", full},
        {"lfcr_and_blank_lines", "\n\nhead\n\rk1=a\n\n\nk2=b\r\n\r\nk3=qy\nver=20100805\nurl=http://x/u.zip\nk6=f", full},
        {"more_than_seven_lines_ignored", "head\nk1=a\nk2=b\nk3=qy\nver=20100805\nurl=http://x/u.zip\nk6=f\nk7=g\nk8=h",
         full},
        {"value_keeps_equals_and_blanks", "h\nk1=b=c\nk2=  lead\n  k3=x\nnoequals\nempty=",
         Info("  lead", "", "", "x", "b=c", "noequals")},
        {"quotes_span_breaks", "h\nk1='a\nb'\nk2=\"c\r\nd\"e\nk3=f", Info("\"c\r\nd\"e", "", "", "f", "'a\nb'", "")},
        {"one_line", "only line", Info("", "", "", "", "", "")},
        {"empty", "", Info("", "", "", "", "", "")},
        {"fewer_lines", "h\nk1=a\nk2=b", Info("b", "", "", "", "a", "")},
        {"unclosed_quote_runs_to_end", "h\nk1=\"a\nk2=b", Info("", "", "", "", "\"a\nk2=b", "")},
    };
    for (const Case& c : cases) {
        // Preset every field so that an expected empty field proves the reader cleared it.
        SOFT_INFO info = Info("x", "x", "x", "x", "x", "x");
        ReadSoftInfo(c.text, info);
        ExpectSame(info, c.want, c.name);
    }
}

TEST(SoftInfo, FetchesWithPidAndReadsTheAnswer)
{
    LoopbackServer server;
    // Header and values are not ASCII and must come back unchanged.
    server.setReply("/taobao/III/OK/ok_list.php",
                    Reply::Text("软件信息\r\nk1=甲\r\nk2=乙\r\nname=qingyou\r\nver=20100806\r\nurl=http://d/q.zip\r\nk6=丙"));
    TOK ok;
    SOFT_INFO info;
    ASSERT_TRUE(ok.GetSoftInfo(server.baseUrl() + "taobao/III/OK/ok_list.php", "mm_1_0_0", info));
    // The pid goes out as the whole query, `pid=` followed by the value.
    EXPECT_EQ(server.lastTarget(), "/taobao/III/OK/ok_list.php?pid=mm_1_0_0");
    ExpectSame(info, Info("乙", "丙", "http://d/q.zip", "qingyou", "甲", "20100806"), "answer");
}

TEST(SoftInfo, FailuresAndTheErrorWord)
{
    struct Case {
        const char* name;
        Reply reply;
        bool ok;
    };
    // Only a body that is exactly "error" fails, since Fetch uses that word for a failed request;
    // "error\n" reads as a header line and succeeds with all fields empty. A body that is not
    // UTF-8 succeeds too, with nothing read. Error statuses, a redirect and a reply slower than
    // the read timeout all fail.
    const Case cases[] = {
        {"error_word", Reply::Text("error"), false},
        {"error_then_break", Reply::Text("error\n"), true},
        {"not_utf8", Reply::Text("h\nk1=\xB0\xA1\nk2=b"), true},
        {"not_found", Reply::Status(404, "h\nk1=a"), false},
        {"server_error", Reply::Status(500, "h\nk1=a"), false},
        {"redirect", Reply::Status(302).withHeader("Location", "/elsewhere"), false},
        {"silent", Reply::Silent(10000, "h\nk1=a"), false},
    };
    for (const Case& c : cases) {
        LoopbackServer server;
        server.setReply("/ok_list.php", c.reply);
        TOK ok;
        // One second lets the 10000 ms silent reply time out early.
        ok.setReadTimeoutMs(1000);
        SOFT_INFO info = Info("x", "x", "x", "x", "x", "x");
        EXPECT_EQ(ok.GetSoftInfo(server.baseUrl() + "ok_list.php", "mm_1_0_0", info), c.ok) << c.name;
        // Whatever the outcome, every field ends empty.
        ExpectSame(info, SOFT_INFO{}, c.name);
    }
}

TEST(SoftInfo, FetchResults)
{
    LoopbackServer server;
    server.setReply("/a", Reply::Text("x=1"));
    server.setReply("/bad", Reply::Text("ok\n\xFF"));
    TOK ok;
    EXPECT_EQ(ok.readTimeoutMs(), 15000);
    EXPECT_EQ(ok.Fetch(server.baseUrl() + "a", "p"), "x=1");
    // A body that is not valid UTF-8 comes back as an empty string.
    EXPECT_EQ(ok.Fetch(server.baseUrl() + "bad", "p"), "");
    // A missing path and a closed port both give the word "error", not an empty string.
    EXPECT_EQ(ok.Fetch(server.baseUrl() + "missing", "p"), "error");
    EXPECT_EQ(ok.Fetch("http://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort()) + "/", "p"), "error");
}

TEST(SoftInfo, EmptyPidSendsNothing)
{
    LoopbackServer server;
    server.setReply(Reply::Text("h\nk1=a"));
    TOK ok;
    SOFT_INFO info = Info("x", "x", "x", "x", "x", "x");
    // An empty pid fails before any request is sent, and the fields are still cleared.
    EXPECT_FALSE(ok.GetSoftInfo(server.baseUrl(), "", info));
    EXPECT_EQ(server.requestCount(), 0);
    ExpectSame(info, SOFT_INFO{}, "empty pid");
}

} // namespace
