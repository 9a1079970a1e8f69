// What the save server's protocol adds to plain requests. The server relies on the spelling and the
// order of the headers, down to the comma before "boundary".
#pragma once

#include "client/http/Http.h"

#include <optional>

/// Whom a request is made for.
struct HttpCredentials {
    int userId = 0;
    std::string sessionId;
};

struct FormField {
    std::string name;
    std::string value;
    std::string fileName; ///< makes the field a file upload unless it is empty
};

HttpRequest HttpGetRequest(std::string url, const std::optional<HttpCredentials>& credentials);

/// A multipart/form-data POST of the fields, in their order.
HttpRequest HttpFormRequest(std::string url, const std::vector<FormField>& fields,
                            const std::optional<HttpCredentials>& credentials);
