/*
 * Gives a test the server's end of a TCP connection, one peer at a time, to be accepted, read,
 * answered and hung up step by step.
 */
#pragma once

#include <arpa/inet.h>
#include <unistd.h>

#include <string>

namespace driftline::backend {

/// A socket on loopback that accepts connections and says nothing until told to.
class Listener {
public:
    Listener() {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t size = sizeof address;
        bind(socket_, reinterpret_cast<sockaddr*>(&address), size);
        listen(socket_, 1);
        // Binding to port 0 let the system choose, so the real port has to be asked for.
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        host = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));

        // Limits the wait for a connection to 20 seconds, so a peer that never comes can't hang
        // the test.
        const timeval patience{20, 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    ~Listener() {
        HangUp();
        close(socket_);
    }

    void Accept() { peer_ = accept(socket_, nullptr, nullptr); }
    // Without the flag, writing to a peer that has left would raise SIGPIPE and end the process.
    void Say(const std::string& text) { send(peer_, text.data(), text.size(), MSG_NOSIGNAL); }
    void HangUp() {
        if (peer_ >= 0) close(peer_);
        // Makes a second call harmless, such as the destructor's.
        peer_ = -1;
    }

    std::string ReadUntil(const std::string& end) {
        std::string text;
        // Reads single bytes so that nothing beyond `end` is lost to the next call. If the peer
        // leaves first, the text so far is returned, perhaps empty.
        for (char c; !text.ends_with(end) && read(peer_, &c, 1) == 1;) text += c;
        return text;
    }

    std::string host;

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    int peer_ = -1;
};

}  // namespace driftline::backend
