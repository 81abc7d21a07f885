#pragma once
// Why a listener cannot open: the listening library reports only that binding
// failed, so the stand-in asks the system itself with a socket of its own.
#include <string>

namespace standin {

// The system's reason why no listening socket can be opened on host:port right
// now ("Address already in use", "Permission denied", a failed name lookup), or
// "" when one can. The socket is opened as the stand-in's listeners open theirs
// (SO_REUSEADDR only) and closed again at once.
std::string ListenRefusal(const std::string& host, int port);

}  // namespace standin
