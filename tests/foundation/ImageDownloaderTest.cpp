/*
 * Runs picture downloads against a local server and checks what remains afterwards. A test queues
 * requests for a holder node and lets finishRequests carry them through. It then compares the
 * children of the holder, the saved files, the recorded names in downloads and the observers still
 * registered. The fixture brackets a test with init and destroy, so no request carries over into
 * the next one.
 */
#include "WidgetTest.h"

#include "engine/graphics/Sprite.h"
#include "foundation/ImageDownloader.h"
#include "foundation/Widgets.h"
#include "foundation/qnutils.h"
#include "support/LoopbackServer.h"
#include "support/SolidPng.h"

#include <filesystem>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Downloads : public WidgetTest {
protected:
    Downloads() {
        ImageDownloader::init();
        server.serve("/picture", png);
    }
    ~Downloads() override { ImageDownloader::destroy(); }

    Node* addHolder() {
        Node* holder = place(screen, Node::create(), {0, 0});
        holder->setContentSize({80, 80});
        return holder;
    }

    const std::string png = solidPng(20, 10);
    LoopbackServer server;
    // Built from server, so it has to be declared after it.
    const std::string url = server.url("/picture");
};

TEST_F(Downloads, APictureIsFetchedOnceAndPlacedAsAsked) {
    Node* holder = addHolder();
    EXPECT_TRUE(ImageDownloader::SendHttpRequest(url, holder, "face.png"));
    finishRequests();
    // With face.png already saved, the call starts no request and returns an empty result. The
    // picture is placed at once, which is why no second finishRequests is needed before the
    // children are counted.
    EXPECT_FALSE(
        ImageDownloader::SendHttpRequest(url, holder, "face.png", {{-1, 200}, true, {30, 40}, {1, 0}}));

    ASSERT_EQ(holder->getChildren().size(), 2u);
    // Without placement arguments the 20 x 10 picture is stretched to the 80 x 80 holder.
    EXPECT_EQ(holder->getChildren()[0]->getBoundingBox(), (Rect{0, 0, 80, 80}));
    // A width of -1 keeps the picture's own 20 while the height becomes 200. Anchor {1, 0} puts
    // the right edge at x 30, so the left edge is at 30 - 20 = 10.
    EXPECT_EQ(holder->getChildren()[1]->getBoundingBox(), (Rect{10, 40, 20, 200}));
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_THAT(downloads, ElementsAre("face.png"));
}

TEST_F(Downloads, APictureThatIsNoLongerWantedIsSavedButNotPlaced) {
    Node* withdrawn = addHolder();
    Node* destroyed = addHolder();
    Node* wanted = addHolder();
    ImageDownloader::SendHttpRequest(url, withdrawn, "a.png");
    // Affects the requests queued up to here: a.png loses its place, while c.png, queued later, is
    // still placed.
    ImageDownloader::setNowArrayNoAvailable();
    ImageDownloader::SendHttpRequest(url, destroyed, "b.png");
    ImageDownloader::SendHttpRequest(url, wanted, "c.png");
    ImageDownloader::setNowArrayNoAvailableObject(ImageDownloader::SendHttpRequest(url, withdrawn, "d.png"));
    ImageDownloader::SendHttpRequestdown(url, "e.png");
    // The holder goes while b.png is under way, so the download must not rely on the node still
    // existing.
    destroyed->removeFromParent();
    finishRequests();

    EXPECT_THAT(withdrawn->getChildren(), IsEmpty());
    EXPECT_EQ(wanted->getChildren().size(), 1u);
    EXPECT_THAT(downloads, UnorderedElementsAre("a.png", "b.png", "c.png", "d.png"));
    // A request without a holder saves its file but does not appear in downloads.
    EXPECT_EQ(qnutils::loadFile("e.png"), png);
    for (const char* observer : {"0", "1", "2", "3"})
        EXPECT_FALSE(ImageNotificationCenter::getInstance()->hasObserver(observer));
}

TEST_F(Downloads, AFailureLeavesNothingBehind) {
    Node* holder = addHolder();
    server.serve("/text", "not a picture");
    const WeakRef<ImageDownloader> failing =
        ImageDownloader::SendHttpRequest(server.url("/gone"), holder, "a.png");
    EXPECT_TRUE(ImageNotificationCenter::getInstance()->hasObserver("0"));
    ImageDownloader::SendHttpRequest(server.url("/text"), holder, "b.png");
    finishRequests();
    EXPECT_FALSE(failing);
    EXPECT_FALSE(ImageNotificationCenter::getInstance()->hasObserver("0"));
    EXPECT_FALSE(qnutils::loadFile("a.png"));
    EXPECT_THAT(holder->getChildren(), IsEmpty());

    ImageDownloader::SendHttpRequest(url, holder, "c.png");
    // Dropping the downloader abandons the request under way, so c.png is not saved. The fixture
    // calls destroy once more afterwards, so a repeated call has to be harmless.
    ImageDownloader::destroy();
    finishRequests();
    EXPECT_FALSE(qnutils::loadFile("c.png"));
}

TEST_F(Downloads, APictureThatCannotBeWrittenIsNotRecorded) {
    Node* holder = addHolder();
    ImageDownloader::SendHttpRequest(url, holder, "a.png");
    // A directory with something in it occupies the name, so the file cannot be written there.
    std::filesystem::create_directories(dataDirectory() + "a.png/in-the-way");
    finishRequests();
    EXPECT_THAT(downloads, IsEmpty());
    EXPECT_THAT(holder->getChildren(), IsEmpty());
    EXPECT_FALSE(ImageNotificationCenter::getInstance()->hasObserver("0"));
}

TEST_F(Downloads, ANameThatLeavesTheDirectoryIsRefused) {
    // The list covers an empty name, the two dot names and names with a separator. They are turned
    // down before a request is sent, as the empty server log shows.
    for (const char* name : {"", ".", "..", "../a.png", "sub/a.png", "/tmp/a.png"}) {
        EXPECT_FALSE(ImageDownloader::SendHttpRequest(url, screen, name)) << name;
        EXPECT_FALSE(ImageDownloader::SendHttpRequestdown(url, name)) << name;
    }
    finishRequests();
    EXPECT_THAT(server.requests(), IsEmpty());
}

} // namespace
