#include "client/http/Forms.h"

#include "client/UserSession.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr const char* SessionHeader = "X-Auth-Session-Key";

/// A short text that occurs in no value. Each round appends the character that follows the text so
/// far least often, which leaves at most one in 62 of its occurrences.
std::string ChooseBoundary(const std::vector<FormField>& fields) {
    constexpr std::string_view Alphabet =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string boundary;
    while (true) {
        std::array<std::size_t, 256> followers{};
        for (const FormField& field : fields) {
            const std::string_view value = field.value;
            for (std::size_t next = boundary.size(); next < value.size(); ++next)
                if (value.substr(next - boundary.size()).starts_with(boundary))
                    ++followers[static_cast<unsigned char>(value[next])];
        }
        const auto count = [&followers](unsigned char candidate) { return followers[candidate]; };
        boundary += std::ranges::min(Alphabet, {}, count);
        if (count(boundary.back()) == 0)
            return boundary;
    }
}

} // namespace

HttpRequest HttpGetRequest(std::string url, const UserSession& session) {
    HttpRequest request{.url = std::move(url)};
    if (session.IsSignedIn())
        request.headers = {{"X-Auth-User-Id", std::to_string(session.UserId)},
                           {SessionHeader, session.SessionId}};
    return request;
}

HttpRequest HttpFormRequest(std::string url, const std::vector<FormField>& fields,
                            const UserSession& session) {
    const std::string boundary = ChooseBoundary(fields);
    HttpRequest request = HttpGetRequest(std::move(url), session);
    request.headers.push_back({"Content-type", "multipart/form-data, boundary=" + boundary});

    std::string& body = request.body;
    for (const FormField& field : fields) {
        body += "--" + boundary + "\r\nContent-transfer-encoding: binary\r\n";
        body += "content-disposition: form-data; name=\"" + field.name + '"';
        if (!field.fileName.empty())
            body += "; filename=\"" + field.fileName + '"';
        body += "\r\n\r\n" + field.value + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return request;
}

bool IsAuthenticated(const HttpRequest& request) {
    return std::ranges::count(request.headers, SessionHeader, &HttpHeader::name) > 0;
}
