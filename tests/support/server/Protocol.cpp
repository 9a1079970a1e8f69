/*
 * Carries out the calls of the save server on a Community. Answer looks for a fixed body in
 * community.files first; failing that, the first route that fits the method and the path names an
 * operation, which runs on an Exchange made for this one call. The Exchange works out who is
 * calling, and helpers such as SignedIn and SaveToChange demand a valid session where an operation
 * acts for a user. An operation returns the body of the reply, or throws Refusal or NotFound,
 * which Answer turns into an error text or a 404.
 */
#include "support/server/Protocol.h"

#include "client/Json.h"
#include "client/http/Md5.h"
#include "support/server/Community.h"
#include "support/server/Pictures.h"
#include "util/Text.h"

#include <algorithm>
#include <sstream>

namespace {

using Save = Community::Save;
using User = Community::User;

/// Ends a call that the server will not carry out.
struct Refusal {
    // Reaches the client word for word, as the whole body or as the "Error" member.
    std::string reason;
};
// Ends a call for something that does not exist; Answer makes a 404 page of it.
struct NotFound {};

/// One member of an answer.
struct Member {
    Member(std::string_view key, Json json) : name(key), value(std::move(json)) {}
    Member(std::string_view key, int number) : Member(key, Json::FromInt(number)) {}
    // A plain char pointer would convert to bool sooner than to std::string and land here, so
    // texts must be passed as std::string.
    Member(std::string_view key, bool flag) : Member(key, Json::FromBool(flag)) {}
    Member(std::string_view key, const std::string& text) : Member(key, Json::FromText(text)) {}

    // Only a view, so the key must outlive the member; the callers here pass literals.
    std::string_view name;
    Json value;
};

// Adds the members to `object`, so that an answer can extend another one: View passes a Summary to
// build on, and Done an object with the status.
Json Object(std::initializer_list<Member> members, Json object = {}) {
    for (const Member& member : members)
        object = object.With(member.name, member.value);
    return object;
}

Json Array(const auto& items, auto describe) {
    std::vector<Json> elements;
    elements.reserve(items.size());
    for (const auto& item : items)
        elements.push_back(describe(item));
    return Json::FromElements(elements);
}

// The answer to a JSON call that succeeded. Status is 1 here and 0 in the answer to a Refusal.
std::string Done(std::initializer_list<Member> members = {}) {
    return Object(members, Object({{"Status", 1}})).Serialise();
}

// Throws where operator[] would quietly add an empty entry. The result refers into the map and
// lasts as long as the entry does.
auto& Existing(auto& map, const auto& key) {
    const auto entry = map.find(key);
    if (entry == map.end())
        throw NotFound();
    return entry->second;
}

Json Summary(const Save& save) {
    return Object({{"ID", save.id},
                   {"Date", save.date},
                   {"ScoreUp", save.votesUp},
                   {"ScoreDown", save.votesDown},
                   {"Username", save.author},
                   {"Name", save.name},
                   {"Version", 0},
                   {"Published", save.published}});
}

// Tells whether one word of a query lets the save through. Words with "sort:" concern the order,
// so they let everything through. Other plain words match any part of the name, whatever the case,
// but only a whole tag: "GLASS" finds "Hourglass", while "clo" does not find the tag "clock".
bool Matches(const Save& save, const std::string& word) {
    if (word.starts_with("sort:"))
        return true;
    if (word.starts_with("user:"))
        return word == "user:" + save.author;
    if (word.starts_with("history:"))
        return word == Format("history:%d", save.id);
    return ToLower(save.name).find(ToLower(word)) != std::string::npos ||
           std::ranges::count(save.tags, word) > 0;
}

/// One call and its answer. Each public function is one of the server's operations.
class Exchange {
public:
    // Both the user id and the session id must fit. Otherwise the caller stays null and nothing is
    // refused yet, because many operations also serve visitors who are not signed in.
    Exchange(Community& state, const ServerCall& received) : community(state), call(received) {
        for (auto& [name, user] : community.users)
            if (call.userId == std::to_string(user.profile.UserId) &&
                call.sessionId == user.Session().SessionId)
                caller = &user;
    }

    std::string StartUp() {
        const AvailableUpdate& update = community.update;
        const Json stable = Object({{"Major", update.Major},
                                    {"Minor", update.Minor},
                                    {"Build", update.Build},
                                    {"File", update.File}});
        // "Session" tells the client whether the session it sent is still valid.
        return Object({{"Session", caller != nullptr},
                       {"Notifications", Notifications()},
                       {"MessageOfTheDay", community.dailyMessage},
                       {"Updates", Object({{"Stable", stable}})}})
            .Serialise();
    }

