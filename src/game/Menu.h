#pragma once

#include "game/Tool.h"

#include <memory>
#include <vector>

/// One section of the menu column, and the owner of its tools.
class Menu {
public:
    Menu(char glyph, std::string name) : icon(glyph), description(std::move(name)) {}

    char GetIcon() const { return icon; }
    const std::string& GetDescription() const { return description; }

    const std::vector<std::unique_ptr<Tool>>& GetToolList() const { return tools; }
    void AddTool(std::unique_ptr<Tool> tool) { tools.push_back(std::move(tool)); }

private:
    char icon;
    std::string description;
    std::vector<std::unique_ptr<Tool>> tools;
};
