#pragma once

#include <array>
#include <csignal>

inline constexpr std::array FatalSignals{SIGSEGV, SIGFPE, SIGILL, SIGABRT};

/// Holds back, for as long as it lives, the signals whose handlers call SDL: the fatal ones and
/// those that SDL turns into a quit request. Neither SDL nor Xlib can be entered twice.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, SIGINT);
        sigaddset(&held, SIGTERM);
        for (const int signal : FatalSignals)
            sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &previous);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t previous;
};
