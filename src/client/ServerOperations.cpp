// The Client's operations on the save server, blocking and in the background.
#include "client/Answers.h"
#include "client/Client.h"
#include "client/ServerPaths.h"
#include "client/http/Forms.h"
#include "client/http/Md5.h"
#include "client/requests/APIRequest.h"
#include "util/Product.h"
#include "util/Text.h"

namespace {

Failure NotAuthenticated() {
    return {"Not authenticated"};
}

template <class Value>
Result<Value> Ask(const HttpRequest& request, APIResultParser<Value> parse,
                  const PollableFlag* cancel = nullptr) {
    const HttpResponse response = HttpPerform(request, {.cancel = cancel});
    if (!response.HasContent())
        return Failure{response.FailureText()};
    return parse(response.body);
}

/// One session's dealings with the server. The session is copied once, so that the headers and the
/// key of a request belong together even if the user changes meanwhile.
class Caller {
public:
    explicit Caller(const Client& owner) : client(owner), session(owner.GetUserSession()) {}

    bool IsSignedIn() const { return session.IsSignedIn(); }
    std::string KeyParameter() const { return "&Key=" + UrlEncode(session.SessionKey); }

    HttpRequest Get(const std::string& path) const {
        return HttpGetRequest(client.SaveServerUrl(path), session);
    }
    HttpRequest Post(const std::string& path, const std::vector<FormField>& fields) const {
        return HttpFormRequest(client.SaveServerUrl(path), fields, session);
    }

    /// Sends nothing while nobody is signed in.
    template <class Value>
    Result<Value> Change(const HttpRequest& request, APIResultParser<Value> parse) const {
        if (!IsSignedIn())
            return NotAuthenticated();
        return Ask(request, parse);
    }

private:
    const Client& client;
    UserSession session;
};

Result<> WithdrawSave(const Caller& caller, int id, const char* mode) {
    const std::string path = Format("/Browse/Delete.json?ID=%d&Mode=%s", id, mode);
    return caller.Change(caller.Get(path + caller.KeyParameter()), ParseStatus);
}

Result<std::vector<std::string>> EditTag(const Caller& caller, const char* operation, int id,
                                         std::string_view tag) {
    const std::string path = Format("/Browse/EditTag.json?Op=%s&ID=%d&Tag=", operation, id);
    return caller.Change(caller.Get(path + UrlEncode(tag) + caller.KeyParameter()), ParseTagEdit);
}

template <class Value>
RequestFor<Value> InBackground(HttpRequest request, APIResultParser<Value> parse,
                               std::string_view logName = LoggedCall::APIName) {
    return std::make_unique<APIRequest<Value>>(LoggedCall(logName, std::move(request)), parse);
}

} // namespace

std::string Client::SaveServerHost() const {
    return ReadPrefString("SaveServerHost", product::DefaultSaveServer);
}

std::string Client::SaveServerUrl(std::string_view path) const {
    return SaveServerPage("/Retrolab" + std::string(path));
}

std::string Client::SaveServerPage(std::string_view path) const {
    return "http://" + SaveServerHost() + std::string(path);
}

Result<UserSession> Client::SignIn(const std::string& name, std::string_view password) {
    const std::vector<FormField> fields = {{"Username", name},
                                           {"Hash", Md5Hex(name + '-' + Md5Hex(password))}};
    Result<SignInAnswer> answer =
        Ask(HttpFormRequest(SaveServerUrl("/Login.json"), fields, UserSession()), ParseSignIn);
    if (!answer)
        return Failure{answer.Error()};
    for (const ServerNotification& notification : answer->notifications)
        BroadcastNotification(notification);
    answer->session.UserName = name;
    return answer->session;
}

Result<SaveListing> Client::QuerySaves(int start, int count, std::string_view query,
                                       std::string_view sort, std::string_view category,
                                       const PollableFlag* cancel) const {
    std::string search(query);
    if (sort == "date")
        search += query.empty() ? "sort:date" : " sort:date";

    std::string path = Format("/Browse.json?Start=%d&Count=%d", start, count);
    if (!query.empty() || !sort.empty())
        path += "&Search_Query=" + UrlEncode(search);
    if (!category.empty())
        path += "&Category=" + UrlEncode(category);
    return Ask(Caller(*this).Get(path), ParseSaveListing, cancel);
}

Result<TagListing> Client::FetchTagList(int start, int count, std::string_view query,
                                        const PollableFlag* cancel) const {
    std::string path = Format("/Browse/Tags.json?Start=%d&Count=%d", start, count);
    if (!query.empty())
        path += "&Search_Query=" + UrlEncode(query);
    return Ask({SaveServerUrl(path)}, ParseTagListing, cancel);
}

