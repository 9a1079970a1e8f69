#include "client/http/HttpConnection.h"

#include "client/http/NameLookup.h"
#include "util/Product.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>

namespace {

/// The most that one step reads off the socket.
constexpr std::size_t ReadBytes = 4096;

struct Network {
    std::shared_ptr<const NameLookup> proxy;
    int stallMilliseconds = 0;
};

std::mutex networkLock;
std::optional<Network> network; ///< none while the layer is down

std::optional<Network> CurrentNetwork() {
    const std::scoped_lock lock(networkLock);
    return network;
}

std::int64_t Now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool HasControlByte(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
}

/// Such bytes could end a line of the request early, and so forge the next.
bool CanBeSent(const HttpRequest& request) {
    const auto isUnsafe = [](const HttpHeader& header) { return HasControlByte(header.value); };
    return request.url.find(' ') == std::string::npos && !HasControlByte(request.url) &&
           std::ranges::none_of(request.headers, isUnsafe);
}

struct Url {
    std::string host; ///< with its port, if it has one
    std::string path;
};

/// Any scheme but http leaves a host that ends in a colon, and is refused for that.
std::optional<Url> HttpParseUrl(std::string_view url) {
    constexpr std::string_view Scheme = "http://";
    if (url.starts_with(Scheme))
        url.remove_prefix(Scheme.size());
    const std::string_view host = url.substr(0, url.find('/'));
    const std::string_view path = url.substr(host.size());
    if (host.empty() || host.ends_with(':'))
        return std::nullopt;
    return Url{std::string(host), std::string(path.empty() ? "/" : path)};
}

std::string UserAgent() {
    using namespace product;
    const std::string version = std::to_string(MajorVersion) + '.' + std::to_string(MinorVersion);
    return "Mirelab/" + version + " (" + std::string(Platform) + "; " + std::string(BuildType) +
           "; M0) TMLPP/" + version + '.' + std::to_string(BuildNumber) + std::string(ReleaseType) +
           '.' + std::to_string(SnapshotId);
}

std::string Compose(const HttpRequest& request, const std::string& host,
                    const std::string& target) {
    const bool isPost = !request.body.empty();
    std::string text = (isPost ? "POST " : "GET ") + target + " HTTP/1.1\r\n";
    const auto addHeader = [&text](const std::string& name, const std::string& value) {
        text += name + ": " + value + "\r\n";
    };
    addHeader("Host", host);
    for (const HttpHeader& header : request.headers)
        addHeader(header.name, header.value);
    if (isPost)
        addHeader("Content-Length", std::to_string(request.body.size()));
    addHeader("User-Agent", UserAgent());
    return text + "\r\n" + request.body;
}

} // namespace

void HttpStartUp(const HttpSettings& settings) {
    std::signal(SIGPIPE, SIG_IGN); // A peer that hangs up must not end the program.
    const std::scoped_lock lock(networkLock);
    network = {settings.proxy.empty() ? nullptr : NameLookup::Start(settings.proxy),
               settings.stallMilliseconds};
}

void HttpShutdown() {
    const std::scoped_lock lock(networkLock);
    network.reset();
}

HttpResponse HttpPerform(const HttpRequest& request, const HttpWatch& watch) {
    HttpConnection connection(request);
    while (!watch.cancel || !watch.cancel->IsSet()) {
        if (connection.Poll())
            return connection.TakeResponse();
        if (watch.onProgress)
            watch.onProgress(connection.Progress());
        HttpConnection::Wait(std::array{&std::as_const(connection)}, watch.cancel, INT_MAX);
    }
    return {.status = http::Cancelled};
}

HttpConnection::HttpConnection(const HttpRequest& request) {
    const std::optional<Network> current = CurrentNetwork();
    const std::optional<Url> url = HttpParseUrl(request.url);
    if (!current) {
        reader.Fail(http::NetworkDown);
    } else if (!url || !CanBeSent(request)) {
        reader.Fail(http::UnsupportedAddress);
    } else {
        stallMilliseconds = current->stallMilliseconds;
        throughProxy = current->proxy != nullptr;
        lookup = throughProxy ? current->proxy : NameLookup::Start(url->host);
        outgoing = Compose(request, url->host, throughProxy ? request.url : url->path);
        NoteProgress();
    }
}

bool HttpConnection::Poll() {
    const auto isAt = [this](State wanted) { return state == wanted && !reader.IsDone(); };
    if (isAt(State::Resolve))
        Resolve();
    if (isAt(State::Connect))
        Connect();
    if (isAt(State::Send))
        Send();
    if (isAt(State::Receive))
        Receive();
    return reader.IsDone();
}

HttpResponse HttpConnection::TakeResponse() {
    HttpResponse response = reader.TakeResponse();
    response.unreachable = state == State::Connect;
    return response;
}

void HttpConnection::Wait(std::span<const HttpConnection* const> connections,
                          const PollableFlag* interrupt, int milliseconds) {
    std::vector<pollfd> awaited;
    std::int64_t timeout = milliseconds;
    for (const HttpConnection* connection : connections) {
        if (connection->reader.IsDone())
            return;
        if (connection->state == State::Resolve) {
            awaited.push_back({connection->lookup->Finished().Descriptor(), POLLIN});
        } else {
            const short event = connection->state == State::Receive ? POLLIN : POLLOUT;
            awaited.push_back({connection->socket.Get(), event});
        }
        timeout = std::clamp<std::int64_t>(connection->deadline - Now(), 0, timeout);
    }
    if (interrupt)
        awaited.push_back({interrupt->Descriptor(), POLLIN});
    poll(awaited.data(), awaited.size(), static_cast<int>(timeout));
}

void HttpConnection::Resolve() {
    NoteProgress(); // The resolver has a time limit of its own.
    if (!lookup->Finished().IsSet())
        return;
    if (!lookup->Address())
        return reader.Fail(throughProxy ? http::NetworkDown : http::ServerNotFound);
    socket = FileDescriptor(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket)
        return reader.Fail(http::ClientError);
    state = State::Connect;
}

void HttpConnection::Connect() {
    const auto* address = reinterpret_cast<const sockaddr*>(&*lookup->Address());
    if (connect(socket.Get(), address, sizeof(sockaddr_in)) != 0 && errno != EISCONN)
        return FailUnlessWaiting();
    NoteProgress();
    state = State::Send;
}

void HttpConnection::Send() {
    const std::string_view rest = std::string_view(outgoing).substr(sent);
    const ssize_t count = send(socket.Get(), rest.data(), rest.size(), 0);
    if (count < 0)
        return FailUnlessWaiting();
    NoteProgress();
    sent += count;
    if (sent == outgoing.size())
        state = State::Receive;
}

void HttpConnection::Receive() {
    std::array<char, ReadBytes> buffer;
    const ssize_t count = recv(socket.Get(), buffer.data(), buffer.size(), 0);
    if (count < 0)
        return FailUnlessWaiting();
    if (count == 0)
        return reader.Fail(http::ClientError);
    NoteProgress();
    reader.Feed({buffer.data(), static_cast<std::size_t>(count)});
}

void HttpConnection::FailUnlessWaiting() {
    if (errno != EAGAIN && errno != EINTR && errno != EINPROGRESS && errno != EALREADY)
        reader.Fail(http::ClientError);
    else if (Now() >= deadline)
        reader.Fail(http::TimedOut);
}

void HttpConnection::NoteProgress() {
    deadline = Now() + stallMilliseconds;
}