    std::string SignIn() {
        // The client proves that it knows the password by sending the MD5 of the name, a hyphen
        // and the password's own MD5. An unknown name and a wrong password get the same refusal.
        const auto entry = community.users.find(Text("Username"));
        if (entry == community.users.end() ||
            Text("Hash") != Md5Hex(entry->first + '-' + Md5Hex(entry->second.password)))
            throw Refusal{"Username or password incorrect"};
        const UserSession session = entry->second.Session();
        return Done({{"UserID", session.UserId},
                     {"SessionID", session.SessionId},
                     {"SessionKey", session.SessionKey},
                     {"Elevation", std::string(AccessLevelName(session.Elevation))},
                     {"Notifications", Notifications()}});
    }

    std::string Browse() {
        std::vector<const Save*> found = Search();
        // Only a query that ends in "sort:date" is sorted by date; any other goes by votes up
        // minus votes down, so 58 - 3 = 55 stands before 21 - 9 = 12.
        const bool byDate = Text("Search_Query").ends_with("sort:date");
        // Highest first. Search returns saves by rising id, and the stable sort keeps that order
        // between equals.
        std::ranges::stable_sort(found, std::greater(), [byDate](const Save* save) {
            return byDate ? save->date : save->votesUp - save->votesDown;
        });
        const Json page = Array(Page(found), [](const Save* save) { return Summary(*save); });
        // Counts everything found, not just the page, so that the client can tell how many pages
        // there are.
        return Object({{"Count", int(found.size())}, {"Saves", page}}).Serialise();
    }

    // Counts tags over the saves that the same query would browse. With the demonstration content
    // and no query, "landscape" has 3 and "sand" 2, followed by the tags with 1 in alphabetical
    // order, which the map provides and the stable sort keeps.
    std::string ListTags() {
        std::map<std::string, int> counts;
        for (const Save* save : Search())
            for (const std::string& tag : save->tags)
                ++counts[tag];
        std::vector<std::pair<std::string, int>> tags(counts.begin(), counts.end());
        std::ranges::stable_sort(tags, std::greater(), [](const auto& tag) { return tag.second; });
        const Json page = Array(Page(tags), [](const auto& tag) {
            return Object({{"Tag", tag.first}, {"Count", tag.second}});
        });
        return Object({{"TagTotal", int(tags.size())}, {"Tags", page}}).Serialise();
    }

    // Counts as a view itself, so the number returned includes this call. For a visitor who is not
    // signed in the name is empty.
    std::string View() {
        Save& save = Existing(community.saves, Number("ID"));
        const auto vote = save.voters.find(CallerName());
        return Object({{"ScoreMine", vote == save.voters.end() ? 0 : vote->second},
                       {"Description", save.description},
                       {"Favourite", save.favouredBy.contains(CallerName())},
                       {"Comments", int(save.comments.size())},
                       {"Views", ++save.views},
                       {"Tags", Array(save.tags, Json::FromText)}},
                      Summary(save))
            .Serialise();
    }

    std::string ListComments() {
        const auto& comments = Existing(community.saves, Number("ID")).comments;
        // Comments are stored oldest first and must be turned round before paging, so that Start =
        // 0 gives the latest.
        const std::vector newestFirst(comments.rbegin(), comments.rend());
        const auto describe = [this](const Community::Comment& comment) {
            const auto author = community.users.find(comment.author);
            // An author who is not a registered user still gets listed, with the id 0.
            const int id = author == community.users.end() ? 0 : author->second.profile.UserId;
            return Object({{"UserID", id},
                           {"Username", comment.author},
                           {"FormattedUsername", comment.author},
                           {"Text", comment.text}});
        };
        return Array(Page(newestFirst), describe).Serialise();
    }

    std::string PostComment() {
        // The session and the save are checked before the comment's text, so theirs is the refusal
        // given when several things are wrong.
        SaveToChange().comments.push_back({CallerName(), Required("Comment")});
        return Done();
    }

    /// A user's save is replaced by another of the same name.
    std::string Upload() {
        const std::string author = SignedIn().profile.UserName;
        const std::string name = Required("Name");
        // The required values are read before AddSave runs, so a refused upload leaves no
        // half-filled save behind.
        const std::string data = Required("Data");
        const auto earlier = std::ranges::find_if(community.saves, [&](const auto& entry) {
            return entry.second.author == author && entry.second.name == name;
        });
        Save& save =
            earlier != community.saves.end() ? earlier->second : community.AddSave({author, name});
        // For an earlier save only these three fields change; its id, date, votes, comments and
        // tags stay.
        save.description = Text("Description");
        save.data.assign(data.begin(), data.end());
        save.published = Text("Publish") == "Public";
        return Format("OK %d", save.id);
    }

