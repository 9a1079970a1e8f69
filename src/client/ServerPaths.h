// Where things lie on the save server. A date of 0 stands for a save's current version.
#pragma once

#include <string>

std::string SaveInfoPath(int id, int date);
std::string SaveDataPath(int id, int date);
std::string ThumbnailPath(int id, int date);
std::string AvatarPath(std::string_view userName);
