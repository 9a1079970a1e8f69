// A response must read the same whether it arrives whole or byte by byte.
#include "client/http/ResponseReader.h"
#include "fuzz/Fuzz.h"

#include <cstdlib>

// Feeds one input to two readers, in a single piece and one byte at a time, and aborts when they
// differ in being done, in status or in body.
void FuzzOne(ByteView input) {
    const std::string_view text = AsText(input);
    ResponseReader whole;
    whole.Feed(text);
    ResponseReader piecemeal;
    for (const char& byte : text)
        piecemeal.Feed({&byte, 1});

    const HttpResponse expected = whole.TakeResponse();
    const HttpResponse actual = piecemeal.TakeResponse();
    if (piecemeal.IsDone() != whole.IsDone() || actual.status != expected.status ||
        actual.body != expected.body)
        std::abort();
}

std::vector<Bytes> FuzzSeeds() {
    // The first seed has an interim response before the real one; the second has a chunk extension
    // and a trailer.
    return SeedsOf(
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2;a\r\nhi\r\n0\r\nX: y\r\n\r\n"});
}