    std::string Vote() {
        Save& save = SaveToChange();
        // Every action other than "Up" is a vote down.
        const bool isUp = Text("Action") == "Up";
        if (save.author == CallerName())
            throw Refusal{"You cannot vote on your own save"};
        // The emplace both checks and records: it inserts nothing if the caller has voted before,
        // so the counters below move once per user.
        if (!save.voters.emplace(CallerName(), isUp ? 1 : -1).second)
            throw Refusal{"You have already voted"};
        ++(isUp ? save.votesUp : save.votesDown);
        return "OK";
    }

    std::string Withdraw() {
        Save& save = SaveToChangeByKey();
        // SaveToChangeByKey has been through SignedIn, so the caller is not null here. Any level
        // above None may withdraw the saves of others too.
        if (save.author != CallerName() && caller->level == AccessLevel::None)
            throw Refusal{"This save is not yours"};
        // Erasing the entry leaves `save` dangling, so nothing after it may use the reference.
        if (Text("Mode") == "Delete")
            community.saves.erase(Number("ID"));
        else if (Text("Mode") == "Unpublish")
            save.published = false;
        else
            throw Refusal{"Unknown mode"};
        return Done();
    }

    std::string Report() {
        SaveToChangeByKey().reports.push_back(Required("Reason"));
        return Done();
    }

    std::string Favour() {
        Save& save = SaveToChangeByKey();
        // Every mode other than "Remove" adds. The set makes it harmless to add or remove twice.
        if (Text("Mode") == "Remove")
            save.favouredBy.erase(CallerName());
        else
            save.favouredBy.insert(CallerName());
        return Done();
    }

    std::string EditTag() {
        std::vector<std::string>& tags = SaveToChangeByKey().tags;
        const std::string tag = Required("Tag");
        // Removing the tag first keeps it from appearing twice: adding "sand" to "sand", "clock"
        // gives "clock", "sand". With any Op but "add" it simply stays removed.
        std::erase(tags, tag);
        if (Text("Op") == "add")
            tags.push_back(tag);
        return Done({{"Tags", Array(tags, Json::FromText)}});
    }

    std::string Profile() {
        const UserInfo& info = Existing(community.users, Text("Name")).profile;
        const Json user = Object({{"ID", info.UserId},
                                  {"Username", info.UserName},
                                  {"Biography", info.Biography},
                                  {"Location", info.Location},
                                  {"Age", info.Age}});
        return Object({{"User", user}}).Serialise();
    }

    std::string EditProfile() {
        UserInfo& info = SignedIn().profile;
        // A value that the call leaves out reads as empty and so clears the field.
        info.Biography = Text("Biography");
        info.Location = Text("Location");
        return Done();
    }

    std::string Script() {
        return Existing(community.scripts, Text("Author") + '/' + Text("Filename"));
    }

    std::string Avatar() {
        const std::string file = FileName();
        // "tuff.mli" gives "tuff". Without that ending rfind returns npos, and the whole name is
        // used.
        const User& user = Existing(community.users, file.substr(0, file.rfind(".mli")));
        return EncodeMLi(DrawAvatar(user.profile.UserName));
    }

    /// Only the current version of a save is kept, so a date in the name makes no difference.
    std::string SaveFile() {
        const Save& save = Existing(community.saves, StringToInt(FileName()));
        // A .cms path gets the save's data as stored, one that ends in _small.mli gets the
        // thumbnail, and anything else is not found.
        if (call.path.ends_with(".cms"))
            return std::string(AsText(save.data));
        if (!call.path.ends_with("_small.mli"))
            throw NotFound();
        return EncodeMLi(community.drawThumbnail ? community.drawThumbnail(save.data)
                                                 : PlainThumbnail());
    }

private:
    // A value that was not sent reads as empty, so Required refuses it just like one that was sent
    // empty.
    std::string Text(const std::string& name) const {
        const auto entry = call.values.find(name);
        return entry == call.values.end() ? "" : entry->second;
    }
    std::string Required(const std::string& name) const {
        if (Text(name).empty())
            throw Refusal{name + " is empty"};
        return Text(name);
    }
    int Number(const std::string& name) const { return StringToInt(Text(name)); }
    std::string FileName() const { return call.path.substr(call.path.rfind('/') + 1); }
    std::string CallerName() const { return caller ? caller->profile.UserName : ""; }

    User& SignedIn() const {
        if (!caller)
            throw Refusal{"Your session is not valid"};
        return *caller;
    }
    // A missing save is a Refusal here, not a NotFound, so the client gets a reason it can show.
    Save& SaveToChange() const {
        SignedIn();
        if (!community.saves.contains(Number("ID")))
            throw Refusal{"No such save"};
        return community.saves.at(Number("ID"));
    }
    // For operations that demand the session key on top of the session. An unknown caller is
    // refused by SignedIn, so the key is compared only with that of a real user.
    Save& SaveToChangeByKey() const {
        if (Text("Key") != SignedIn().Session().SessionKey)
            throw Refusal{"Your session key is not valid"};
        return SaveToChange();
    }

