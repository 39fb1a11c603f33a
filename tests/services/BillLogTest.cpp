/*
 * Plays the billing server on real loopback sockets and compares the reports byte by byte, then
 * checks the sending and packing helpers directly. One thread is enough: the listening sockets
 * queue a connection and its bytes until receive() fetches them.
 */
#include "services/BillLog.h"
#include "BuildSettings.h"
#include "app/ServerAddresses.h"
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace {

using namespace std::string_literals;

class LogServer {
public:
    explicit LogServer(int port) {
        const sockaddr_in address{AF_INET, htons(port), {inet_addr(ownLoopbackAddress().c_str())}};
        // On Linux this timeout holds for accept as well as recv, so a missing report fails the
        // test instead of hanging it.
        const timeval patience{.tv_sec = 20};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        EXPECT_EQ(bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        listen(m_socket, 4);
    }
    ~LogServer() { close(m_socket); }

    /// Everything that one client sends before it closes, with the mask taken off the body.
    std::string receive() const {
        const int client = accept(m_socket, nullptr, nullptr);
        std::string bytes;
        char byte = 0;
        ssize_t count = 0;
        // The eight header bytes come plain and the rest is masked. A final count of 0 means the
        // sender closed; -1 would be a timeout or an error.
        while ((count = recv(client, &byte, 1, 0)) > 0)
            bytes += static_cast<char>(bytes.size() < 8 ? byte : byte ^ build::billingMask);
        EXPECT_EQ(count, 0) << "the sender closes its socket";
        close(client);
        return bytes;
    }

private:
    int m_socket = socket(AF_INET, SOCK_STREAM, 0);
};

TEST(BillLog, EachReportIsFortyBytesToThePortOfItsMode) {
    const LogServer live(34500);
    const LogServer test(34599);
    ServerAddresses::get() = {};
    // Without a host the call reports 0 and sends nothing, or this would be the first report on
    // the live port.
    EXPECT_EQ(BillLog_Connect("unsent", "", "", 1, false), 0);

    ServerAddresses::get().billingHost = ownLoopbackAddress();
    EXPECT_EQ(BillLog_Connect("012345678901234", "CARROM", "", 1000, false), 0);
    EXPECT_EQ(BillLog_Connect("555", "C", "gold_5000", -2, true), 0);
    // The header ends in the body length, 0x20 = 12 + 4 + 12 + 4. Longer texts are cut and shorter
    // ones filled with zeros; 1000 is sent as 03 e8, high byte first.
    EXPECT_EQ(live.receive(),
              "QN06\0\0\0\x20"s + "012345678901" + "CARR" + std::string(12, '\0') + "\0\0\x03\xe8"s);
    EXPECT_EQ(test.receive(), "QN06\0\0\0\x20"s + "555\0\0\0\0\0\0\0\0\0"s + "C\0\0\0"s + "gold_5000\0\0\0"s +
                                  "\xff\xff\xff\xfe");
}

TEST(BillLog, AClosedConnectionIsAFailureAndNotASignal) {
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    close(ends[1]);
    // With the default action a SIGPIPE would end the whole test run.
    const auto previous = signal(SIGPIPE, SIG_DFL);
    EXPECT_EQ(_billsend(ends[0], "", 0), 1);
    EXPECT_EQ(_billsend(ends[0], "abc", 3), 0);
    signal(SIGPIPE, previous);
    close(ends[0]);
}

TEST(BillLog, PacksBytesAsUnsigned) {
    // Where char is signed, '\xff' is -1 and would spill ones into the higher bytes unless made
    // unsigned first.
    EXPECT_EQ(_billmakeint(1, '\xff', 0, '\x80'), 0x01ff0080);
}

} // namespace
