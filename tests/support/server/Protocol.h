// The save server's side of the protocol, apart from its transport.
#pragma once

#include <map>
#include <string>

struct Community;

struct ServerCall {
    bool isPost = false;
    std::string target; ///< path and query as they were sent, without "/Retrolab"
    std::string path;   ///< decoded
    std::map<std::string, std::string> values; ///< of the query and of the form
    std::string userId;
    std::string sessionId;
};

struct ServerReply {
    std::string body;
    int status = 200;
};

ServerReply Answer(Community& community, const ServerCall& call);
