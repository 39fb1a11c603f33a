/*
 * Runs file access, settings and HTTP against a real temporary directory and a loopback server.
 * Most tests share a fixture in which put() lays down files and fetch() sends a request, then
 * pumps the engine until the answer is there. A test that expects a logged error also compares the
 * harness's error list, so a surplus line fails it as well.
 */
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Settings.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Io : public testing::Test, public Harness {
protected:
    void put(const std::string& name, std::string_view bytes) {
        const std::filesystem::path path = folder.path() + name;
        create_directories(path.parent_path());
        ASSERT_TRUE(writeFileAtomically(path, bytes));
    }

    // The callback writes to a local through a reference, so the request has to be finished before
    // this returns. value() throws if no answer came.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        engine().http().send(std::move(request), {asker.get(), [&](const HttpResponse& r) { answer = r; }});
        EXPECT_FALSE(answer) << "answers come on a later frame";
        finishRequests();
        return answer.value();
    }

    TempDirectory folder;
    RefPtr<Ref> asker = makeRef<Ref>();
};

TEST_F(Io, SearchPathsAreTriedInOrderAndAMissingFileIsNamedOnce) {
    put("de/a", "de");
    put("en/a", "en");
    put("en/b", "en");
    put("c", "root");
    // The test creates neither new nor new/data, so the write below also depends on those
    // directories being made.
    Files files(folder.path(), folder.path() + "new/data");
    files.addSearchPath("de");
    files.addSearchPath("en");

    EXPECT_EQ(files.read("a"), "de");
    EXPECT_EQ(files.read("b"), "en");
    EXPECT_EQ(files.read("c"), "root");
    EXPECT_TRUE(writeFileAtomically(files.getWritablePath() + "d", "a\0b"sv));
    EXPECT_EQ(files.read(files.getWritablePath() + "d"), "a\0b"sv);
    // en is a directory, and reading it counts as missing. The single error also shows that b,
    // absent from de but present in en, was found without a complaint.
    EXPECT_EQ(files.read("en"), std::nullopt);
    EXPECT_THAT(errors(), ElementsAre("en is missing"));
}

TEST_F(Io, AFailedWriteIsReportedAndLeavesTheOldContents) {
    put("save", "old");
    // Opening /dev/full works but writing to it fails for lack of space, so the link makes the
    // temporary file the point of failure. The last write succeeds, so a failed one must not leave
    // the link in the way.
    std::filesystem::create_symlink("/dev/full", folder.path() + "save.tmp");
    EXPECT_FALSE(writeFileAtomically(folder.path() + "save", "new"));
    EXPECT_EQ(readFile(folder.path() + "save"), "old");
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("save")));
    EXPECT_TRUE(writeFileAtomically(folder.path() + "save", "new"));
}

TEST(FileNames, APlainOneStaysInsideItsDirectory) {
    EXPECT_TRUE(isPlainFileName("a..b.png"));
    // The sv suffix keeps the full length of "a\0b"; as a C string it would end after the a and
    // look plain.
    for (std::string_view name : {""sv, "."sv, ".."sv, "../a"sv, "/a"sv, "a\\b"sv, "a\0b"sv})
        EXPECT_FALSE(isPlainFileName(name)) << name;
}

TEST_F(Io, SettingsOutliveTheRun) {
    const std::string awkward[] = {"<&>\"' 한글\r\n", " ", ""};
    for (const std::string& text : awkward) {
        Settings before(folder.path());
        before.setString("text", text);
        before.setInt("count", -7);
        before.setBool("sound", false);

        // The first object is still alive here, so its values have to be stored without waiting
        // for its destructor.
        const Settings after(folder.path());
        EXPECT_EQ(after.getString("text", "unset"), text);
        EXPECT_EQ(after.getInt("count"), -7);
        EXPECT_FALSE(after.getBool("sound", true));
        EXPECT_TRUE(after.getBool("music", true));
        // The stored text is not a number in any round, so asking for an int gives the default.
        EXPECT_EQ(after.getInt("text", 3), 3);
    }
}

