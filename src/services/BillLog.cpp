#include "services/BillLog.h"

#include "BuildSettings.h"
#include "app/ServerAddresses.h"
#include "foundation/Bytes.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <system_error>
#include <thread>

std::string g_strPhoneNo;
std::string g_strGameKind;
std::string g_strBillCode;
int g_billMoney = 0;
bool g_billTest = false;

namespace {

constexpr char normalPort[] = "34500";
constexpr char testPort[] = "34599";
constexpr timeval socketTimeout{.tv_sec = 5, .tv_usec = 0};

struct Report {
    std::string host;
    const char* port;
    std::string message;
};

/// Cut to the width, or filled up with zeros.
std::string field(std::string text, std::size_t width) {
    text.resize(width);
    return text;
}

std::string field(int number) {
    unsigned char bytes[4];
    intToByte(number, bytes, 4);
    return {std::begin(bytes), std::end(bytes)};
}

std::string messageOfLatestRecord() {
    std::string body =
        field(g_strPhoneNo, 12) + field(g_strGameKind, 4) + field(g_strBillCode, 12) + field(g_billMoney);
    for (char& byte : body)
        byte = static_cast<char>(byte ^ build::billingMask);
    return "QN06" + field(static_cast<int>(body.size())) + body;
}

bool connectTo(int socket, const Report& report) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(report.host.c_str(), report.port, &wanted, &found) != 0)
        return false;
    const bool connected = connect(socket, found->ai_addr, found->ai_addrlen) == 0;
    freeaddrinfo(found);
    return connected;
}

void BillthreadFunc(const Report& report) {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0)
        return;
    if (connectTo(connection, report)) {
        for (const int option : {SO_SNDTIMEO, SO_RCVTIMEO})
            setsockopt(connection, SOL_SOCKET, option, &socketTimeout, sizeof socketTimeout);
        _billsend(connection, report.message.data(), static_cast<int>(report.message.size()));
    }
    close(connection);
}

} // namespace

int BillLog_Connect(std::string_view phone, std::string_view gameKind, std::string_view billCode, int money,
                    bool test) {
    static std::mutex recordLock;
    const std::scoped_lock lock(recordLock);
    g_strPhoneNo = phone;
    g_strGameKind = gameKind;
    g_strBillCode = billCode;
    g_billMoney = money;
    g_billTest = test;

    const std::string& host = ServerAddresses::get().billingHost;
    if (host.empty())
        return 0;
    try {
        std::thread(BillthreadFunc, Report{host, g_billTest ? testPort : normalPort, messageOfLatestRecord()})
            .detach();
    } catch (const std::system_error& error) {
        return error.code().value();
    }
    return 0;
}

void BillLog_Close() {}

int _billsend(int socket, const char* bytes, int length) {
    for (ssize_t done = 0; done < length;) {
        // Without the flag, a connection that the server has closed would kill the game with SIGPIPE.
        const ssize_t sent = send(socket, bytes + done, length - done, MSG_NOSIGNAL);
        if (sent <= 0)
            return 0;
        done += sent;
    }
    return 1;
}

int _billmakeint(char a, char b, char c, char d) {
    const char bytes[] = {a, b, c, d};
    return bytesToInt(reinterpret_cast<const unsigned char*>(bytes), 4);
}
