// Turns the simulation's tables into tools, and sorts them into the menus.
#include "game/GameModel.h"
#include "game/Tools.h"
#include "renderer/Renderer.h"
#include "simulation/LifeTypes.h"
#include "simulation/Simulation.h"

namespace {

// By `ToolSelection`.
constexpr std::array DefaultTools{"DEFAULT_PT_DUST", "DEFAULT_PT_NONE", "DEFAULT_UI_SAMPLE",
                                  "DEFAULT_PT_NONE"};
constexpr std::array DefaultDecorationTools{"DEFAULT_DECOR_SET", "DEFAULT_DECOR_CLR",
                                            "DEFAULT_UI_SAMPLE", "DEFAULT_PT_NONE"};

struct DecorationKind {
    DecoMode mode;
    const char* name;
    const char* description;
};

// The name also ends the tool's identifier, so "SET" becomes "DEFAULT_DECOR_SET". Renaming "SET"
// or "CLR" here means changing the default decoration tools above as well, or the lookup will not
// find them.
constexpr DecorationKind DecorationKinds[] = {
    {DECO_ADD, "ADD", "Colour blending: Add."},
    {DECO_SUBTRACT, "SUB", "Colour blending: Subtract."},
    {DECO_MULTIPLY, "MUL", "Colour blending: Multiply."},
    {DECO_DIVIDE, "DIV", "Colour blending: Divide."},
    {DECO_SMUDGE, "SMDG", "Smudge tool, blends surrounding deco together."},
    {DECO_CLEAR, "CLR", "Erase any set decoration."},
    {DECO_DRAW, "SET", "Draw decoration (No blending)."},
};

// The first matching test decides the class, and anything without special behaviour becomes a
// plain ElementTool. The info is moved into the tool, so it is spent after each return.
std::unique_ptr<Tool> MakeElementTool(int id, const Element& element) {
    ToolInfo info{id,
                  element.Name,
                  element.Description,
                  element.Colour,
                  element.Identifier,
                  element.IconMaker};
    if (IsFigure(id))
        return std::make_unique<PlopTool>(std::move(info));
    if (id == PT_LIGH)
        return std::make_unique<Element_LIGH_Tool>(std::move(info));
    if (id == PT_TESC)
        return std::make_unique<Element_TESC_Tool>(std::move(info));
    return std::make_unique<ElementTool>(std::move(info));
}

void AddLifeTools(Menu& menu) {
    for (int index = 0; index < LifeTypeCount; ++index) {
        // These tools share one element, and the id packs the type's index in with it. The
        // identifier carries the type's name to tell them apart, and its "DEFAULT_PT_" start makes
        // IsElement true for them.
        const LifeType& type = LifeTypes[index];
        menu.AddTool(std::make_unique<ElementTool>(
            ToolInfo{WithCreationValue(PT_LIFE, index), type.name, type.description, type.colour,
                     std::string("DEFAULT_PT_LIFE_") + type.name}));
    }
}

// Fits the renderer's function to ToolIconFunc. Taking the value demands that there is one, so
// each wall type in the table must have an icon.
ImageBuffer WallToolIcon(int wall, int width, int height) {
    return Renderer::WallIcon(wall, width, height).value();
}

void AddWallTools(Menu& menu) {
    // The identifier comes from the place in the table, such as "DEFAULT_WL_3" for index 3, so
    // reordering the walls changes which one it finds. The name may stay empty because the button
    // shows the icon.
    for (int wall = 0; wall < WallTypeCount; ++wall)
        menu.AddTool(std::make_unique<WallTool>(
            ToolInfo{wall, "", WallTypes[wall].description, WallTypes[wall].colour,
                     "DEFAULT_WL_" + std::to_string(wall), &WallToolIcon}));
}

void AddSimulationTools(Menu& menu, const std::vector<SimTool>& tools) {
    // The id is the tool's index in the simulation's list, so both must keep the same order.
    for (int id = 0; const SimTool& tool : tools)
        menu.AddTool(std::make_unique<SimulationTool>(
            ToolInfo{id++, tool.Name, tool.Description, tool.Colour, tool.Identifier}));
}

void AddSpecialTools(Menu& menu, GameModel& model) {
    menu.AddTool(std::make_unique<WindTool>());
    menu.AddTool(std::make_unique<PropertyTool>());
    menu.AddTool(std::make_unique<SignTool>());
    menu.AddTool(std::make_unique<SampleTool>(model));
}

void AddDecorationTools(Menu& menu, const GameModel& model) {
    // Colour and icon keep their defaults, and without an icon the button shows the name.
    for (const DecorationKind& kind : DecorationKinds)
        menu.AddTool(std::make_unique<DecorationTool>(
            ToolInfo{.id = kind.mode,
                     .name = kind.name,
                     .description = kind.description,
                     .identifier = std::string("DEFAULT_DECOR_") + kind.name},
            model));
}

} // namespace

