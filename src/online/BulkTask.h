#pragma once

#include <vector>

enum class BulkChange { Remove, Unpublish, Favour, Unfavour };

/// Makes the change to each of the server's saves in turn, in the background, under a window that
/// shows the progress and any error.
void StartBulkTask(BulkChange change, std::vector<int> saveIDs);
