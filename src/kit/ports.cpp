/*
 * Supplies the default wall-clock local time, through the reentrant POSIX localtime_r.
 */
#include "kit/ports.h"

namespace kit {

std::tm ClockPort::LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace kit
