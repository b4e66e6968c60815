/*
 * Checks the line splitter on its own and then TCP sockets over loopback, where the splitter turns
 * received chunks back into lines at both ends. The server thread echoes each line with a prefix
 * until the client's close ends its read loop, so the client must close before the join. The
 * system picks the ports, so runs do not clash over a fixed one.
 */
#include "engine/net.h"

#include <gtest/gtest.h>

#include <thread>

using namespace eng;

TEST(LineSplitter, SplitsAcrossChunksAndDropsOverlongLines) {
    LineSplitter s(8);
    EXPECT_TRUE(s.feed("C|豌").empty());
    auto lines = s.feed("\nE\r\n\nabc");
    EXPECT_EQ(lines, (std::vector<std::string>{"C|豌", "E", ""}));
    // The abc kept from the last feed and these 13 letters make 16 bytes, over the limit of 8. The
    // rest up to the newline goes too, and the line counts once.
    lines = s.feed("defghijklmnop");
    EXPECT_TRUE(lines.empty());
    lines = s.feed("q\nok\n");
    EXPECT_EQ(lines, (std::vector<std::string>{"ok"})) << "the overlong line is dropped whole";
    EXPECT_EQ(s.discarded(), 1);
}

TEST(Tcp, LoopbackLinesBothWaysAndCloseWakesTheReader) {
    TcpListener listener;
    ASSERT_TRUE(listener.listen(0));
    ASSERT_GT(listener.port(), 0);
    ThreadSafeQueue<std::string> received;
    std::thread server([&] {
        auto peer = listener.accept();
        ASSERT_TRUE(peer);
        LineSplitter split;
        char buf[256];
        long n;
        while ((n = peer->read_some(buf, sizeof buf)) > 0) {
            for (auto& l : split.feed({buf, size_t(n)})) {
                received.push(l);
                peer->send_all("回:" + l + "\n");
            }
        }
    });
    TcpSocket client;
    ASSERT_TRUE(client.connect(*resolve_ipv4("localhost"), listener.port(), 2000));
    ASSERT_TRUE(client.send_all("C|豌豆射手|3\nE\n"));
    LineSplitter split;
    std::vector<std::string> replies;
    char buf[256];
    const uint64_t deadline = ticks_ms() + 5000;
    while (replies.size() < 2 && ticks_ms() < deadline) {
        const long n = client.read_some(buf, sizeof buf);
        ASSERT_GT(n, 0);
        for (auto& l : split.feed({buf, size_t(n)})) {
            replies.push_back(l);
        }
    }
    EXPECT_EQ(replies, (std::vector<std::string>{"回:C|豌豆射手|3", "回:E"}));
    client.close();
    server.join();
    auto all = received.drain();
    EXPECT_EQ(all.size(), 2u);
    EXPECT_FALSE(client.send_all("x\n"));
}

TEST(Tcp, ConnectToAClosedPortFailsAndListenerCloseEndsAccept) {
    TcpListener probe;
    ASSERT_TRUE(probe.listen(0));
    const uint16_t port = probe.port();
    probe.close();
    TcpSocket s;
    EXPECT_FALSE(s.connect("127.0.0.1", port, 500));
    EXPECT_FALSE(s.connect("not an address", port, 500));

    TcpListener l;
    ASSERT_TRUE(l.listen(0));
    // close may come before or during accept, and either way accept has to return nothing, or the
    // join would wait for ever.
    std::thread t([&] { EXPECT_FALSE(l.accept()); });
    l.close();
    t.join();
}
