#pragma once

#include "client/AvailableUpdate.h"
#include "client/ClientListener.h"
#include "client/Preferences.h"
#include "client/Result.h"
#include "client/StampStore.h"
#include "client/UserSession.h"
#include "client/requests/Request.h"
#include "util/Bytes.h"

class GameSave;
class HttpConnection;
class PollableFlag;
class SaveFile;
class SaveInfo;
struct CommentRecord;
struct HttpResponse;
struct SaveListing;
struct StartUpAnswer;
struct TagListing;
struct UserInfo;

/// The screens' one door to everything outside the program: preferences, stamps, local files and
/// the save server. Listeners are subscribed and told on the main thread; preferences, stamps, the
/// session and the blocking server operations may be used from any.
class Client {
public:
    /// Reads the preferences and the stamp index from the working directory. Only one Client may
    /// exist at a time.
    Client();
    /// Writes nothing: that is for Close.
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    /// The Client that exists now.
    static Client& Instance();

    /// True from just before an update is installed until the new program starts.
    static constexpr std::string_view JustUpdatedPreference = "version.update";

    /// Goes online, through `proxy` (host or host:port) unless that is empty, and asks the server
    /// for news without waiting for it.
    void StartUp(const std::string& proxy);
    /// Hands what has arrived to whoever waits for it. Never blocks.
    void Poll();
    /// Called once, after the last window has gone. Does not wait for the server.
    void Close();

    void Subscribe(ClientListener* listener);
    void Unsubscribe(ClientListener* listener);
    void BroadcastNotification(const ServerNotification& notification);

    UserSession GetUserSession() const;
    void SetUserSession(UserSession replacement);

    // Empty until the server's news has arrived.
    std::string GetDailyMessage() const { return dailyMessage; }
    AvailableUpdate GetAvailableUpdate() const { return availableUpdate; }

    // The save server. These operations block their thread until it has answered, or until another
    // thread sets `cancel`. A date of 0 stands for a save's current version.

    /// A host, optionally followed by ":" and a port. The web pages lie there too.
    std::string SaveServerHost() const;
    /// The address of `path`, which begins with "/", in the server's interface.
    std::string SaveServerUrl(std::string_view path) const;
    /// The address of the web page at `path`, which begins with "/", directly under the host.
    std::string SaveServerPage(std::string_view path) const;

    /// Main thread only. The session is not taken into use: that is for SetUserSession.
    Result<UserSession> SignIn(const std::string& name, std::string_view password);

    /// `sort` is "date" or "votes"; `category` is "Favourites", "by:" and a name, or empty.
    Result<SaveListing> QuerySaves(int start, int count, std::string_view query,
                                   std::string_view sort, std::string_view category,
                                   const PollableFlag* cancel = nullptr) const;
    Result<TagListing> FetchTagList(int start, int count, std::string_view query,
                                    const PollableFlag* cancel = nullptr) const;
    Result<SaveInfo> FetchSaveInfo(int id, int date) const;
    Result<Bytes> DownloadSaveBytes(int id, int date) const;
    HttpResponse DownloadScript(std::string_view author, std::string_view name) const;

    // These fail without a request while nobody is signed in.

    /// Gives `save` the id that the server chose; a failed upload leaves it with none.
    Result<> SubmitSave(SaveInfo& save) const;
    /// 1 votes up, anything else down.
    Result<> CastVote(int id, int direction) const;
    Result<> PostComment(int id, const std::string& comment) const;
    Result<> FileReport(int id, const std::string& reason) const;
    Result<> SetFavourite(int id, bool favourite) const;
    /// Unpublishes.
    Result<> HideSave(int id) const;
    Result<> RemoveSave(int id) const;
    /// Like DropTag, gives the save's tags after the change.
    Result<std::vector<std::string>> AttachTag(int id, std::string_view tag) const;
    Result<std::vector<std::string>> DropTag(int id, std::string_view tag) const;

    // These only build a request, for RequestBroker::Submit.

    RequestFor<Bytes> RequestSaveData(int id, int date) const;
    RequestFor<SaveInfo> GetSaveAsync(int id, int date) const;
    RequestFor<std::vector<CommentRecord>> GetCommentsAsync(int id, int start, int count) const;
    RequestFor<UserInfo> GetUserInfoAsync(std::string_view name) const;
    RequestFor<std::monostate> SaveUserInfoAsync(const UserInfo& info) const;

    // Preferences

    bool ReadPrefBool(std::string_view path, bool fallback) const {
        return preferences.ReadBool(path, fallback);
    }
    std::string ReadPrefString(std::string_view path, std::string_view fallback) const {
        return preferences.ReadString(path, fallback);
    }
    int ReadPrefInt(std::string_view path, int fallback) const {
        return static_cast<int>(ReadPrefUnsigned(path, static_cast<unsigned>(fallback)));
    }
    unsigned ReadPrefUnsigned(std::string_view path, unsigned fallback) const {
        return preferences.ReadUnsigned(path, fallback);
    }
    std::vector<std::string> ReadPrefStringList(std::string_view path) const {
        return preferences.ReadStringList(path);
    }
    std::vector<unsigned> ReadPrefUnsignedList(std::string_view path) const {
        return preferences.ReadUnsignedList(path);
    }
    template <typename Value>
    void StorePref(std::string_view path, const Value& value) {
        preferences.Store(path, value);
    }
    /// Writes the preferences with the session. A failure is also reported on standard error.
    bool SavePreferences();

    // Stamps

    /// The new stamp's id, or the empty text when it could not be written.
    std::string StoreStamp(const GameSave& save);
    /// Where there is no such stamp, `id` is tried as a path. Null when that is no file either; a
    /// damaged file gives a SaveFile without a save.
    static std::unique_ptr<SaveFile> LoadStamp(const std::string& id);
    void EraseStamp(const std::string& id) { stamps.Erase(id); }
    void BringStampToFront(const std::string& id) { stamps.BringToFront(id); }
    void ReindexStamps() { stamps.Reindex(); }
    std::vector<std::string> StampPage(int start, int count) const {
        return stamps.Page(start, count);
    }
    int StampCount() const { return stamps.Count(); }

    // Local files

    /// The paths in `folder` that end in `extension` and hold `search`, in any case, before it.
    static std::vector<std::string>
    FindFilesByExtension(std::string folder, std::string_view search, std::string_view extension);
    /// Empty unless `path` is a regular file that can be read.
    static Bytes LoadFile(const std::string& path);
    /// 0 on success; otherwise 1, and `path` holds what it held before.
    [[nodiscard]] static int WriteFile(ByteView content, const std::string& path);
    /// Whether `path` is there and may be read.
    static bool PathExists(const std::string& path);
    /// 0 when the folder was made; an existing one counts as a failure.
    static int CreateFolder(const std::string& path);

private:
    void Apply(const StartUpAnswer& answer);
    void GoOffline();

    Preferences preferences;
    StampStore stamps;
    std::vector<ClientListener*> listeners;

    std::unique_ptr<HttpConnection> startUpRequest;
    UserSession startUpSession; ///< the one that request was sent with
    std::string dailyMessage;
    AvailableUpdate availableUpdate;

    /// Guards the session. Never held during a request or a notification.
    mutable std::mutex mutex;
    UserSession session;
};
