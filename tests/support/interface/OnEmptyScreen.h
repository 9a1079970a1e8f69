#pragma once

#include "support/interface/Driver.h"

#include <gmock/gmock.h>

/// A fixture with an empty window that fills the screen, to put widgets in or open windows over.
class OnEmptyScreen : public testing::Test {
protected:
    OnEmptyScreen() { screen.Show(); }

    Driver user;
    ui::Window screen{{}, {WindowWidth, WindowHeight}};
};
