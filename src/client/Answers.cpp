/*
 * Each parser takes a whole response body and gives either a record or a Failure with a text to
 * show. Most answers are JSON objects and go through ReadObject, which rejects a malformed body
 * before a small reader picks out the members. Lists inside them go through ReadEach. Votes and
 * uploads are answered in plain text and are told apart by their first characters.
 */
#include "client/Answers.h"

#include "client/Json.h"
#include "util/Product.h"
#include "util/Text.h"

namespace {

constexpr std::string_view Accepted = "OK";

// For a body that is not JSON or has the wrong outermost kind. A well-formed answer that says no
// goes through Refusal instead.
Failure Unreadable() {
    return {"Could not read response"};
}

Failure Refusal(const Json& answer) {
    // The reason is the server's own text, so it is empty when the answer gives none.
    return {answer["Error"].AsText()};
}

/// What `read` makes of the body, provided that it is one JSON object.
template <class Value>
Result<Value> ReadObject(std::string_view body, auto read) {
    const std::optional<Json> answer = Json::Parse(body);
    if (!answer || !answer->IsObject())
        return Unreadable();
    // A reader may return a plain Value, or a Result<Value> when it has to be able to refuse, as
    // in ParseSignIn.
    return read(*answer);
}

auto ReadEach(const Json& array, auto read) {
    // The call inside decltype is never run; it only finds the type that the reader returns, so
    // "array" merely stands in for an element.
    std::vector<decltype(read(array))> records;
    for (const Json& element : array.Elements())
        records.push_back(read(element));
    return records;
}

std::vector<std::string> ReadTags(const Json& owner) {
    return ReadEach(owner["Tags"], [](const Json& tag) { return tag.AsText(); });
}

std::vector<ServerNotification> ReadNotifications(const Json& answer) {
    return ReadEach(answer["Notifications"], [](const Json& entry) {
        return ServerNotification{.Text = entry["Text"].AsText(), .Link = entry["Link"].AsText()};
    });
}

std::optional<AvailableUpdate> ReadUpdate(const Json& release) {
    using namespace product;
    AvailableUpdate update{.File = release["File"].AsText(),
                           .Major = release["Major"].AsInt(),
                           .Minor = release["Minor"].AsInt(),
                           .Build = release["Build"].AsInt()};
    // Pairs compare the major number first, so 3.0 is above 2.9. A higher build is enough by
    // itself, even where the version is the same.
    if (std::pair(update.Major, update.Minor) > std::pair(MajorVersion, MinorVersion) ||
        update.Build > BuildNumber)
        return update;
    return std::nullopt;
}

/// The members that a list's entries share with a save's full record.
SaveInfo ReadSaveSummary(const Json& entry) {
    // The numbers are passed by position: id, date, votes up, votes down. Swapping two of them
    // would still compile.
    SaveInfo save(entry["ID"].AsInt(), entry["Date"].AsInt(), entry["ScoreUp"].AsInt(),
                  entry["ScoreDown"].AsInt(), entry["Username"].AsText(), entry["Name"].AsText());
    save.version = entry["Version"].AsInt();
    save.SetPublished(entry["Published"].AsBool());
    return save;
}

} // namespace

Result<StartUpAnswer> ParseStartUp(std::string_view body) {
    return ReadObject<StartUpAnswer>(body, [](const Json& answer) {
        // An invalid session is not a failure: the notifications, the message and the update are
        // read all the same. Of the updates only "Stable" is looked at.
        return StartUpAnswer{.sessionIsValid = answer["Session"].AsBool(),
                             .notifications = ReadNotifications(answer),
                             .dailyMessage = answer["MessageOfTheDay"].AsText(),
                             .update = ReadUpdate(answer["Updates"]["Stable"])};
    });
}

Result<SignInAnswer> ParseSignIn(std::string_view body) {
    return ReadObject<SignInAnswer>(body, [](const Json& answer) -> Result<SignInAnswer> {
        // Compared without truncation, so 1.9 is refused here although ParseStatus accepts it.
        if (answer["Status"].AsNumber() != 1)
            return Refusal(answer);
        // The name is left empty, so whoever takes this session has to fill it in.
        UserSession session(answer["UserID"].AsInt(), "");
        session.SessionId = answer["SessionID"].AsText();
        session.SessionKey = answer["SessionKey"].AsText();
        session.Elevation = AccessLevelNamed(answer["Elevation"].AsText());
        return SignInAnswer{session, ReadNotifications(answer)};
    });
}