Result<SaveInfo> Client::FetchSaveInfo(int id, int date) const {
    return Ask(Caller(*this).Get(SaveInfoPath(id, date)), ParseSaveInfo);
}

Result<Bytes> Client::DownloadSaveBytes(int id, int date) const {
    return Ask({SaveServerUrl(SaveDataPath(id, date))}, ParseBytes);
}

HttpResponse Client::DownloadScript(std::string_view author, std::string_view name) const {
    return HttpPerform({SaveServerUrl("/GetScript.api?Author=" + UrlEncode(author) +
                                      "&Filename=" + UrlEncode(name))});
}

Result<> Client::SubmitSave(SaveInfo& save) const {
    const Caller caller(*this);
    if (!caller.IsSignedIn())
        return NotAuthenticated();
    if (!save.GetGameSave())
        return Failure{"Empty game save"};

    save.SetID(0);
    const Bytes data = save.GetGameSave()->Serialise();
    if (data.empty())
        return Failure{"Cannot upload game save"};

    const std::vector<FormField> fields = {
        {"Name", save.GetName()},
        {"Description", save.GetDescription()},
        {"Data", std::string(AsText(data)), "save.bin"},
        {"Publish", save.GetPublished() ? "Public" : "Private"},
    };
    const Result<int> id = Ask(caller.Post("/Save.api", fields), ParseUpload);
    if (!id)
        return Failure{id.Error()};
    save.SetID(*id);
    return Success;
}

Result<> Client::CastVote(int id, int direction) const {
    const Caller caller(*this);
    const std::vector<FormField> fields = {{"ID", std::to_string(id)},
                                           {"Action", direction == 1 ? "Up" : "Down"}};
    return caller.Change(caller.Post("/Vote.api", fields), ParseVote);
}

Result<> Client::PostComment(int id, const std::string& comment) const {
    const Caller caller(*this);
    const std::string path = Format("/Browse/Comments.json?ID=%d", id);
    return caller.Change(caller.Post(path, {{"Comment", comment}}), ParseStatus);
}

Result<> Client::FileReport(int id, const std::string& reason) const {
    const Caller caller(*this);
    const std::string path = Format("/Browse/Report.json?ID=%d", id) + caller.KeyParameter();
    return caller.Change(caller.Post(path, {{"Reason", reason}}), ParseStatus);
}

Result<> Client::SetFavourite(int id, bool favourite) const {
    const Caller caller(*this);
    const std::string path = Format("/Browse/Favourite.json?ID=%d", id) + caller.KeyParameter();
    return caller.Change(caller.Get(favourite ? path : path + "&Mode=Remove"), ParseStatus);
}

Result<> Client::HideSave(int id) const {
    return WithdrawSave(Caller(*this), id, "Unpublish");
}

Result<> Client::RemoveSave(int id) const {
    return WithdrawSave(Caller(*this), id, "Delete");
}

Result<std::vector<std::string>> Client::AttachTag(int id, std::string_view tag) const {
    return EditTag(Caller(*this), "add", id, tag);
}

Result<std::vector<std::string>> Client::DropTag(int id, std::string_view tag) const {
    return EditTag(Caller(*this), "delete", id, tag);
}

RequestFor<Bytes> Client::RequestSaveData(int id, int date) const {
    return InBackground({SaveServerUrl(SaveDataPath(id, date))}, ParseBytes, LoggedCall::WebName);
}

RequestFor<SaveInfo> Client::GetSaveAsync(int id, int date) const {
    return InBackground({SaveServerUrl(SaveInfoPath(id, date))}, ParseSaveInfo);
}

RequestFor<std::vector<CommentRecord>> Client::GetCommentsAsync(int id, int start,
                                                                int count) const {
    const std::string path =
        Format("/Browse/Comments.json?ID=%d&Start=%d&Count=%d", id, start, count);
    return InBackground({SaveServerUrl(path)}, ParseComments);
}

RequestFor<UserInfo> Client::GetUserInfoAsync(std::string_view name) const {
    return InBackground({SaveServerUrl("/User.json?Name=" + UrlEncode(name))}, ParseUserInfo);
}

RequestFor<std::monostate> Client::SaveUserInfoAsync(const UserInfo& info) const {
    const std::vector<FormField> fields = {{"Biography", info.Biography},
                                           {"Location", info.Location}};
    return InBackground(Caller(*this).Post("/Profile.json", fields), ParseStatus);
}