void GameModel::RebuildMenus() {
    // Cleared first because the lookups below go through CatchUpMenus, which could otherwise start
    // another rebuild within this one.
    menusOutOfDate = false;
    // The identifiers are copied, since the tools that own them are destroyed below.
    std::array<std::string, ToolSelectionCount> wanted;
    for (int selection = 0; selection < ToolSelectionCount; ++selection) {
        const std::string& held = regularToolset[selection]->GetIdentifier();
        // An empty identifier marks an empty selection, which gets its default: the left button
        // falls back to "DEFAULT_PT_DUST".
        wanted[selection] = held.empty() ? DefaultTools[selection] : held;
    }

    // This destroys the listed tools. Until the loop near the end has run, the toolsets may hold
    // dangling pointers and must not be read.
    menuList.clear();
    // Sections are added in table order, because the SC_ constants and the elements' MenuSection
    // serve as indices into the list. They must all exist before any tool is added.
    for (const MenuSectionInfo& section : MenuSections)
        menuList.emplace_back(section.icon[0], section.name);
    AddElementTools();
    AddLifeTools(menuList[SC_LIFE]);
    AddWallTools(menuList[SC_WALL]);
    AddSimulationTools(menuList[SC_TOOL], sim->tools);
    AddSpecialTools(menuList[SC_TOOL], *this);
    AddDecorationTools(menuList[SC_DECO], *this);

    // A held tool that is no longer in a menu gives way to the empty tool. The decoration
    // selections are not carried over but return to their defaults.
    for (int selection = 0; selection < ToolSelectionCount; ++selection) {
        regularToolset[selection] = &ToolOrNone(wanted[selection]);
        decoToolset[selection] = &ToolOrNone(DefaultDecorationTools[selection]);
    }
    lastTool = &CurrentTool(LeftTool);

    // Observers are told last, when the menus, both toolsets and the last tool are valid again.
    Notify(&GameModelObserver::NotifyMenuListChanged);
    Notify(&GameModelObserver::NotifyToolListChanged);
    Notify(&GameModelObserver::NotifyActiveToolsChanged);
    Notify(&GameModelObserver::NotifyLastToolChanged);
}

void GameModel::AddElementTools() {
    unlistedTools.clear();
    // One entry for each element id, so an id can be used as the index. Disabled elements keep a
    // null.
    elementTools.assign(PT_NUM, nullptr);
    for (int id = 0; id < PT_NUM; ++id) {
        const Element& element = sim->elements[id];
        if (!element.Enabled)
            continue;
        std::unique_ptr<Tool> tool = MakeElementTool(id, element);
        // Taken before the tool is moved away. Whichever list ends up owning it, the tool itself
        // stays at this address.
        elementTools[id] = tool.get();

        const int section = element.MenuSection;
        // A hidden element, or one whose section is out of range, such as -1, still gets a tool,
        // which the unlisted tools keep alive.
        if (element.MenuVisible && section >= 0 && section < std::ssize(menuList))
            menuList[section].AddTool(std::move(tool));
        else
            unlistedTools.push_back(std::move(tool));
    }
}

// A reader of a const model may be the first to need the tools after a change; no model is const
// itself, since the game screen makes its own.
void GameModel::RebuildPutOffMenus() const {
    const_cast<GameModel*>(this)->RebuildMenus();
}

// Searches the menus alone, so a tool of a hidden element is not found here, though
// FindElementTool does return it. The pointer holds until the next rebuild.
Tool* GameModel::FindTool(std::string_view identifier) const {
    CatchUpMenus();
    for (const Menu& menu : menuList)
        for (const auto& tool : menu.GetToolList())
            if (tool->GetIdentifier() == identifier)
                return tool.get();
    return nullptr;
}

// Null for an id out of range and for a disabled element.
Tool* GameModel::FindElementTool(int element) const {
    CatchUpMenus();
    return element >= 0 && element < PT_NUM ? elementTools[element] : nullptr;
}

// Never yields null, so the toolsets can be used without a check.
Tool& GameModel::ToolOrNone(std::string_view identifier) {
    Tool* tool = FindTool(identifier);
    return tool ? *tool : noTool;
}
