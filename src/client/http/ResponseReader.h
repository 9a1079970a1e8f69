#pragma once

#include "client/http/Http.h"

#include <string_view>

/// Puts an HTTP response together from the pieces in which it arrives. Header names count only as
/// the save server spells them.
class ResponseReader {
public:
    /// Bytes after the end of the response are ignored.
    void Feed(std::string_view bytes);

    /// Ends the response early, with one of the client's own statuses.
    void Fail(int status);

    bool IsDone() const { return expected == Expect::Nothing; }
    HttpProgress Progress() const;
    HttpResponse TakeResponse() { return std::move(response); }

private:
    enum class Expect { Header, Body, ChunkSize, Chunk, ChunkEnd, Trailer, Nothing };

    // These two take what they use off the front of `bytes`.
    void TakeData(std::string_view& bytes);
    void TakeLine(std::string_view& bytes);

    void ReadLine();
    void ReadHeader();
    void EndHeaders();
    void ReadChunkSize();

    Expect expected = Expect::Header;
    HttpResponse response;
    std::string line;
    bool chunked = false;
    int contentLength = 0;
    std::size_t remaining = 0; ///< bytes of the body or of the current chunk
};
