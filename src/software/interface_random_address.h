#pragma once
// Random interface addresses: 50 random letters and digits, drawn by a linear congruential step
// from a fresh counter reading per draw, hashed with MD5 and cut to the middle 16 hex digits.
#include <cstdint>
#include <functional>
#include <string>

namespace software {

// A fresh reading of the time-stamp counter (its low 32 bits), taken anew for every draw. The
// console reads it through the system port, so that tests can give known readings.
using CounterReading = std::function<std::uint32_t()>;

// One draw in [low, high] from the counter reading t: x = t * 214013 + 2531011 (mod 2^32),
// r = (x >> 16) & 0x7FFF, result low + r mod (high - low + 1), in unsigned arithmetic. A high of 0
// stands for 0x7FFFFFFF.
std::uint32_t TscRandomBetween(std::uint32_t low, std::uint32_t high, std::uint32_t t);

// `count` characters, each of a class drawn from 1 to 3 (digits, upper-case, lower-case letters)
// and then a character of that class, every draw from a fresh reading.
std::string RandomAddressText(int count, const CounterReading& counter);

// The middle 16 lower-case hex digits of the MD5 of RandomAddressText(50): always 16 letters and
// digits, so it passes the address checks of the interface editor.
std::string GenerateInterfaceAddress(const CounterReading& counter);

}  // namespace software
