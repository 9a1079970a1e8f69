// How a request ended: with the server's status, or with one of the client's own from 600 up.
#pragma once

#include <string>

namespace http {

inline constexpr int Continue = 100;
inline constexpr int Ok = 200;
inline constexpr int Cancelled = 499;
inline constexpr int ClientError = 600; ///< the connection was refused, or broke off
inline constexpr int UnsupportedAddress = 601;
inline constexpr int ServerNotFound = 602;
inline constexpr int MalformedResponse = 603;
inline constexpr int NetworkDown = 604;
inline constexpr int TimedOut = 605;

} // namespace http

std::string HttpStatusText(int status);
