#include "client/ServerPaths.h"

#include "util/Text.h"

namespace {

std::string StaticStem(int id, int date) {
    return date == 0 ? Format("/static/%d", id) : Format("/static/%d_%d", id, date);
}

} // namespace

std::string SaveInfoPath(int id, int date) {
    return Format("/Browse/View.json?ID=%d", id) + (date == 0 ? "" : Format("&Date=%d", date));
}

std::string SaveDataPath(int id, int date) {
    return StaticStem(id, date) + ".cms";
}

std::string ThumbnailPath(int id, int date) {
    return StaticStem(id, date) + "_small.mli";
}

std::string AvatarPath(std::string_view userName) {
    return "/static/avatars/" + UrlEncode(userName, "-._~") + ".mli";
}
