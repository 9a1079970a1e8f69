// What the save server's protocol adds to plain requests. The server relies on the spelling and the
// order of the headers, down to the comma before "boundary".
#pragma once

#include "client/http/Http.h"

struct UserSession;

struct FormField {
    std::string name;
    std::string value;
    std::string fileName; ///< makes the field a file upload unless it is empty
};

/// Carries the authentication headers if somebody is signed in to `session`.
HttpRequest HttpGetRequest(std::string url, const UserSession& session);

/// A multipart/form-data POST of the fields, in their order, authenticated in the same way.
HttpRequest HttpFormRequest(std::string url, const std::vector<FormField>& fields,
                            const UserSession& session);

bool IsAuthenticated(const HttpRequest& request);
