#pragma once

#include "client/AvailableUpdate.h"
#include "client/ClientListener.h"
#include "client/Preferences.h"
#include "client/StampStore.h"
#include "client/UserSession.h"
#include "util/Bytes.h"

class GameSave;
class SaveFile;

/// The screens' one door to everything outside the program: preferences, stamps, local files and
/// the save server. Listeners are subscribed and told on the main thread; preferences, stamps, the
/// session and the error text may be used from any.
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

    /// Called once, after the last window has gone.
    void Close();

    void Subscribe(ClientListener* listener);
    void Unsubscribe(ClientListener* listener);
    void BroadcastNotification(const ServerNotification& notification);

    UserSession GetUserSession() const;
    void SetUserSession(UserSession replacement);

    /// Why the latest failed operation of any thread failed.
    std::string LastErrorText() const;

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
    void SetLastErrorText(std::string text);

    Preferences preferences;
    StampStore stamps;
    std::vector<ClientListener*> listeners;

    /// Guards the session and the error text. Never held during a request or a notification.
    mutable std::mutex mutex;
    UserSession session;
    std::string lastErrorText;
};