    // The part of a list that Start and Count ask for, cut to what there is: of 25 items, Start =
    // 20 and Count = 10 give the last 5, and a Start past the end gives none. The span points into
    // `all`, which must outlive it.
    template <class Item>
    std::span<const Item> Page(const std::vector<Item>& all) const {
        const int size = int(all.size());
        const int start = std::clamp(Number("Start"), 0, size);
        return std::span(all).subspan(start, std::clamp(Number("Count"), 0, size - start));
    }

    // "Favourites" lists what the caller favoured, published or not. "by:NAME" includes
    // unpublished saves only when the caller is their author. Every other category, the empty one
    // too, means all published saves.
    bool IsInCategory(const Save& save) const {
        const std::string category = Text("Category");
        if (category == "Favourites")
            return save.favouredBy.contains(CallerName());
        if (category.starts_with("by:"))
            return category == "by:" + save.author &&
                   (save.published || save.author == CallerName());
        return save.published;
    }

    // A save must pass the category and every word of the query; an empty query filters nothing.
    // The pointers lead into community.saves and hold while no entry is erased.
    std::vector<const Save*> Search() const {
        std::vector<const Save*> found;
        for (const auto& [id, save] : community.saves) {
            bool wanted = IsInCategory(save);
            std::istringstream query(Text("Search_Query"));
            for (std::string word; wanted && query >> word;)
                wanted = Matches(save, word);
            if (wanted)
                found.push_back(&save);
        }
        return found;
    }

    Json Notifications() const {
        return Array(community.notifications, [](const ServerNotification& notification) {
            return Object({{"Text", notification.Text}, {"Link", notification.Link}});
        });
    }

    Community& community;
    const ServerCall& call;
    // Null when the call carries no valid session; operations that need a user go through
    // SignedIn.
    User* caller = nullptr;
};

struct Route {
    bool isPost;
    std::string_view pathStart;
    std::string (Exchange::*operation)();
};

constexpr bool Get = false;
constexpr bool Post = true;

// The first fitting entry wins, so "/static/avatars/" must stand before "/static/", which would
// take the avatars as well. Paths are compared by their start only, and one path may appear once
// for each method, as the comments do.
constexpr Route Routes[] = {
    {Get, "/Startup.json", &Exchange::StartUp},
    {Post, "/Login.json", &Exchange::SignIn},
    {Get, "/Browse.json", &Exchange::Browse},
    {Get, "/Browse/Tags.json", &Exchange::ListTags},
    {Get, "/Browse/View.json", &Exchange::View},
    {Get, "/Browse/Comments.json", &Exchange::ListComments},
    {Post, "/Browse/Comments.json", &Exchange::PostComment},
    {Post, "/Save.api", &Exchange::Upload},
    {Post, "/Vote.api", &Exchange::Vote},
    {Get, "/Browse/Delete.json", &Exchange::Withdraw},
    {Post, "/Browse/Report.json", &Exchange::Report},
    {Get, "/Browse/Favourite.json", &Exchange::Favour},
    {Get, "/Browse/EditTag.json", &Exchange::EditTag},
    {Get, "/User.json", &Exchange::Profile},
    {Post, "/Profile.json", &Exchange::EditProfile},
    {Get, "/GetScript.api", &Exchange::Script},
    {Get, "/static/avatars/", &Exchange::Avatar},
    {Get, "/static/", &Exchange::SaveFile},
};

} // namespace

ServerReply Answer(Community& community, const ServerCall& call) {
    try {
        // A fixed file hides every route with its path, whatever the method, which lets a test
        // replace any single answer.
        if (!community.files.contains(call.path))
            for (const Route& route : Routes)
                if (route.isPost == call.isPost && call.path.starts_with(route.pathStart))
                    return {(Exchange(community, call).*route.operation)()};
        // Serves the fixed file. A call that no route took ends up here too, finds no file and
        // becomes a 404.
        return {Existing(community.files, call.path)};
    } catch (const Refusal& refusal) {
        // These calls answer in plain text, "OK" when they succeed, so the bare reason is the
        // reply; the others expect JSON.
        if (call.path.ends_with(".api"))
            return {refusal.reason};
        return {Object({{"Status", 0}, {"Error", refusal.reason}}).Serialise()};
    } catch (const NotFound&) {
        return {"<h1>Nothing here</h1>", 404};
    }
}