Result<SaveListing> ParseSaveListing(std::string_view body) {
    return ReadObject<SaveListing>(body, [](const Json& answer) {
        // The count is the server's own figure and is not checked against the number of entries
        // read.
        return SaveListing{ReadEach(answer["Saves"], ReadSaveSummary), answer["Count"].AsInt()};
    });
}

Result<TagListing> ParseTagListing(std::string_view body) {
    return ReadObject<TagListing>(body, [](const Json& answer) {
        const auto readEntry = [](const Json& entry) {
            return TagListing::Entry{entry["Tag"].AsText(), entry["Count"].AsInt()};
        };
        return TagListing{ReadEach(answer["Tags"], readEntry), answer["TagTotal"].AsInt()};
    });
}

Result<SaveInfo> ParseSaveInfo(std::string_view body) {
    return ReadObject<SaveInfo>(body, [](const Json& answer) {
        // Starts from the members that list entries have too, then adds those that are read only
        // for a single save.
        SaveInfo save = ReadSaveSummary(answer);
        save.SetVote(answer["ScoreMine"].AsInt());
        save.SetDescription(answer["Description"].AsText());
        save.SetTags(ReadTags(answer));
        save.favourite = answer["Favourite"].AsBool();
        save.comments = answer["Comments"].AsInt();
        save.views = answer["Views"].AsInt();
        return save;
    });
}

Result<std::vector<CommentRecord>> ParseComments(std::string_view body) {
    const std::optional<Json> answer = Json::Parse(body);
    // The outermost value is an array here, which ReadObject would reject. An empty array is a
    // success with no comments.
    if (!answer || !answer->IsArray())
        return Unreadable();
    return ReadEach(*answer, [](const Json& comment) {
        return CommentRecord{.UserId = comment["UserID"].AsInt(),
                             .UserName = comment["Username"].AsText(),
                             .FormattedUserName = comment["FormattedUsername"].AsText(),
                             .Text = comment["Text"].AsText()};
    });
}

Result<UserInfo> ParseUserInfo(std::string_view body) {
    return ReadObject<UserInfo>(body, [](const Json& answer) {
        // The members lie one level down. Without a "User" the result is an empty record, not a
        // failure.
        const Json user = answer["User"];
        return UserInfo{.UserId = user["ID"].AsInt(),
                        .Age = user["Age"].AsInt(),
                        .UserName = user["Username"].AsText(),
                        .Biography = user["Biography"].AsText(),
                        .Location = user["Location"].AsText()};
    });
}

Result<> ParseStatus(std::string_view body) {
    return ReadObject<std::monostate>(body, [](const Json& answer) -> Result<> {
        if (answer["Status"].AsInt() != 1)
            return Refusal(answer);
        return Success;
    });
}

Result<std::vector<std::string>> ParseTagEdit(std::string_view body) {
    using Tags = std::vector<std::string>;
    return ReadObject<Tags>(body, [](const Json& answer) -> Result<Tags> {
        // Only 0 refuses. A status of 2 passes here, while ParseStatus would turn it down.
        if (answer["Status"].AsNumber() == 0)
            return Refusal(answer);
        return ReadTags(answer);
    });
}

Result<> ParseVote(std::string_view body) {
    // Only the beginning has to match, so text after "OK" is ignored. Any other body becomes the
    // reason as it stands, even an empty one.
    if (!body.starts_with(Accepted))
        return Failure{std::string(body)};
    return Success;
}

Result<int> ParseUpload(std::string_view body) {
    if (!body.starts_with(Accepted))
        return Failure{std::string(body)};
    // Skips "OK" and one separator, whatever it is: "OK 123" leaves "123". For a bare "OK" the min
    // gives 2 instead of 3, since substr throws when it starts past the end.
    const std::string afterSeparator(body.substr(std::min(Accepted.size() + 1, body.size())));
    const int id = StringToInt(afterSeparator);
    // 0 counts as no id, so an accepted upload can still end as a failure.
    if (id == 0)
        return Failure{"Server did not return Save ID"};
    return id;
}

Result<Bytes> ParseBytes(std::string_view body) {
    // Cannot fail; an empty body gives empty bytes.
    return Bytes(body.begin(), body.end());
}
