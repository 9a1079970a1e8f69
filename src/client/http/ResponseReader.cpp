/*
 * Parses an HTTP response as a state machine driven by `expected`. Feed passes the bytes on to
 * TakeData while a body or chunk is due and to TakeLine otherwise, until the response ends or
 * fails. Lines collect in `line`, so one may be split over several calls. The end of the headers
 * decides whether the body is read by its length or in chunks.
 */
#include "client/http/ResponseReader.h"

#include "util/Text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>

namespace {

constexpr std::size_t LongestLine = 65'536;
constexpr std::size_t LongestBody = INT_MAX;
constexpr int Decimal = 10;
constexpr int Hexadecimal = 16;

std::string_view WithoutBlanks(std::string_view text) {
    constexpr std::string_view Blanks = " \t";
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
}

std::optional<std::string_view> ValueAfter(std::string_view name, std::string_view line) {
    if (!line.starts_with(name))
        return std::nullopt;
    return WithoutBlanks(line.substr(name.size()));
}

/// None unless the whole text is a number from 0 to the largest int.
std::optional<int> ReadSize(std::string_view digits, int base) {
    int size = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, size, base);
    // An empty text is an error to from_chars. The sign is checked separately because "-0" would
    // otherwise pass as 0.
    if (error != std::errc() || stop != end || digits.starts_with('-'))
        return std::nullopt;
    return size;
}

} // namespace

void ResponseReader::Feed(std::string_view bytes) {
    while (!bytes.empty() && !IsDone()) {
        if (expected == Expect::Body || expected == Expect::Chunk)
            TakeData(bytes);
        else
            TakeLine(bytes);
    }
}

void ResponseReader::Fail(int status) {
    response.status = status;
    expected = Expect::Nothing;
}

HttpProgress ResponseReader::Progress() const {
    return {.done = std::ssize(response.body), .total = chunked ? 0 : std::max(contentLength, 0)};
}

void ResponseReader::TakeData(std::string_view& bytes) {
    // Takes no more than has arrived: with 10 bytes remaining and 4 at hand, 6 are left for the
    // next call.
    const std::string_view data = bytes.substr(0, remaining);
    response.body += data;
    bytes.remove_prefix(data.size());
    remaining -= data.size();
    if (remaining == 0)
        expected = chunked ? Expect::ChunkEnd : Expect::Nothing;
}

void ResponseReader::TakeLine(std::string_view& bytes) {
    const std::size_t end = bytes.find('\n');
    const bool complete = end != bytes.npos;
    for (const char byte : bytes.substr(0, end))
        if (byte != '\r')
            line += byte;
    bytes.remove_prefix(complete ? end + 1 : bytes.size());

    // Checked for unfinished lines too, so that a line without an end cannot grow without bound.
    if (line.size() > LongestLine) {
        Fail(http::MalformedResponse);
    } else if (complete) {
        ReadLine();
        line.clear();
    }
}

void ResponseReader::ReadLine() {
    if (expected == Expect::Header) {
        ReadHeader();
    } else if (expected == Expect::ChunkSize) {
        ReadChunkSize();
    } else if (line.empty()) {
        // The empty line after a chunk's data leads to the next size; the one after the trailer
        // ends the response. Other trailer lines are skipped.
        expected = expected == Expect::ChunkEnd ? Expect::ChunkSize : Expect::Nothing;
    } else if (expected == Expect::ChunkEnd) {
        Fail(http::MalformedResponse);
    }
}

void ResponseReader::ReadHeader() {
    if (line.empty()) {
        EndHeaders();
    } else if (line.starts_with("HTTP/")) {
        const std::size_t blank = line.find(' ');
        if (blank == line.npos)
            return Fail(http::MalformedResponse);
        response.status = StringToInt(line.substr(blank));
    } else if (const auto length = ValueAfter("Content-Length: ", line)) {
        // Judged at the end of the headers, since chunked coding makes it void.
        contentLength = ReadSize(*length, Decimal).value_or(-1);
    } else if (ValueAfter("Transfer-Encoding: ", line) == "chunked") {
        chunked = true;
    }
}

void ResponseReader::EndHeaders() {
    // An interim answer has no body. `expected` stays at Header, so the final status line and
    // headers are read next, and the interim framing must not leak into them.
    if (response.status == http::Continue) {
        chunked = false;
        contentLength = 0;
    } else if (chunked) {
        expected = Expect::ChunkSize;
    } else if (contentLength < 0) {
        // A length that ReadSize refused was stored as -1 and fails the response only here, when
        // no chunked coding has replaced it.
        Fail(http::MalformedResponse);
    } else {
        remaining = contentLength;
        expected = remaining > 0 ? Expect::Body : Expect::Nothing;
    }
}

// Anything after a semicolon is ignored: "1A;name=x" gives 26 bytes. Size 0 marks the last chunk.
void ResponseReader::ReadChunkSize() {
    const std::string_view digits = std::string_view(line).substr(0, line.find(';'));
    const std::optional<int> size = ReadSize(WithoutBlanks(digits), Hexadecimal);
    // ReadSize bounds a single chunk only, so the sum with what has already been collected needs a
    // check of its own.
    if (!size || response.body.size() + *size > LongestBody)
        return Fail(http::MalformedResponse);
    remaining = *size;
    expected = remaining > 0 ? Expect::Chunk : Expect::Trailer;
}
