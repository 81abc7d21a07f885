/*
 * Finds the system's reason a listening socket cannot open. ListenRefusal resolves host and port,
 * then TryListen opens, binds, listens on and closes a test socket for each resolved address until
 * one succeeds.
 */
#include "standin/listen_refusal.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace standin {
namespace {

// 0 when a socket for `address` can bind and listen, else the errno of the step that failed.
int TryListen(const addrinfo& address) {
    const int socket = ::socket(address.ai_family, address.ai_socktype, address.ai_protocol);
    if (socket < 0) return errno;
    int yes = 1;
    // Set as the listeners set it, so the test meets the same refusals they would.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    int failure = 0;
    // errno is saved before close, which could overwrite it.
    if (bind(socket, address.ai_addr, address.ai_addrlen) != 0 || listen(socket, 1) != 0) failure = errno;
    close(socket);
    return failure;
}

}  // namespace

std::string ListenRefusal(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* addresses = nullptr;
    const std::string service = std::to_string(port);
    if (const int lookup = getaddrinfo(host.c_str(), service.c_str(), &hints, &addresses); lookup != 0)
        return host + ": " + gai_strerror(lookup);

    int failure = 0;
    // When every address fails, the errno of the last one is reported. An empty list leaves
    // failure at 0 and gives "".
    for (const addrinfo* address = addresses; address; address = address->ai_next) {
        failure = TryListen(*address);
        if (failure == 0) break;
    }
    freeaddrinfo(addresses);
    return failure == 0 ? std::string() : std::system_category().message(failure);
}

}  // namespace standin
