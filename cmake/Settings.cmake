# Everything a packager or a preset can choose. The texts reach the code through util/Product.h.

option(VEXEL_SSE2 "Build vexel-sse2; when off, build vexel with x87 arithmetic" ON)
option(VEXEL_TESTS "Build the tests and benchmarks" ON)
option(VEXEL_FUZZ "Link the fuzz targets with libFuzzer (needs clang)" OFF)
option(VEXEL_WERROR "Treat warnings as errors" OFF)
set(VEXEL_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

set(VEXEL_SAVE_SERVER "127.0.0.1:8820" CACHE STRING "Default save server, as host or host:port")
set(VEXEL_WEB_ADDRESS "http://${VEXEL_SAVE_SERVER}/" CACHE STRING "Web address in the help text")
set(VEXEL_REGISTRATION_PATH "/Register.html"
    CACHE STRING "Page of the save server on which players create an account")
set(VEXEL_CHAT_CHANNEL "" CACHE STRING "Chat channel in the help text")
set(VEXEL_CONTRIBUTORS "the Vexel developers" CACHE STRING "Contributors in the help text")
set(VEXEL_UPDATE_PUBLIC_KEY ""
    CACHE STRING "Publisher's Ed25519 public key, 64 hexadecimal digits; empty refuses all updates")