TEST_F(Io, ADamagedStoreIsSetAside) {
    const std::string name(Settings::fileName);
    // In the second round .damaged is already taken, so the empty file has to go to .damaged2.
    for (const auto& [damage, aside] :
         {std::pair{"<plist><dict><key>a</key><str", ".damaged"}, {"", ".damaged2"}}) {
        put(name, damage);
        Settings(folder.path()).setInt("count", 1);
        EXPECT_EQ(Settings(folder.path()).getInt("count"), 1);
        EXPECT_EQ(readFile(folder.path() + name + aside), damage);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("damaged")));
    }
}

TEST_F(Io, HttpPostsAndFollowsRedirects) {
    LoopbackServer server;
    server.serve("/new", "hello");
    server.redirect("/old", "/new");

    const HttpResponse answer = fetch({.url = server.url("/old"), .tag = "mine"});
    EXPECT_TRUE(answer.isOk());
    EXPECT_EQ(answer.body, "hello");
    EXPECT_EQ(answer.request.tag, "mine");

    EXPECT_TRUE(fetch({HttpRequest::Method::Post, server.url("/new"), "a=1&b=2"}).isOk());
    EXPECT_EQ(server.requests().back().method, "POST");
    EXPECT_EQ(server.requests().back().body, "a=1&b=2");
}

TEST_F(Io, HttpFailsWhatItShouldNotFetch) {
    // The file exists, so a refusal cannot be put down to a missing target.
    put("secret", "secret");
    const std::string secret = "file://" + folder.path() + "secret";
    LoopbackServer server;
    server.redirect("/escape", secret);
    server.redirect("/loop", "/loop");
    server.serve("/huge", std::string(HttpClient::maxBodyBytes + 1, 'x'));

    for (const std::string& url : {std::string(), secret, server.url("/escape"), server.url("/loop"),
                                   server.url("/huge"), server.url("/missing")}) {
        const HttpResponse answer = fetch({.url = url});
        EXPECT_FALSE(answer.succeeded) << url;
        EXPECT_EQ(answer.body.size(), 0u) << url;
    }
}

TEST_F(Io, HttpSendsNothingToAServerThatNobodyVouchesFor) {
    LoopbackServer server(0, LoopbackServer::Scheme::SelfSignedHttps);
    server.serve("/", "hello");
    EXPECT_FALSE(fetch({.url = server.url("/")}).succeeded);
    // An empty list means the connection was given up before a request went over it.
    EXPECT_EQ(server.requests().size(), 0u);
}

TEST_F(Io, HttpGivesUpOnASilentServer) {
    LoopbackServer server;
    server.hold("/");
    engine().http().setTimeouts(1, 0);
    EXPECT_FALSE(fetch({.url = server.url("/")}).succeeded);
}

TEST_F(Io, HttpAnswersNeitherAnAskerThatIsGoneNorAfterShutDown) {
    LoopbackServer server;
    const auto unexpected = [](const HttpResponse&) { ADD_FAILURE(); };
    // The temporary asker dies at the end of this statement, while the answer comes on a later
    // frame. The count below shows that the request was sent all the same.
    engine().http().send({.url = server.url("/")}, {makeRef<Ref>().get(), unexpected});
    finishRequests();
    EXPECT_EQ(server.requests().size(), 1u);

    server.hold("/");
    // An hour keeps the request from timing out by itself. The loop below waits until the server
    // has it, so the engine stops while it is in flight. Here the asker is alive, so only the
    // shutdown can silence the callback.
    engine().http().setTimeouts(3600, 3600);
    engine().http().send({.url = server.url("/")}, {asker.get(), unexpected});
    while (server.requests().size() < 2)
        std::this_thread::yield();
    stopEngine();
}

} // namespace
