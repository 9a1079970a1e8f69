// The save search and the preview, by keys and clicks.
#include "online/OnlineScreen.h"
